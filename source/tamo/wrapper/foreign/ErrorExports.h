#pragma once

// Recording errors and reporting them. See tamodata_foreign.h for the conventions.

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

extern "C" {

// Four ways to record an error for a data part, all through `_FillDB_Errorcode`. Each gives 0.
TAMODATA_API int TAMODATA_CALL FillDB_Errorcode(const SteuerFallSchluessel* key, const char* jahr,
                                                const char* feldkennung, const char* zeilenIndex,
                                                const char* lfdNrVordruck, long code);
TAMODATA_API int TAMODATA_CALL insertError(const SteuerFallSchluessel* key, const std::string& jahr,
                                           const std::string& feldkennung,
                                           const std::string& zeilenIndex,
                                           const std::string& lfdNrVordruck, long code);
TAMODATA_API int TAMODATA_CALL FillErrorcodeDB(const SteuerFallSchluessel* key,
                                               const std::string& jahr,
                                               const std::string& feldkennung,
                                               const std::string& zeilenIndex,
                                               const std::string& lfdNrVordruck, long code);
TAMODATA_API int TAMODATA_CALL FillErrorcodeDBLoc(const char* unused1, int unused2,
                                                  const SteuerFallSchluessel* key,
                                                  const std::string& jahr,
                                                  const std::string& feldkennung,
                                                  const std::string& zeilenIndex,
                                                  const std::string& lfdNrVordruck, long code);

/// The same unless the data part has that error already. Gives 2 if it is new, else 0.
TAMODATA_API int TAMODATA_CALL FillDistinctErrorcodeDB(const SteuerFallSchluessel* key,
                                                       const char* jahr, const char* feldkennung,
                                                       const char* zeilenIndex,
                                                       const char* lfdNrVordruck, long code);

/// Forgets all errors.
TAMODATA_API void TAMODATA_CALL ResetErrorDB();

/// Sets `report` to the XML report, or to "<EmptyBufferReturned/>" if the C heap fails. Gives 0 for
/// a return without errors, 1 for one with errors or if none is stored.
TAMODATA_API int TAMODATA_CALL getErrorsAsXML(std::string& report);

/// Writes a report of one line over the text in `buffer`, whose length is the room that it has.
TAMODATA_API int TAMODATA_CALL dbReadErrors(char* buffer);

}  // extern "C"
