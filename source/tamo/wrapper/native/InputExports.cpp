#include "tamo/wrapper/native/InputExports.h"

#include <string>
#include <string_view>
#include <utility>

#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/print/data/PrintDataService.h"
#include "tamo/wrapper/native/EdsColumns.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamo/wrapper/native/ExportFrame.h"
#include "tamo/wrapper/native/HandedOutTexts.h"
#include "tamo/wrapper/native/InputParser.h"
#include "tamo/wrapper/native/RecordSlots.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;
using tamo::input::logStep;

namespace {

constexpr int kHeaderRejected = 104;
constexpr int kDataRejected = 105;

std::string_view orEmpty(const char* text) { return text ? text : ""; }

bool passesCharacterCheck(std::string_view text, const std::string& name, int rejection) {
  logStep(("Beginn Steuerzeichen-Ueberpruefung " + name).c_str());
  const bool passes = !tamo::input::holdsForbiddenCharacter(text);
  if (!passes) logStep(("Fehler: Steuerzeichen im " + name).c_str(), rejection);
  logStep(("Ende Steuerzeichen-Ueberpruefung " + name).c_str());
  return passes;
}

}  // namespace

int TAMODATA_CALL _WriteFields(const char* edsV, const char* edsD, const char* faNrOverride,
                               const char* testMerkerOverride, const char* wert0100004) {
  ExportCall call(kDllLog, __func__);
  if (call.lacks(edsV)) return kHeaderRejected;
  if (call.lacks(edsD)) return kDataRejected;
  const std::string_view header = tamo::callersText(edsV, tamo::edsv::kLength);
  const std::string_view data = tamo::callersText(edsD);
  const tamo::input::Overrides overrides{orEmpty(faNrOverride), orEmpty(testMerkerOverride),
                                         orEmpty(wert0100004)};

  const std::string_view headerColumns = header.substr(0, tamo::edsv::kLineEnd.position);
  if (!passesCharacterCheck(headerColumns, "EDS-V", kHeaderRejected)) return kHeaderRejected;
  if (!passesCharacterCheck(data, "EDS-D", kDataRejected)) {
    call.dismiss();
    kDllLog.endMethod("_WriteFields - returns: ", kDataRejected, "\n");
    return kDataRejected;
  }
  logStep("Ende Ausnahmebehandlung: Open KXDB.MDB");
  logStep("Reset (Inhalt loeschen) KXDB.MDB");

  logStep("Beginn Verarbeitung ENDS-V");
  const auto vorsatz = tamo::input::parseVorsatz(header, overrides);
  if (!vorsatz) return kHeaderRejected;
  EstNds estNds(*vorsatz);
  logStep("Nutzdatensatz mit Vorsatz erfolreich erzeugt: Ende Verarbeitung ENDS-V");

  auto datenteile = tamo::input::parseDatenteile(data, *vorsatz, overrides);
  if (!datenteile) {
    call.dismiss();  // This way out has no end mark.
    return kDataRejected;
  }
  estNds.Datenteile = std::move(*datenteile);

  // Both texts are accepted; only now may the stores change.
  _ResetDB();
  getEstNdsDataService()->storeEstNds(std::move(estNds));
  getEstNdsDataService()->addVordruckName(vorsatz->SteuerSchluessel, vorsatz->Jahr);
  logStep("Datensatz erfolgreich in die Hauptspeicher-DB eingef\xFCgt: Ende Verarbeitung ENDS-D");
  return 0;
}

int TAMODATA_CALL _WriteAllFields(NutzdatenStruct* nutzdaten) {
  const tamo::CalledExport called(__func__);  // The marks keep an older name.
  const ExportCall call(kDllAddLog, "_WriteAllFieldsNeu");
  if (call.lacks(nutzdaten)) return 1;
  EstNds estNds = EstNdsConverter::convNutzdatenStruct2EstNds(nutzdaten);
  if (estNds.isNull) return 1;
  getEstNdsDataService()->storeEstNds(std::move(estNds));
  return 0;
}

short TAMODATA_CALL _FillDB_EndsD(DB_EndsD endsD) {
  const ExportCall call(kDllLog, __func__);
  // Unlike the converter, this ends the key texts at their NUL too.
  const auto text = [](const auto& slot) { return std::string(tamo::readSlot(slot)); };
  EstNdsDatenteil datenteil(tamo::readKey<SteuerSchluessel>(endsD), text(endsD.Jahr),
                            text(endsD.Feldkennung), text(endsD.ZeilenIndex),
                            text(endsD.LfdNrVordruck));
  tamo::readContent(endsD, datenteil);
  getEstNdsDataService()->createEstNdsDatenteil(datenteil);
  return 0;
}

int TAMODATA_CALL _updateEndsD(DB_EndsD* endsD) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(endsD)) return 1;
  const EstNdsDatenteil datenteil = EstNdsConverter::convDbEndsD2EstNdsDatenteil(endsD);
  try {
    getEstNdsDataService()->storeEstNdsDatenteil(datenteil);
  } catch (const std::string& refusal) {
    kDllAddLog.error(refusal);
    return 1;
  }
  return 0;
}

short TAMODATA_CALL _ResetDB() {
  const ExportCall call(kDllLog, __func__);
  getEstNdsDataService()->removeAll();
  getErrorDataService()->removeAll();
  getPrintDataService()->removeAll();
  return 0;
}
