#pragma once

// Giving back what other exports have handed out. Each of these ignores a null pointer. See
// tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/native/Records.h"

#ifdef __cplusplus
extern "C" {
#endif

TAMODATA_API void TAMODATA_CALL _releaseMemory(void* memory);
TAMODATA_API void TAMODATA_CALL _releaseEingangsdatenStruct(EingangsdatenStruct* eingangsdaten);
TAMODATA_API void TAMODATA_CALL _releaseNutzdatenStruct(NutzdatenStruct* nutzdaten);
TAMODATA_API void TAMODATA_CALL _releaseTamoWrapperArray(TamoWrapperArray* array);

#ifdef __cplusplus
}
#endif
