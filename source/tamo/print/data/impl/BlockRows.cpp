/*
 * Finds the block lines that a form copy needs in print. The stored data parts give the field
 * codes, the catalogue gives each field's block and key figures, and what remains is reduced to
 * distinct pairs of block and line and then sorted. The public comparator and the query share one
 * sort key, so both give the same order.
 */
#include <string_view>
#include <utility>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/SortByKey.h"
#include "tamo/print/data/PrintOrders.h"
#include "tamo/print/data/impl/PrintDataServiceImpl.h"
#include "tamo/print/data/impl/PrintLog.h"
#include "tamoutil/Numbers.h"

namespace {

// Block "10" sorts before "9" as text, but line "9" before "10" as a number. The key views the
// row's own text, so the row must outlive it.
auto sortKey(const PrintBlockZeile& row) {
  return std::pair(std::string_view(row.BlockNr), tamoutil::string2Long(row.ZeilenIndex));
}

}  // namespace

bool orderPrintBlockZeileForPrint::operator()(PrintBlockZeile a, PrintBlockZeile b) {
  return sortKey(a) < sortKey(b);
}

std::vector<PrintBlockZeile> PrintDataServiceImpl::getBlockZeilenOfFormular(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& vordruckName, const std::string& lfdNrVordruck) {
  const auto scope = tamo::kPrintServiceLog.method(
      "getBlockZeilenOfFormular", "(SteuerSchluessel=", [&] { return steuerSchluessel.toString(); },
      ", Jahr=", jahr, ", VordruckName=", vordruckName, ", LfdNrVordruck=", lfdNrVordruck);
  MasterDataService* master = getMasterDataService();
  const Formular formular = master->getFormularByJahrAndVordruckName(jahr, vordruckName);
  const auto parts = getEstNdsDataService()->viewEstNdsDatenteileOfVordruck(
      {steuerSchluessel, jahr}, vordruckName, lfdNrVordruck);

  tamo::FeldVordruckNameMap vordruckNamen;
  // A code that occurs in several parts, say on several lines, is asked for once.
  for (const EstNdsDatenteil* part : parts) vordruckNamen[part->Feldkennung] = part->VordruckName;
  const auto felder = master->getFelderByJahrFeldAndVordruckNameList(jahr, vordruckNamen);
  std::vector marks{_EINGEFUEGT_DURCH_NORMAL_KZ, _EINGEFUEGT_DURCH_PLAUSI_KZ};
  const auto kennzahlen = markedKennzahlen(jahr, vordruckNamen, marks);

  // Stands in for a field that the catalogue does not place, which gives its row an empty block
  // number. It lives outside the loop because `seen` keeps views of its text.
  const Feld noFeld;
  std::vector<PrintBlockZeile> rows;
  // The views point into `felder`, `noFeld` and the data parts, not into `rows`, whose texts may
  // move as the vector grows.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const EstNdsDatenteil* part : parts) {
    const FeldJahrKey key(jahr, part->Feldkennung);
    // Drops the parts whose field has no key figure with one of the two marks.
    if (!kennzahlen.contains(key)) continue;
    const auto found = felder.find(key);
    const Feld& feld = found == felder.end() ? noFeld : found->second;
    // Parts in block "3" on lines "1", "1" and "2" give two rows. The texts must match exactly, so
    // "1" and "01" would be two lines.
    if (!seen.insert({feld.BlockNr, part->ZeilenIndex}).second) continue;
    rows.emplace_back(steuerSchluessel, jahr, part->VordruckName, feld.BlockNr, part->ZeilenIndex,
                      formular.SortId);
  }
  tamo::sortByKey(rows, sortKey);
  return rows;
}
