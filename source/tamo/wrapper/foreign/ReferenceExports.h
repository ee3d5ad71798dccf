#pragma once

// What needs no stored return: tax offices, supported years, versions and passwords. See
// tamodata_foreign.h for the conventions.

#include "tamo/Export.h"
#include "tamo/wrapper/native/Finanzamtsdaten.h"

extern "C" {

/// Overwrite the whole record with a tax office and give 0, or give 4 for an unknown number.
TAMODATA_API int TAMODATA_CALL Intern_GetDB_Finanzamtsdaten(const char* bufaNr,
                                                            Finanzamtsdaten* out);
TAMODATA_API int TAMODATA_CALL Intern_GetDB_Finanzamtsdaten_V2(const char* bufaNr,
                                                               FinanzamtsdatenV2* out);

/// 1 if the catalogue has forms of that year and kind of case, else 0.
TAMODATA_API int TAMODATA_CALL dbCheck_Veranlagungsjahr_Supported(const char* jahr,
                                                                  const char* unterfallArt);

/// Writes the two versions, 16 and 18 bytes with their NULs. Gives 0. `unused` may be null.
TAMODATA_API int TAMODATA_CALL GetKXDB_Version(const void* unused, char* fileVersion,
                                               char* productVersion);

/// Scrambles or unscrambles `text`; this is not encryption. The result stays the library's and
/// holds until the next call.
TAMODATA_API char* TAMODATA_CALL db_crypt_PWD(const char* text, const char* key, bool scramble);

}  // extern "C"
