#pragma once

// Reading the return back. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"
#include "tamo/wrapper/native/Records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Fills a record that the caller has zeroed. Gives 0, or 4 if there is no such return.
TAMODATA_API short TAMODATA_CALL _GetDB_EndsV(DB_EndsV* endsV, const SteuerFallSchluessel* key,
                                              const char* jahr);

/// Hands out the value of a data part, for `_releaseMemory`. Leaves `*wert` as it is if there is no
/// such part, and sets it to null if the C heap fails.
TAMODATA_API void TAMODATA_CALL _getWertFromTableEndsDField(const SteuerFallSchluessel* key,
                                                            const char* jahr,
                                                            const char* feldkennung,
                                                            const char* zeilenIndex,
                                                            const char* lfdNrVordruck, char** wert);

/// Counts the copies of a form. If there are any, it gives 1 and hands out their numbers in text
/// order, six bytes each, for `_releaseMemory`; else it gives 0 and leaves `*lfdNrs` as it is.
TAMODATA_API int TAMODATA_CALL _getRecordsLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                                 const char* jahr,
                                                                 const char* vordruckName,
                                                                 int* count, char** lfdNrs);

// As texts, for `_releaseEingangsdatenStruct`. `*out` is null if there is no such return.

/// The whole return. Gives 0.
TAMODATA_API int TAMODATA_CALL _ReadFields(const SteuerFallSchluessel* key, const char* jahr,
                                           EingangsdatenStruct** out);
/// The header alone. Gives 0.
TAMODATA_API int TAMODATA_CALL _getEndsVBySteuerSchluesselAndJahr(const SteuerFallSchluessel* key,
                                                                  const char* jahr,
                                                                  EingangsdatenStruct** out);
/// The header alone. Gives 1 if there is one, else 0.
TAMODATA_API int TAMODATA_CALL _getFirstEndsV(EingangsdatenStruct** out);

// As records, for `_releaseNutzdatenStruct`. `*out` is null if there is no such return.

/// The whole return. Gives 0.
TAMODATA_API int TAMODATA_CALL _ReadAllFields(const SteuerFallSchluessel* key, const char* jahr,
                                              NutzdatenStruct** out);
/// The whole return. Gives 1 if there is one, else 0.
TAMODATA_API int TAMODATA_CALL _getRecordsFromTableEndsD(const SteuerFallSchluessel* key,
                                                         const char* jahr, NutzdatenStruct** out);
/// The whole return in the order of its forms. Gives 0.
TAMODATA_API int TAMODATA_CALL _getRecordsFromTableEndsDFormularForDB2NDS(NutzdatenStruct** out);
/// The header alone. Gives 0.
TAMODATA_API int TAMODATA_CALL _getRecordsFromTableEndsVForDB2NDS(NutzdatenStruct** out);
/// The header with the data parts of form ESt1A. Gives 1 if there are such parts, else 0.
TAMODATA_API int TAMODATA_CALL _getRecordsFromTableEndsDForDB2NDS(NutzdatenStruct** out);

/// The number of data parts of form ESt1A.
TAMODATA_API int TAMODATA_CALL _getRecordsCountESt1AForDB2NDS(void);

#ifdef __cplusplus
}
#endif
