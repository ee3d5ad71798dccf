#pragma once

// Checks of the header, of single fields and of their numbering. See tamodata.h for the
// conventions.

#include <stdbool.h>

#include "tamo/Export.h"
#include "tamo/frame/SteuerFallSchluessel.h"

#ifdef __cplusplus
extern "C" {
#endif

// 1 if the return names a recipient of the assessment, announces receipts, names its procedure.
TAMODATA_API short TAMODATA_CALL _CheckDB_ESt_Steuerbescheidempfaenger(void);
TAMODATA_API short TAMODATA_CALL _CheckDB_DorvexSig_Belege_vorhanden(void);
TAMODATA_API short TAMODATA_CALL _CheckDB_DorvexSig_Verfahren(void);

// 1 if the return holds fields of that kind of declaration, else 0.
TAMODATA_API int TAMODATA_CALL
_dbCheck_Einkommensteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
_dbCheck_Umsatzsteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
_dbCheck_Gewerbesteuererklaerung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL
_dbCheck_Gewerbesteuerzerlegung_exists(const SteuerFallSchluessel* key, const char* jahr);
TAMODATA_API int TAMODATA_CALL _dbCheck_FEIN_exists(const SteuerFallSchluessel* key,
                                                    const char* jahr);

/// 2 if data parts share field, line and form copy, else 0. Records error 9980 for each such part
/// that has no error yet.
TAMODATA_API int TAMODATA_CALL _dbCheck_EndsD_Dubletten(const SteuerFallSchluessel* key,
                                                        const char* jahr);

/// 1 if the data part is stored, else 0.
TAMODATA_API short TAMODATA_CALL _checkFieldExists(const SteuerFallSchluessel* key,
                                                   const char* jahr, const char* feldkennung,
                                                   const char* zeilenIndex,
                                                   const char* lfdNrVordruck);

/// The number of lines that a field has in a form copy.
TAMODATA_API int TAMODATA_CALL _checkEndsDCount(const SteuerFallSchluessel* key, const char* jahr,
                                                const char* lfdNrVordruck, const char* feldkennung);

/// Whether a line of a form copy holds a field of the list ESt1A_U_OB.
TAMODATA_API bool TAMODATA_CALL _checkFeldkennungFromEndsForDESt1AU(const SteuerFallSchluessel* key,
                                                                    const char* jahr,
                                                                    const char* lfdNrVordruck,
                                                                    const char* zeilenIndex);

/// The number of data parts of a form copy whose field is in the list Kinder_Neu.
TAMODATA_API long TAMODATA_CALL _getEndsDKinderFelderNeuesVerfahrenCount(
    const SteuerFallSchluessel* key, const char* jahr, const char* lfdNrVordruck);

// Whether numbers run 1, 2, 3 without a gap. Having none is no gap; a null pointer gives false.

/// The copies of a form.
TAMODATA_API bool TAMODATA_CALL _checkLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                             const char* jahr,
                                                             const char* vordruckName);
/// The lines of the fields 0202309 to 0202313 in a form copy.
TAMODATA_API bool TAMODATA_CALL _checkZeilenindexFromEndsD4EstVl(const SteuerFallSchluessel* key,
                                                                 const char* jahr,
                                                                 const char* lfdNrVordruck);
/// The lines of one field in a form copy.
TAMODATA_API bool TAMODATA_CALL
_checkZeilenindexFromEndsD4EstKsoKapSo(const SteuerFallSchluessel* key, const char* jahr,
                                       const char* feldkennung, const char* lfdNrVordruck);

#ifdef __cplusplus
}
#endif
