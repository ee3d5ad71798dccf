#include "tamo/wrapper/foreign/print/PrintLog.h"

log4cxx::Log4cxx* getLoggerPrn() { return tamo::kForeignPrintLog.logger(); }
