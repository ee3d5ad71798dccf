/*
 * Builds the printable fields of a stored return by joining its data parts with the field, text
 * and form from the master data. The public queries differ in the marks they pass to
 * joinMarkedFelder, which keeps a part only if its field has a key figure with a wanted mark. The
 * view functions hand out the sorted join itself, and the get functions turn its rows into
 * PrintFeld objects. The same sort key serves the join and the public comparator, so both give one
 * order.
 */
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
using tamo::PrintFeldJoin;
using tamoutil::string2Long;

namespace {

auto sortKey(const PrintFeldJoin::Row& row) {
  const auto& [part, feld, text, formular] = row;
  return std::tuple(formular.Jahr, formular.SortId, string2Long(part.LfdNrVordruck),
                    std::string_view(feld.BlockNr), string2Long(part.ZeilenIndex), feld.Sort,
                    feld.Zeile, feld.FeldNr, static_cast<std::uint32_t>(text.Sort));
}

// Parts that repeat a field on other lines or form copies collapse into one entry, so the master
// data queries see a field once.
FeldVordruckNameMap vordruckNamenOf(std::span<const EstNdsDatenteil> parts) {
  FeldVordruckNameMap vordruckNamen;
  for (const EstNdsDatenteil& part : parts) vordruckNamen[part.Feldkennung] = part.VordruckName;
  return vordruckNamen;
}

// Erases in place and looks only at year and field code; the form name of an entry plays no part.
void keepExisting(FeldVordruckNameMap& vordruckNamen, const FeldJahrMap<Feld>& felder,
                  const std::string& jahr) {
  std::erase_if(vordruckNamen, [&](const auto& entry) {
    return !felder.contains({jahr, entry.first});
  });
}

/// The forms on which the fields stand, by sort id.
std::map<short, Formular> formsOf(const FeldJahrMap<Feld>& felder, const std::string& jahr) {
  std::map<short, Formular> forms;
  // The first loop only collects the distinct sort ids, so the second asks for a form once: 200
  // fields on 3 forms cost 3 lookups, not 200.
  for (const auto& [key, feld] : felder) forms.try_emplace(feld.VordruckSortId);
  for (auto& [sortId, formular] : forms) {
    formular = getMasterDataService()->getFormularByJahrAndSortId(jahr, sortId);
  }
  return forms;
}

// Keeps the order of the rows and gives each copy the one header of the join.
std::vector<PrintFeld> copiesOf(const PrintFeldJoin& join) {
  std::vector<PrintFeld> copies;
  copies.reserve(join.rows.size());
  for (const auto& [part, feld, text, formular] : join.rows) {
    copies.emplace_back(join.vorsatz, part, feld, text, formular);
  }
  return copies;
}

}  // namespace

// Both rows are temporaries that live until the comparison is done, so the views inside the two
// keys stay valid for it.
bool orderPrintFeldForPrint::operator()(PrintFeld a, PrintFeld b) {
  return sortKey({a.Datenteil, a.Feld, a.Feldtext, a.Formular}) <
         sortKey({b.Datenteil, b.Feld, b.Feldtext, b.Formular});
}

std::vector<PrintFeld> PrintDataServiceImpl::getAllPrintableFelder(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  return copiesOf(viewAllPrintableFelder(steuerSchluessel, jahr));
}

PrintFeldJoin PrintDataServiceImpl::viewAllPrintableFelder(const SteuerSchluessel& steuerSchluessel,
                                                           const std::string& jahr) {
  const auto scope = kPrintServiceLog.method("getAllPrintableFields");
  // A named vector is needed because joinMarkedFelder takes the marks by non-const reference.
  std::vector marks{_EINGEFUEGT_DURCH_NORMAL_KZ, _EINGEFUEGT_DURCH_PLAUSI_KZ};
  return joinMarkedFelder(steuerSchluessel, jahr, marks);
}

std::vector<PrintFeld> PrintDataServiceImpl::getAllSonderbehandlungsFelder(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  return copiesOf(viewAllSonderbehandlungsFelder(steuerSchluessel, jahr));
}

PrintFeldJoin PrintDataServiceImpl::viewAllSonderbehandlungsFelder(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kPrintServiceLog.method("getAllSonderbehandlungsFields");
  // These are the two marks that viewAllPrintableFelder leaves out. A field can still appear in
  // both queries: one key figure marked ' ' and another marked 'S' are enough.
  std::vector marks{_EINGEFUEGT_DURCH_EXTERN_KZ, _EINGEFUEGT_DURCH_SONDER_KZ};
  return joinMarkedFelder(steuerSchluessel, jahr, marks);
}

