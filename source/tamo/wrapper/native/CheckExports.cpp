#include "tamo/wrapper/native/CheckExports.h"

#include <string>
#include <vector>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/wrapper/native/ExportFrame.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;
using tamo::vorsatzKey;

namespace {

using Flag = bool (EstNdsVorsatzFlags::*)();

// A header that is not stored has no flag set.

bool storedHeaderHas(std::string_view name, Flag flag) {
  const ExportCall call(kDllLog, name);
  return (getEstNdsDataService()->getOneEstNdsVorsatz().flags.*flag)();
}

bool headerHas(std::string_view name, const SteuerFallSchluessel* key, const char* jahr,
               Flag flag) {
  const ExportCall call(kDllAddLog, name);
  if (call.lacks(key, jahr)) return false;
  return (getEstNdsDataService()->getEstNdsVorsatzByKey(vorsatzKey(key, jahr)).flags.*flag)();
}

}  // namespace

short TAMODATA_CALL _CheckDB_ESt_Steuerbescheidempfaenger() {
  return storedHeaderHas(__func__, &EstNdsVorsatzFlags::isBescheidempfaenger);
}

short TAMODATA_CALL _CheckDB_DorvexSig_Belege_vorhanden() {
  return storedHeaderHas(__func__, &EstNdsVorsatzFlags::hasBelege);
}

short TAMODATA_CALL _CheckDB_DorvexSig_Verfahren() {
  return storedHeaderHas(__func__, &EstNdsVorsatzFlags::isVerfahren);
}

int TAMODATA_CALL _dbCheck_Einkommensteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key,
                                                                   const char* jahr) {
  return headerHas(__func__, key, jahr, &EstNdsVorsatzFlags::containsEst);
}

int TAMODATA_CALL _dbCheck_Umsatzsteuer_Jahreserklaerung_exists(const SteuerFallSchluessel* key,
                                                                const char* jahr) {
  return headerHas(__func__, key, jahr, &EstNdsVorsatzFlags::containsUst);
}

int TAMODATA_CALL _dbCheck_Gewerbesteuererklaerung_exists(const SteuerFallSchluessel* key,
                                                          const char* jahr) {
  return headerHas(__func__, key, jahr, &EstNdsVorsatzFlags::containsGewSt);
}

int TAMODATA_CALL _dbCheck_Gewerbesteuerzerlegung_exists(const SteuerFallSchluessel* key,
                                                         const char* jahr) {
  return headerHas(__func__, key, jahr, &EstNdsVorsatzFlags::containsGewStZerl);
}

int TAMODATA_CALL _dbCheck_FEIN_exists(const SteuerFallSchluessel* key, const char* jahr) {
  return headerHas(__func__, key, jahr, &EstNdsVorsatzFlags::containsFein);
}

int TAMODATA_CALL _dbCheck_EndsD_Dubletten(const SteuerFallSchluessel* key, const char* jahr) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr)) return 0;
  return getEstNdsDataService()->checkDatenteileForDoublets(SteuerSchluessel(key), jahr) ? 2 : 0;
}

short TAMODATA_CALL _checkFieldExists(const SteuerFallSchluessel* key, const char* jahr,
                                      const char* feldkennung, const char* zeilenIndex,
                                      const char* lfdNrVordruck) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck)) return 0;
  return getEstNdsDataService()->checkFeldExists(SteuerSchluessel(key), jahr, feldkennung,
                                                 zeilenIndex, lfdNrVordruck);
}

int TAMODATA_CALL _checkEndsDCount(const SteuerFallSchluessel* key, const char* jahr,
                                   const char* lfdNrVordruck, const char* feldkennung) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, lfdNrVordruck, feldkennung)) return 0;
  return static_cast<int>(getEstNdsDataService()->countZeilenByVorsatzFeldAndLfdNr(
      SteuerSchluessel(key), jahr, feldkennung, lfdNrVordruck));
}

bool TAMODATA_CALL _checkFeldkennungFromEndsForDESt1AU(const SteuerFallSchluessel* key,
                                                       const char* jahr, const char* lfdNrVordruck,
                                                       const char* zeilenIndex) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, lfdNrVordruck, zeilenIndex)) return false;
  return getEstNdsDataService()->checkVordruckLfdNrZeilenEintragExists(
      SteuerSchluessel(key), jahr, "ESt1A_U_OB", lfdNrVordruck, zeilenIndex);
}

long TAMODATA_CALL _getEndsDKinderFelderNeuesVerfahrenCount(const SteuerFallSchluessel* key,
                                                            const char* jahr,
                                                            const char* lfdNrVordruck) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, lfdNrVordruck)) return 0;
  return getEstNdsDataService()->countVordruckEintraegePerLfdNr(SteuerSchluessel(key), jahr,
                                                                lfdNrVordruck, "Kinder_Neu");
}

bool TAMODATA_CALL _checkLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key, const char* jahr,
                                                const char* vordruckName) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, vordruckName)) return false;
  return getEstNdsDataService()->checkLfdNrSequenceByVorsatzAndVordruck(vorsatzKey(key, jahr),
                                                                        vordruckName);
}

bool TAMODATA_CALL _checkZeilenindexFromEndsD4EstVl(const SteuerFallSchluessel* key,
                                                    const char* jahr, const char* lfdNrVordruck) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, lfdNrVordruck)) return false;
  static std::vector<std::string> estVLFeldkennungen{"0202309", "0202310", "0202311", "0202312",
                                                     "0202313"};
  return getEstNdsDataService()->checkZeilenSequenceByFelder(vorsatzKey(key, jahr),
                                                             estVLFeldkennungen, lfdNrVordruck);
}

bool TAMODATA_CALL _checkZeilenindexFromEndsD4EstKsoKapSo(const SteuerFallSchluessel* key,
                                                          const char* jahr, const char* feldkennung,
                                                          const char* lfdNrVordruck) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, feldkennung, lfdNrVordruck)) return false;
  std::vector<std::string> feldkennungen{feldkennung};
  return getEstNdsDataService()->checkZeilenSequenceByFelder(vorsatzKey(key, jahr), feldkennungen,
                                                             lfdNrVordruck);
}
