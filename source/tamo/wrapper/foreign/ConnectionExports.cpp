/*
 * Answers the connection calls with constants and keeps no state. Only getDatabaseErrors logs: it
 * sets the text first, so that its end mark can show it.
 */
#include "tamo/wrapper/foreign/ConnectionExports.h"

#include "tamo/wrapper/foreign/print/PrintLog.h"

bool TAMODATA_CALL openDBConnection() { return true; }

bool TAMODATA_CALL openDBConnection(const std::string&) { return true; }

void TAMODATA_CALL closeDBConnection() {}

std::string TAMODATA_CALL getDBErrorString() { return "No errors at all."; }

void TAMODATA_CALL getDatabaseErrors(std::string& errors) {
  tamo::kForeignPrintLog.beginMethod(__func__);
  errors = "No errors available.";
  tamo::kForeignPrintLog.endMethod(__func__, " returns : ", errors);
}
