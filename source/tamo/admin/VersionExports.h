#pragma once

#include "tamo/Export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Unlike the two export sets, these use the C calling convention. A null buffer is ignored.

/// Writes the product version and a NUL: 18 bytes.
TAMODATA_API void getTamoSharedLibProductversion(char* buffer);

/// Writes the file version and a NUL: 16 bytes.
TAMODATA_API void getTamoSharedLibFileversion(char* buffer);

#ifdef __cplusplus
}
#endif
