#include "tamo/wrapper/native/ExportFrame.h"

#include "tamo/frame/Slots.h"

log4cxx::Log4cxx* getTamoDataDllLogger() { return tamo::kDllLog.logger(); }
log4cxx::Log4cxx* getTamoDataDllAddLogger() { return tamo::kDllAddLog.logger(); }
log4cxx::Log4cxx* getTamoDataDllPrnLogger() { return tamo::kDllPrnLog.logger(); }

void kxUti_Dologme(const char* method, short action, const char* text, int returnCode) {
  tamo::kDllLog.debug("Method-Name: ", method, ", Action: ", action, ", Text: ", text,
                      ", Return-Code: ", returnCode, "\n");
}

std::string createStlString(const char* text, unsigned long max) {
  return std::string(tamo::readField(text, max));
}
