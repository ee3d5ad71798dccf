/*
 * Exports the read-style checks on a stored return, each as a thin layer over a native function.
 * The header flags go through tamo::logged, the others open a CalledExport and call directly.
 * String arguments are handed over as C strings, and the native result is returned unchanged, so
 * the meaning of a number differs between flags and counts.
 */
#include "tamo/wrapper/foreign/CheckExports.h"

#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/native/CheckExports.h"

// Passes __func__, so the call is recorded under the exported name and not under that of the
// native function.
int TAMODATA_CALL CheckDB_ESt_Steuerbescheidempfaenger() {
  return tamo::logged(__func__, _CheckDB_ESt_Steuerbescheidempfaenger);
}

// Shares the native function with the long name above; only the recorded name differs, so a change
// to the check reaches both.
int TAMODATA_CALL checkEStSteuerbescheidempfaenger() {
  return tamo::logged(__func__, _CheckDB_ESt_Steuerbescheidempfaenger);
}

int TAMODATA_CALL CheckDB_DorvexSig_Belege_vorhanden() {
  return tamo::logged(__func__, _CheckDB_DorvexSig_Belege_vorhanden);
}

// Second name for the same check; keep both pointing at one native function, or callers get
// different answers.
int TAMODATA_CALL checkDorvexSigBelegeVorhanden() {
  return tamo::logged(__func__, _CheckDB_DorvexSig_Belege_vorhanden);
}

int TAMODATA_CALL CheckDB_DorvexSig_Verfahren() {
  return tamo::logged(__func__, _CheckDB_DorvexSig_Verfahren);
}

int TAMODATA_CALL checkDorvexSigVerfahren() {
  return tamo::logged(__func__, _CheckDB_DorvexSig_Verfahren);
}

int TAMODATA_CALL dbCheck_Einkommensteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key,
                                                                  const char* jahr) {
  // The object needs a name: an unnamed temporary would be destroyed at the end of its own
  // statement, before the native call starts.
  const tamo::CalledExport called(__func__);
  return _dbCheck_Einkommensteuer_Jahreserklaerung_exists(key, jahr);
}

int TAMODATA_CALL dbCheck_Umsatzsteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key,
                                                               const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_Umsatzsteuer_Jahreserklaerung_exists(key, jahr);
}

int TAMODATA_CALL dbCheck_Gewerbesteuererklaerung_exists(const SteuerFallSchluessel* key,
                                                         const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_Gewerbesteuererklaerung_exists(key, jahr);
}

int TAMODATA_CALL dbCheck_Gewerbesteuerzerlegung_exists(const SteuerFallSchluessel* key,
                                                        const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_Gewerbesteuerzerlegung_exists(key, jahr);
}

int TAMODATA_CALL dbCheck_FEIN_exists(const SteuerFallSchluessel* key, const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_FEIN_exists(key, jahr);
}

// Callers must compare with 0 and not with 1, since duplicates give 2. The check also records
// errors, so it is not a pure read.
int TAMODATA_CALL dbCheck_EndsD_Dubletten(const SteuerFallSchluessel* key, const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbCheck_EndsD_Dubletten(key, jahr);
}

int TAMODATA_CALL checkFieldExists(const SteuerFallSchluessel* key, const std::string& jahr,
                                   const std::string& feldkennung, const std::string& zeilenIndex,
                                   const std::string& lfdNrVordruck) {
  const tamo::CalledExport called(__func__);
  // The pointers belong to the caller's strings and hold until this call returns. Nothing is cut
  // here, but a null character inside a text ends it for the native function.
  return _checkFieldExists(key, jahr.c_str(), feldkennung.c_str(), zeilenIndex.c_str(),
                           lfdNrVordruck.c_str());
}

// Takes the form copy before the line, while checkFieldExists takes the line first. Both are
// strings, so the compiler does not notice swapped arguments.
int TAMODATA_CALL checkFeldkennungFromEndsForDESt1AU(const SteuerFallSchluessel* key,
                                                     const std::string& jahr,
                                                     const std::string& lfdNrVordruck,
                                                     const std::string& zeilenIndex) {
  const tamo::CalledExport called(__func__);
  return _checkFeldkennungFromEndsForDESt1AU(key, jahr.c_str(), lfdNrVordruck.c_str(),
                                             zeilenIndex.c_str());
}

int TAMODATA_CALL checkEndsDCount(const SteuerFallSchluessel* key, const std::string& jahr,
                                  const std::string& lfdNrVordruck,
                                  const std::string& feldkennung) {
  const tamo::CalledExport called(__func__);
  return _checkEndsDCount(key, jahr.c_str(), lfdNrVordruck.c_str(), feldkennung.c_str());
}

long TAMODATA_CALL getEndsDKinderFelderNeuesVerfahrenCount(const SteuerFallSchluessel* key,
                                                           const std::string& jahr,
                                                           const std::string& lfdNrVordruck) {
  const tamo::CalledExport called(__func__);
  // Unlike the other checks here, this one cuts its texts to fixed widths. The cut values are
  // temporaries that live until the native function has returned its count.
  return _getEndsDKinderFelderNeuesVerfahrenCount(key, tamo::CutJahr(jahr),
                                                  tamo::CutLfdNrVordruck(lfdNrVordruck));
}

// Looks at the numbering of the copies of one form, so it takes the form name and no copy number.
// Copies 1, 2, 3 give 1, while 1, 2, 4 give 0.
int TAMODATA_CALL checkLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                              const std::string& jahr,
                                              const std::string& vordruckName) {
  const tamo::CalledExport called(__func__);
  return _checkLfdNrVordruckFromEndsD(key, jahr.c_str(), vordruckName.c_str());
}

// Takes no field code, so the caller chooses only the form copy whose lines are checked.
int TAMODATA_CALL checkZeilenindexFromEndsD4EstVl(const SteuerFallSchluessel* key,
                                                  const std::string& jahr,
                                                  const std::string& lfdNrVordruck) {
  const tamo::CalledExport called(__func__);
  return _checkZeilenindexFromEndsD4EstVl(key, jahr.c_str(), lfdNrVordruck.c_str());
}

int TAMODATA_CALL checkZeilenindexFromEndsD4EstKsoKapSo(const SteuerFallSchluessel* key,
                                                        const std::string& jahr,
                                                        const std::string& feldkennung,
                                                        const std::string& lfdNrVordruck) {
  const tamo::CalledExport called(__func__);
  return _checkZeilenindexFromEndsD4EstKsoKapSo(key, jahr.c_str(), feldkennung.c_str(),
                                                lfdNrVordruck.c_str());
}
