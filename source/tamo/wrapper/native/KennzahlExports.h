#pragma once

// The key figures of the catalogue. See tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/native/Records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Hands out the `KennzahlStruct` records of a field in one form copy, whose number is compared by
/// value. Gives 1, or 0 if the array is empty. Release either with `_releaseTamoWrapperArray`.
TAMODATA_API int TAMODATA_CALL _getRecordsFromTableKennzahl(const char* jahr,
                                                            const char* feldkennung,
                                                            const char* lfdNrVordruck,
                                                            TamoWrapperArray** out);

#ifdef __cplusplus
}
#endif