std::vector<PrintFeld> PrintDataServiceImpl::getPrintFelderByEingefuegtKZs(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    std::vector<char>& eingefuegtKZs) {
  return copiesOf(joinMarkedFelder(steuerSchluessel, jahr, eingefuegtKZs));
}

// Narrows step by step: the parts give the field codes, the codes give the fields, and the fields
// that exist decide which texts and key figures are fetched. The maps are filled before the rows,
// because the rows are put together from their entries.
PrintFeldJoin PrintDataServiceImpl::joinMarkedFelder(const SteuerSchluessel& steuerSchluessel,
                                                     const std::string& jahr,
                                                     std::vector<char>& eingefuegtKZs) {
  const auto scope = kPrintServiceLog.method("getPrintFieldsByEingefuegtKZs");
  const EstNdsVorsatzKey returnKey(steuerSchluessel, jahr);
  EstNdsDataService* records = getEstNdsDataService();
  PrintFeldJoin join;
  join.vorsatz = records->getEstNdsVorsatzByKey(returnKey);
  const auto parts = records->viewEstNdsDatenteile(returnKey);

  MasterDataService* master = getMasterDataService();
  auto vordruckNamen = vordruckNamenOf(parts);
  join.felder = master->getFelderByJahrFeldAndVordruckNameList(jahr, vordruckNamen);
  // Must run before the text and key figure queries, which work on the reduced map. Without it,
  // key figures could come back for a field that join.felder lacks, and the at() below would
  // throw.
  keepExisting(vordruckNamen, join.felder, jahr);
  join.texts = master->getFeldtexteByJahrFeldAndVordruckNameList(jahr, vordruckNamen);
  const auto kennzahlen = markedKennzahlen(jahr, vordruckNamen, eingefuegtKZs);
  // Covers the fields without a wanted mark too, so the lookup by sort id in the loop finds an
  // entry for any field of the join.
  join.forms = formsOf(join.felder, jahr);

  // Runs over the parts, not the fields: a field entered on three lines gives three rows that
  // share field, text and form.
  for (const EstNdsDatenteil& part : parts) {
    const FeldJahrKey key(jahr, part.Feldkennung);
    if (!kennzahlen.contains(key)) continue;
    const Feld& feld = join.felder.at(key);  // Key figures were fetched for these fields only.
    const Feldtext& text = join.texts[key];  // The null text, if the field has none.
    join.rows.push_back({part, feld, text, join.forms.at(feld.VordruckSortId)});
  }
  tamo::sortByKey(join.rows, sortKey);
  return join;
}

FeldVordruckNameMap PrintDataServiceImpl::extractFelderFromEstNds(
    std::vector<EstNdsDatenteil>& datenteile) {
  return vordruckNamenOf(datenteile);
}

FeldVordruckNameMap PrintDataServiceImpl::removeNoneExistingFelder(
    FeldVordruckNameMap& vordruckNamen, FeldJahrMap<Feld>& felder, const std::string& jahr) {
  // Works on a copy because keepExisting erases in place and the caller's map must stay as it was.
  FeldVordruckNameMap existing = vordruckNamen;
  keepExisting(existing, felder, jahr);
  return existing;
}

std::set<long> PrintDataServiceImpl::extractFelderOhneVordruckFromFelderMitVordruck(
    FeldVordruckNameMap& vordruckNamen) {
  const auto scope = kPrintServiceLog.method("extractFelderOhneVordruckFromFelderMitVordruck");
  std::set<long> numbers;
  for (const auto& [feldkennung, vordruckName] : vordruckNamen) {
    // A code that does not parse as a number is skipped without an error. Its key figures are then
    // not asked for, so joinMarkedFelder makes no row for it.
    if (const auto number = tamoutil::parseWhole(feldkennung)) numbers.insert(*number);
  }
  return numbers;
}

FeldJahrMap<std::vector<Kennzahl>> PrintDataServiceImpl::markedKennzahlen(
    const std::string& jahr, FeldVordruckNameMap& vordruckNamen, std::vector<char>& eingefuegtKZs) {
  std::set<long> numbers = extractFelderOhneVordruckFromFelderMitVordruck(vordruckNamen);
  // The copy number is fixed, and the result is keyed by year and field alone. A part on the third
  // copy is therefore kept or dropped by the key figures of copy 00001.
  return getMasterDataService()->getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(
      jahr, "00001", numbers, eingefuegtKZs);
}
