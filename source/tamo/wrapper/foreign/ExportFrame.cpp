/*
 * Gives callers the loggers behind the two foreign log units.
 */
#include "tamo/wrapper/foreign/ExportFrame.h"

log4cxx::Log4cxx* getLogger() { return tamo::kForeignLog.logger(); }

log4cxx::Log4cxx* getLoggerAdd() { return tamo::kForeignAddLog.logger(); }
