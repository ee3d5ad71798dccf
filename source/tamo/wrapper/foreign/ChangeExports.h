#pragma once

// Changing the stored return. See tamodata_foreign.h for the conventions.

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

extern "C" {

/// Sets the `Telenummer`, which can move the return to a new key.
TAMODATA_API int TAMODATA_CALL SetDB_Telenummer(const char* telenummer);

/// Sets the `Telenummer` and keeps the key. Cuts its texts.
TAMODATA_API void TAMODATA_CALL updateTelenummerForEndsV(const SteuerFallSchluessel* key,
                                                         const std::string& jahr,
                                                         const std::string& telenummer);

/// Sets the date (JJJJMMTT) and time (hhmmss) of transmission.
TAMODATA_API int TAMODATA_CALL Intern_SetDB_Uebermittlungszeitpunkt(const char* datum,
                                                                    const char* zeit);

/// Change the `Vorgang` of a tax case whose tax office is in Hessen. The texts are cut.
TAMODATA_API void TAMODATA_CALL VorgangBeiHessenAendern(const SteuerFallSchluessel* key,
                                                        const std::string& oldVorgang,
                                                        const std::string& newVorgang);
TAMODATA_API void TAMODATA_CALL VorgangBeiHessenInVorgang04Aendern(const SteuerFallSchluessel* key);

/// Clears a key figure in the data parts that carry it.
TAMODATA_API int TAMODATA_CALL ChangeDB_EndsD_ResetKZ(const SteuerFallSchluessel* key,
                                                      const char* jahr, const char* sachBereich,
                                                      const char* unterSachBereich,
                                                      const char* kennzahl);

/// Gives the data parts their form names, as `dbWriteFields` does by itself.
TAMODATA_API int TAMODATA_CALL dbEndsD_InsVordrucke(const SteuerFallSchluessel* key,
                                                    const char* jahr);

/// Drops the data parts above field 0103100, and all errors of the return.
TAMODATA_API void TAMODATA_CALL SpezialbehandlungFuerLOHI();

}  // extern "C"

/// Moves the return to another key. Gives the tax number of `newKey`, also if there was no such
/// return. Cuts the year.
TAMODATA_API std::string TAMODATA_CALL createOrdnungsbegriff(const SteuerFallSchluessel* key,
                                                             const std::string& jahr,
                                                             const SteuerFallSchluessel* newKey);
