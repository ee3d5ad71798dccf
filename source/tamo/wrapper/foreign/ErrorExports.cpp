/*
 * Passes error recording and reporting on to the native exports, turning std::string arguments
 * into C texts where needed. FillErrorcodeDB and FillErrorcodeDBLoc go through insertError, which
 * calls _FillDB_Errorcode just as FillDB_Errorcode does. Exports that use logged get begin and end
 * marks; those that hold a CalledExport give their name without marks.
 */
#include "tamo/wrapper/foreign/ErrorExports.h"

#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/foreign/HandedOut.h"
#include "tamo/wrapper/native/ErrorExports.h"

int TAMODATA_CALL FillDB_Errorcode(const SteuerFallSchluessel* key, const char* jahr,
                                   const char* feldkennung, const char* zeilenIndex,
                                   const char* lfdNrVordruck, long code) {
  return tamo::logged(__func__, _FillDB_Errorcode, key, jahr, feldkennung, zeilenIndex,
                      lfdNrVordruck, code);
}

int TAMODATA_CALL insertError(const SteuerFallSchluessel* key, const std::string& jahr,
                              const std::string& feldkennung, const std::string& zeilenIndex,
                              const std::string& lfdNrVordruck, long code) {
  // This must be a named local: a temporary would be destroyed at the end of this statement,
  // before the native call runs.
  const tamo::CalledExport called(__func__);
  // The pointers belong to the caller's strings and are borrowed for this call. A C text ends at
  // the first NUL, so anything behind an embedded one is not seen.
  return _FillDB_Errorcode(key, jahr.c_str(), feldkennung.c_str(), zeilenIndex.c_str(),
                           lfdNrVordruck.c_str(), code);
}

int TAMODATA_CALL FillErrorcodeDB(const SteuerFallSchluessel* key, const std::string& jahr,
                                  const std::string& feldkennung, const std::string& zeilenIndex,
                                  const std::string& lfdNrVordruck, long code) {
  const tamo::CalledExport called(__func__);
  return insertError(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck, code);
}

// The first two arguments have no names and are ignored; the rest go on unchanged.
int TAMODATA_CALL FillErrorcodeDBLoc(const char*, int, const SteuerFallSchluessel* key,
                                     const std::string& jahr, const std::string& feldkennung,
                                     const std::string& zeilenIndex,
                                     const std::string& lfdNrVordruck, long code) {
  const tamo::CalledExport called(__func__);
  return insertError(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck, code);
}

int TAMODATA_CALL FillDistinctErrorcodeDB(const SteuerFallSchluessel* key, const char* jahr,
                                          const char* feldkennung, const char* zeilenIndex,
                                          const char* lfdNrVordruck, long code) {
  const tamo::CalledExport called(__func__);
  return _FillDistinctErrorcodeDB(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck, code);
}

void TAMODATA_CALL ResetErrorDB() { _ResetErrorDB(); }

int TAMODATA_CALL getErrorsAsXML(std::string& report) {
  // Owns the native text until the function returns, so it is given back after the copy into
  // report, even if that copy throws.
  tamo::HandedOutText text;
  const int code = _getErrorsAsXML(text.out());
  // The null test must come before the dereference. A null and an empty text both give the
  // placeholder, while code is passed on as it came.
  report = text.get() && *text.get() ? text.get() : "<EmptyBufferReturned/>";
  return code;
}

int TAMODATA_CALL dbReadErrors(char* buffer) {
  return tamo::logged(__func__, _dbReadErrors, buffer);
}
