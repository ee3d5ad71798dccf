#include "tamo/wrapper/native/EstNdsConverter.h"

#include "tamo/frame/Log.h"
#include "tamo/wrapper/native/ReturnRecords.h"
#include "tamo/wrapper/native/ReturnTexts.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.wrapper.native.EstNdsConverter");

}  // namespace

const char* const END_OF_EINGANGSDATENSATZ = WINDOWS_ENDL_CH_CONST;

EstNdsConverter::EstNdsConverter() { kLog.construction("EstNdsConverter"); }

EstNdsConverter::~EstNdsConverter() { kLog.destruction("EstNdsConverter"); }

std::string EstNdsConverter::createStlString(const char* text, unsigned long maxLength) {
  return std::string(tamo::readField(text, maxLength));
}

void EstNdsConverter::convEstNdsVorsatz2DbEndsV(const EstNdsVorsatz& vorsatz, DB_EndsV* dbEndsV) {
  tamo::writeRecord(*dbEndsV, vorsatz);
}

void EstNdsConverter::convEstNdsDatenteil2DbEndsD(const EstNdsDatenteil& datenteil,
                                                  DB_EndsD* dbEndsD) {
  tamo::writeRecord(*dbEndsD, datenteil);
}

EstNdsDatenteil EstNdsConverter::convDbEndsD2EstNdsDatenteil(DB_EndsD* dbEndsD) {
  return tamo::readDatenteil<EstNdsDatenteil>(*dbEndsD);
}

NutzdatenStruct* EstNdsConverter::convEstNds2NutzdatenStruct(EstNds& nds) {
  return tamo::writeNutzdaten(nds, tamo::allocate<NutzdatenStruct>(),
                              tamo::allocate<DB_EndsD>(nds.Datenteile.size()));
}

EstNds EstNdsConverter::convNutzdatenStruct2EstNds(NutzdatenStruct* nutzdaten) {
  const auto underHeader = [](const DB_EndsD& record, const EstNdsVorsatz& vorsatz) {
    return tamo::readDatenteil<EstNdsDatenteil>(record, vorsatz.SteuerSchluessel, vorsatz.Jahr,
                                                tamo::readSlot(record.Feldkennung));
  };
  return tamo::readNutzdaten<EstNds>(nutzdaten, underHeader);
}

int EstNdsConverter::getDatenteilLength(std::vector<EstNdsDatenteil>& datenteile) {
  return tamo::edsDLength(datenteile) + 1;
}

EingangsdatenStruct* EstNdsConverter::convEstNds2EingangsdatenStruct(EstNds& nds) {
  const auto scope = kLog.method("convEstNds2EingangsdatenStruct");
  return tamo::writeEingangsdaten(nds);
}

EstNds EstNdsConverter::convEingangsdatenStruct2EstNds(EingangsdatenStruct* eingangsdaten) {
  if (!eingangsdaten || !eingangsdaten->edsV || !eingangsdaten->edsD) return {};

  const tamo::TextReader reader{kLog, "EstNdsConverter::convEingangsdatenStruct2EstNds"};
  auto vorsatz = tamo::readEdsV<EstNdsVorsatz>(eingangsdaten->edsV, reader);
  if (vorsatz.Testmerker == DEFAULT_TEST_MERKER) vorsatz.Testmerker.clear();
  vorsatz.setAdrRueck(vorsatz.AdrRueck);

  EstNds nds(vorsatz);
  tamo::readEdsD(eingangsdaten->edsD, nds, reader, [](EstNdsDatenteil& datenteil) {
    datenteil.PrivateKennNummer = tamo::untilNul(datenteil.PrivateKennNummer);
    const auto laenge = tamoutil::parseWhole(datenteil.Laenge);
    if (!laenge) datenteil.Laenge = "000";
    return std::max(laenge.value_or(0), 0);
  });
  return nds;
}
