/*
 * Exports the functions that change a stored return and forwards them to native functions of the
 * same name with a leading underscore. Most open a CalledExport for the length of the call, or go
 * through tamo::logged. Plain C strings are passed on as they come, while std::string arguments
 * are cut to a fixed width first.
 */
#include "tamo/wrapper/foreign/ChangeExports.h"

#include "tamo/frame/Slots.h"
#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/native/ChangeExports.h"

namespace {

using CutTelenummer = tamo::CutText<8>;
using CutVorgang = tamo::CutText<2>;

}  // namespace

int TAMODATA_CALL SetDB_Telenummer(const char* telenummer) {
  return tamo::logged(__func__, _SetDB_Telenummer, telenummer);
}

void TAMODATA_CALL updateTelenummerForEndsV(const SteuerFallSchluessel* key,
                                            const std::string& jahr,
                                            const std::string& telenummer) {
  const tamo::CalledExport called(__func__);
  // The cut texts are temporaries that last until the native call returns, so it must not keep
  // pointers to them.
  _updateTelenummerForEndsV(key, tamo::CutJahr(jahr), CutTelenummer(telenummer));
}

int TAMODATA_CALL Intern_SetDB_Uebermittlungszeitpunkt(const char* datum, const char* zeit) {
  const tamo::CalledExport called(__func__);
  // Writes the log scope by hand so that both arguments appear under their names.
  const auto scope = tamo::kForeignLog.method(__func__, "(Datum=", datum, ", Zeit=", zeit, ")");
  return _Intern_SetDB_Uebermittlungszeitpunkt(datum, zeit);
}

void TAMODATA_CALL VorgangBeiHessenAendern(const SteuerFallSchluessel* key,
                                           const std::string& oldVorgang,
                                           const std::string& newVorgang) {
  const tamo::CalledExport called(__func__);
  // Old and new value pass through the same cut, so they reach the native function in the same
  // width.
  _VorgangBeiHessenAendern(key, CutVorgang(oldVorgang), CutVorgang(newVorgang));
}

void TAMODATA_CALL VorgangBeiHessenInVorgang04Aendern(const SteuerFallSchluessel* key) {
  const tamo::CalledExport called(__func__);
  _VorgangBeiHessenInVorgang04Aendern(key);
}

int TAMODATA_CALL ChangeDB_EndsD_ResetKZ(const SteuerFallSchluessel* key, const char* jahr,
                                         const char* sachBereich, const char* unterSachBereich,
                                         const char* kennzahl) {
  return tamo::logged(__func__, _ChangeDB_EndsD_ResetKZ, key, jahr, sachBereich, unterSachBereich,
                      kennzahl);
}

int TAMODATA_CALL dbEndsD_InsVordrucke(const SteuerFallSchluessel* key, const char* jahr) {
  const tamo::CalledExport called(__func__);
  return _dbEndsD_InsVordrucke(key, jahr);
}

// Forwards directly, with neither a CalledExport nor a log scope of its own.
void TAMODATA_CALL SpezialbehandlungFuerLOHI() { _SpezialbehandlungFuerLOHI(); }

std::string TAMODATA_CALL createOrdnungsbegriff(const SteuerFallSchluessel* key,
                                                const std::string& jahr,
                                                const SteuerFallSchluessel* newKey) {
  const tamo::CalledExport called(__func__);
  _createOrdnungsbegriff(key, tamo::CutJahr(jahr), newKey);
  // The text is taken from the key argument after the move, not from a result of the native call,
  // so it does not tell whether a return was moved. A null newKey gives an empty text.
  return std::string(newKey ? tamo::readSlot(newKey->StNr) : "");
}
