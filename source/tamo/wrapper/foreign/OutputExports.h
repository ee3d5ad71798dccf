#pragma once

// Reading the return back as C records and single values. See tamodata_foreign.h for the
// conventions.

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"
#include "tamo/wrapper/native/Records.h"

extern "C" {

/// Fills a record that the caller has zeroed. Gives 0, or 4 if there is no such return.
TAMODATA_API int TAMODATA_CALL GetDB_EndsV(DB_EndsV* endsV, const SteuerFallSchluessel* key,
                                           const char* jahr);

/// Sets `wert` to the value of a data part, or to the empty text if there is no such part.
TAMODATA_API void TAMODATA_CALL getWertFromTableEndsDField(
    const SteuerFallSchluessel* key, const std::string& jahr, const std::string& feldkennung,
    const std::string& zeilenIndex, const std::string& lfdNrVordruck, std::string& wert);

/// The number of data parts of form ESt1A.
TAMODATA_API int TAMODATA_CALL getRecordsCountESt1AForDB2NDS();

/// Hands out the return as texts, or null if there is no such return. Gives 0.
TAMODATA_API int TAMODATA_CALL dbReadFields(const SteuerFallSchluessel* key, const char* jahr,
                                            EingangsdatenStruct** out);
TAMODATA_API void TAMODATA_CALL releaseEingangsdatenStruct(EingangsdatenStruct* eingangsdaten);

/// Hands out the return as records, or null if there is no such return. Gives 0.
TAMODATA_API int TAMODATA_CALL dbReadAllFields(const SteuerFallSchluessel* key, const char* jahr,
                                               NutzdatenStruct** out);
TAMODATA_API void TAMODATA_CALL releaseNutzdatenStruct(NutzdatenStruct* nutzdaten);

/// Takes back an array of a native export. Unlike its twin it logs nothing.
TAMODATA_API void TAMODATA_CALL releaseTamoWrapperArray(TamoWrapperArray* array);

}  // extern "C"
