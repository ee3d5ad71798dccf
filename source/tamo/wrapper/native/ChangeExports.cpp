#include "tamo/wrapper/native/ChangeExports.h"

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/wrapper/native/ExportFrame.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;
using tamo::vorsatzKey;

short TAMODATA_CALL _SetDB_Telenummer(const char* telenummer) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(telenummer)) return 0;
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getOneEstNdsVorsatz();
  if (!vorsatz.isNull) getEstNdsDataService()->setTelenummer(vorsatz.getKey(), telenummer);
  return 0;
}

void TAMODATA_CALL _updateTelenummerForEndsV(const SteuerFallSchluessel* key, const char* jahr,
                                             const char* telenummer) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, telenummer)) return;
  EstNdsVorsatz vorsatz = getEstNdsDataService()->getEstNdsVorsatzByKey(vorsatzKey(key, jahr));
  if (vorsatz.isNull) return;
  vorsatz.Telenummer = telenummer;
  getEstNdsDataService()->storeEstNdsVorsatz(vorsatz);
}

short TAMODATA_CALL _Intern_SetDB_Uebermittlungszeitpunkt(const char* datum, const char* zeit) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(datum, zeit)) return 0;
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getOneEstNdsVorsatz();
  if (!vorsatz.isNull) {
    getEstNdsDataService()->setUebermittlungsZeitpunkt(vorsatz.getKey(), datum, zeit);
  }
  return 0;
}

void TAMODATA_CALL _createOrdnungsbegriff(const SteuerFallSchluessel* key, const char* jahr,
                                          const SteuerFallSchluessel* newKey) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, newKey)) return;
  getEstNdsDataService()->changeSteuerSchluessel(vorsatzKey(key, jahr), SteuerSchluessel(newKey));
}

void TAMODATA_CALL _VorgangBeiHessenAendern(const SteuerFallSchluessel* key, const char* oldVorgang,
                                            const char* newVorgang) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, oldVorgang, newVorgang)) return;
  getEstNdsDataService()->changeVorgang(SteuerSchluessel(key), BUFA_LAND_HESSEN, oldVorgang,
                                        newVorgang);
}

void TAMODATA_CALL _VorgangBeiHessenInVorgang04Aendern(const SteuerFallSchluessel* key) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key)) return;
  getEstNdsDataService()->changeVorgang(SteuerSchluessel(key), BUFA_LAND_HESSEN, "04");
}

short TAMODATA_CALL _ChangeDB_EndsD_ResetKZ(const SteuerFallSchluessel* key, const char* jahr,
                                            const char* sachBereich, const char* unterSachBereich,
                                            const char* kennzahl) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr, sachBereich, unterSachBereich, kennzahl)) return 0;
  getEstNdsDataService()->resetKennzahl(SteuerSchluessel(key), jahr, sachBereich, unterSachBereich,
                                        kennzahl);
  return 0;
}

int TAMODATA_CALL _dbEndsD_InsVordrucke(const SteuerFallSchluessel* key, const char* jahr) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  getEstNdsDataService()->addVordruckName(SteuerSchluessel(key), jahr);
  return 0;
}

void TAMODATA_CALL _SpezialbehandlungFuerLOHI() {
  const ExportCall call(kDllAddLog, __func__);
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getFirstEstNdsVorsatz();
  if (!vorsatz.isNull) getEstNdsDataService()->removeFeldBiggerThan(vorsatz.getKey(), "0103100");
}

int TAMODATA_CALL removeEstNds() {
  const ExportCall call(kDllLog, __func__);
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getOneEstNdsVorsatz();
  if (!vorsatz.isNull) getEstNdsDataService()->removeEstNds(vorsatz.getKey());
  return 0;
}
