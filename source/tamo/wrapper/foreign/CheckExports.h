#pragma once

// Checks of the header, of single fields and of their numbering. See tamodata_foreign.h for the
// conventions.

#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

extern "C" {

// Three flags of the stored header, 1 or 0, each under a long and a short name.
TAMODATA_API int TAMODATA_CALL CheckDB_ESt_Steuerbescheidempfaenger();
TAMODATA_API int TAMODATA_CALL checkEStSteuerbescheidempfaenger();
TAMODATA_API int TAMODATA_CALL CheckDB_DorvexSig_Belege_vorhanden();
TAMODATA_API int TAMODATA_CALL checkDorvexSigBelegeVorhanden();
TAMODATA_API int TAMODATA_CALL CheckDB_DorvexSig_Verfahren();
TAMODATA_API int TAMODATA_CALL checkDorvexSigVerfahren();

// 1 if the return holds fields of that kind of declaration, else 0.
TAMODATA_API int TAMODATA_CALL
dbCheck_Einkommensteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
dbCheck_Umsatzsteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
dbCheck_Gewerbesteuererklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
dbCheck_Gewerbesteuerzerlegung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL dbCheck_FEIN_exists(const SteuerFallSchluessel* key,
                                                   const char* jahr);

/// 2 if data parts share field, line and form copy, else 0. Records error 9980 for them.
TAMODATA_API int TAMODATA_CALL dbCheck_EndsD_Dubletten(const SteuerFallSchluessel* key,
                                                       const char* jahr);

// 1 if there is such a data part, else 0.
TAMODATA_API int TAMODATA_CALL checkFieldExists(const SteuerFallSchluessel* key,
                                                const std::string& jahr,
                                                const std::string& feldkennung,
                                                const std::string& zeilenIndex,
                                                const std::string& lfdNrVordruck);
TAMODATA_API int TAMODATA_CALL checkFeldkennungFromEndsForDESt1AU(const SteuerFallSchluessel* key,
                                                                  const std::string& jahr,
                                                                  const std::string& lfdNrVordruck,
                                                                  const std::string& zeilenIndex);

/// The number of lines that a field has in a form copy.
TAMODATA_API int TAMODATA_CALL checkEndsDCount(const SteuerFallSchluessel* key,
                                               const std::string& jahr,
                                               const std::string& lfdNrVordruck,
                                               const std::string& feldkennung);

/// The number of data parts of a form copy whose field is in the list Kinder_Neu. Cuts its texts.
TAMODATA_API long TAMODATA_CALL getEndsDKinderFelderNeuesVerfahrenCount(
    const SteuerFallSchluessel* key, const std::string& jahr, const std::string& lfdNrVordruck);

// 1 if the form copies or the lines run 1, 2, 3 without a gap, else 0.
TAMODATA_API int TAMODATA_CALL checkLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                           const std::string& jahr,
                                                           const std::string& vordruckName);
TAMODATA_API int TAMODATA_CALL checkZeilenindexFromEndsD4EstVl(const SteuerFallSchluessel* key,
                                                               const std::string& jahr,
                                                               const std::string& lfdNrVordruck);
TAMODATA_API int TAMODATA_CALL checkZeilenindexFromEndsD4EstKsoKapSo(
    const SteuerFallSchluessel* key, const std::string& jahr, const std::string& feldkennung,
    const std::string& lfdNrVordruck);

}  // extern "C"
