#pragma once

// Recording errors and reporting them. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Records an error for a data part, which need not be stored. Gives 0.
TAMODATA_API short TAMODATA_CALL _FillDB_Errorcode(const SteuerFallSchluessel* key,
                                                   const char* jahr, const char* feldkennung,
                                                   const char* zeilenIndex,
                                                   const char* lfdNrVordruck, long code);

/// The same unless the data part has that error already. Gives 2 if it is new, else 0.
TAMODATA_API short TAMODATA_CALL _FillDistinctErrorcodeDB(const SteuerFallSchluessel* key,
                                                          const char* jahr, const char* feldkennung,
                                                          const char* zeilenIndex,
                                                          const char* lfdNrVordruck, long code);

/// Forgets all errors.
TAMODATA_API void TAMODATA_CALL _ResetErrorDB(void);

/// Hands out the XML report, for `_releaseMemory`. Gives 0 for a return without errors, 1 for one
/// with errors or if none is stored. If the C heap fails, `*out` is null and 2 takes the place of
/// 0; a null `out` gives 2.
///
/// The report is ISO 8859-15, as its XML declaration says, and each of its lines ends with CR LF
/// on every platform; a line break inside an error text is a lone LF.
TAMODATA_API int TAMODATA_CALL _getErrorsAsXML(char** out);

/// Writes a report of one line over the text in `buffer`, whose length is the room that it has.
///   0  no errors: the `Telenummer`, and "|" and the order number if the return has one;
///      nothing is written if no return is stored
///   1  the errors
///   2  too little room: the error texts that fit, or nothing written if there are no errors
TAMODATA_API int TAMODATA_CALL _dbReadErrors(char* buffer);

#ifdef __cplusplus
}
#endif
