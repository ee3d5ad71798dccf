#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/SortByKey.h"
#include "tamo/print/data/PrintOrders.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamo/print/data/impl/PrintLog.h"
#include "tamoutil/Numbers.h"

using tamo::FeldJahrMap;
using tamo::FeldVordruckNameMap;
using tamo::kPrintServiceLog;
using tamoutil::string2Long;

namespace {

/// What a `PrintFeld` is made of. These are sorted, so that each large record is built only once.
struct Joined {
  const EstNdsDatenteil& part;
  const Feld& feld;
  const Feldtext& text;
  const Formular& formular;
};

auto sortKey(const Joined& joined) {
  const auto& [part, feld, text, formular] = joined;
  return std::tuple(formular.Jahr, formular.SortId, string2Long(part.LfdNrVordruck),
                    std::string_view(feld.BlockNr), string2Long(part.ZeilenIndex), feld.Sort,
                    feld.Zeile, feld.FeldNr, static_cast<std::uint32_t>(text.Sort));
}

FeldVordruckNameMap vordruckNamenOf(std::span<const EstNdsDatenteil> parts) {
  FeldVordruckNameMap vordruckNamen;
  for (const EstNdsDatenteil& part : parts) vordruckNamen[part.Feldkennung] = part.VordruckName;
  return vordruckNamen;
}

/// The forms on which the fields stand, by sort id.
std::map<short, Formular> formsOf(const FeldJahrMap<Feld>& felder, const std::string& jahr) {
  std::map<short, Formular> forms;
  for (const auto& [key, feld] : felder) forms.try_emplace(feld.VordruckSortId);
  for (auto& [sortId, formular] : forms) {
    formular = getMasterDataService()->getFormularByJahrAndSortId(jahr, sortId);
  }
  return forms;
}

}  // namespace

bool orderPrintFeldForPrint::operator()(PrintFeld a, PrintFeld b) {
  return sortKey({a.Datenteil, a.Feld, a.Feldtext, a.Formular}) <
         sortKey({b.Datenteil, b.Feld, b.Feldtext, b.Formular});
}

std::vector<PrintFeld> PrintDataServiceImpl::getAllPrintableFelder(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kPrintServiceLog.method("getAllPrintableFields");
  std::vector marks{_EINGEFUEGT_DURCH_NORMAL_KZ, _EINGEFUEGT_DURCH_PLAUSI_KZ};
  return getPrintFelderByEingefuegtKZs(steuerSchluessel, jahr, marks);
}

std::vector<PrintFeld> PrintDataServiceImpl::getAllSonderbehandlungsFelder(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kPrintServiceLog.method("getAllSonderbehandlungsFields");
  std::vector marks{_EINGEFUEGT_DURCH_EXTERN_KZ, _EINGEFUEGT_DURCH_SONDER_KZ};
  return getPrintFelderByEingefuegtKZs(steuerSchluessel, jahr, marks);
}

std::vector<PrintFeld> PrintDataServiceImpl::getPrintFelderByEingefuegtKZs(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    std::vector<char>& eingefuegtKZs) {
  const auto scope = kPrintServiceLog.method("getPrintFieldsByEingefuegtKZs");
  const EstNdsVorsatzKey returnKey(steuerSchluessel, jahr);
  EstNdsDataService* records = getEstNdsDataService();
  const EstNdsVorsatz vorsatz = records->getEstNdsVorsatzByKey(returnKey);
  const auto parts = records->viewEstNdsDatenteile(returnKey);

  MasterDataService* master = getMasterDataService();
  auto vordruckNamen = vordruckNamenOf(parts);
  auto felder = master->getFelderByJahrFeldAndVordruckNameList(jahr, vordruckNamen);
  vordruckNamen = removeNoneExistingFelder(vordruckNamen, felder, jahr);
  const auto texts = master->getFeldtexteByJahrFeldAndVordruckNameList(jahr, vordruckNamen);
  const auto kennzahlen = markedKennzahlen(jahr, vordruckNamen, eingefuegtKZs);
  const auto forms = formsOf(felder, jahr);

  const Feldtext noText;
  std::vector<Joined> joined;
  for (const EstNdsDatenteil& part : parts) {
    const FeldJahrKey key(jahr, part.Feldkennung);
    if (!kennzahlen.contains(key)) continue;
    const Feld& feld = felder.at(key);  // Key figures were fetched for these fields only.
    const auto text = texts.find(key);
    joined.push_back(
        {part, feld, text == texts.end() ? noText : text->second, forms.at(feld.VordruckSortId)});
  }
  tamo::sortByKey(joined, sortKey);

  std::vector<PrintFeld> result;
  result.reserve(joined.size());
  for (const auto& [part, feld, text, formular] : joined) {
    result.emplace_back(vorsatz, part, feld, text, formular);
  }
  return result;
}

FeldVordruckNameMap PrintDataServiceImpl::extractFelderFromEstNds(
    std::vector<EstNdsDatenteil>& datenteile) {
  return vordruckNamenOf(datenteile);
}

FeldVordruckNameMap PrintDataServiceImpl::removeNoneExistingFelder(
    FeldVordruckNameMap& vordruckNamen, FeldJahrMap<Feld>& felder, const std::string& jahr) {
  FeldVordruckNameMap existing = vordruckNamen;
  std::erase_if(existing, [&](const auto& entry) { return !felder.contains({jahr, entry.first}); });
  return existing;
}

std::set<long> PrintDataServiceImpl::extractFelderOhneVordruckFromFelderMitVordruck(
    FeldVordruckNameMap& vordruckNamen) {
  const auto scope = kPrintServiceLog.method("extractFelderOhneVordruckFromFelderMitVordruck");
  std::set<long> numbers;
  for (const auto& [feldkennung, vordruckName] : vordruckNamen) {
    if (const auto number = tamoutil::parseWhole(feldkennung)) numbers.insert(*number);
  }
  return numbers;
}

FeldJahrMap<std::vector<Kennzahl>> PrintDataServiceImpl::markedKennzahlen(
    const std::string& jahr, FeldVordruckNameMap& vordruckNamen, std::vector<char>& eingefuegtKZs) {
  std::set<long> numbers = extractFelderOhneVordruckFromFelderMitVordruck(vordruckNamen);
  return getMasterDataService()->getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(
      jahr, "00001", numbers, eingefuegtKZs);
}
