#include "tamo/wrapper/foreign/ReferenceExports.h"

#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/native/ReferenceExports.h"

int TAMODATA_CALL Intern_GetDB_Finanzamtsdaten(const char* bufaNr, Finanzamtsdaten* out) {
  return tamo::logged(__func__, _Intern_GetDB_Finanzamtsdaten, bufaNr, out);
}

int TAMODATA_CALL Intern_GetDB_Finanzamtsdaten_V2(const char* bufaNr, FinanzamtsdatenV2* out) {
  return tamo::logged(__func__, _Intern_GetDB_Finanzamtsdaten_V2, bufaNr, out);
}

int TAMODATA_CALL dbCheck_Veranlagungsjahr_Supported(const char* jahr, const char* unterfallArt) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_Veranlagungsjahr_Supported(jahr, unterfallArt);
}

int TAMODATA_CALL GetKXDB_Version(const void* unused, char* fileVersion, char* productVersion) {
  return tamo::logged(__func__, _GetKXDB_Version, unused, fileVersion, productVersion);
}

char* TAMODATA_CALL db_crypt_PWD(const char* text, const char* key, bool scramble) {
  return tamo::logged(__func__, _db_crypt_PWD, text, key, scramble);
}
