#pragma once

// Changing the stored return. Without such a return these do nothing; a result is always 0. See
// tamodata.h for the conventions.

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Sets the `Telenummer`. A return filed under an order number moves to a new key: ten characters
/// of that number, then three of the `Telenummer`.
TAMODATA_API short TAMODATA_CALL _SetDB_Telenummer(const char* telenummer);

/// Sets the `Telenummer` and keeps the key.
TAMODATA_API void TAMODATA_CALL _updateTelenummerForEndsV(const SteuerFallSchluessel* key,
                                                          const char* jahr, const char* telenummer);

/// Sets the date (JJJJMMTT) and time (hhmmss) of transmission.
TAMODATA_API short TAMODATA_CALL _Intern_SetDB_Uebermittlungszeitpunkt(const char* datum,
                                                                       const char* zeit);

/// Moves the return to another key. Its errors stay under the old one.
TAMODATA_API void TAMODATA_CALL _createOrdnungsbegriff(const SteuerFallSchluessel* key,
                                                       const char* jahr,
                                                       const SteuerFallSchluessel* newKey);

/// Change the `Vorgang` in every year of a tax case, if its tax office is in Hessen.
TAMODATA_API void TAMODATA_CALL _VorgangBeiHessenAendern(const SteuerFallSchluessel* key,
                                                         const char* oldVorgang,
                                                         const char* newVorgang);
TAMODATA_API void TAMODATA_CALL
_VorgangBeiHessenInVorgang04Aendern(const SteuerFallSchluessel* key);

/// Clears a key figure in the data parts that carry it.
TAMODATA_API short TAMODATA_CALL _ChangeDB_EndsD_ResetKZ(const SteuerFallSchluessel* key,
                                                         const char* jahr, const char* sachBereich,
                                                         const char* unterSachBereich,
                                                         const char* kennzahl);

/// Gives the data parts their form names, as `_WriteFields` does by itself.
TAMODATA_API int TAMODATA_CALL _dbEndsD_InsVordrucke(const SteuerFallSchluessel* key,
                                                     const char* jahr);

/// Drops the data parts above field 0103100, and all errors of the return.
TAMODATA_API void TAMODATA_CALL _SpezialbehandlungFuerLOHI(void);

#ifdef __cplusplus
}

/// Removes the return with its errors.
TAMODATA_API int TAMODATA_CALL removeEstNds();
#endif
