/*
 * Answers whether a return holds certain data parts, whether its lines or form copies run in
 * sequence, and how many there are. The methods fetch views or index sets from
 * `EstNdsDatenteilTabelle`. Questions about a form then filter the parts by the form's field list
 * from the master data, through `FieldList` and the two templates below; sequence questions go on
 * to `EstUtil::checkSequenceSet`.
 */
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "tamo/est/data/impl/EstNdsDataServiceImpl.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/EstUtil.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/MasterDataService.h"

using tamo::DatenteilSelection;
using tamo::kEstNdsLog;

namespace {

/// A field list of the catalogue.
class FieldList {
 public:
  // Each construction asks the master data service, so build one list per question, not one per
  // data part.
  FieldList(const std::string& jahr, const std::string& name)
      : numbers_(getMasterDataService()->getFelderByJahrAndVordruckIndex(jahr, name)) {
    // Both the bounds and the binary search in `contains` rely on ascending numbers. The check
    // spares a sort if the list already comes in order.
    if (!std::ranges::is_sorted(numbers_)) std::ranges::sort(numbers_);
  }

  /// The fields of a form lie close together, so the bounds alone turn most other parts away.
  bool contains(const EstNdsDatenteil& datenteil) const {
    const long number = datenteil.FeldkennungAsLong;
    // The test for empty comes first, because `front` and `back` need an element. With the list
    // 100012, 100013, 101800, the number 3000013 fails at the upper bound, while 100500 passes
    // both bounds and is turned away by the search.
    return !numbers_.empty() && number >= numbers_.front() && number <= numbers_.back() &&
           std::ranges::binary_search(numbers_, number);
  }
  // This overload lets the templates below run over a `DatenteilSelection` as well as over
  // records. The pointer must not be null.
  bool contains(const EstNdsDatenteil* datenteil) const { return contains(*datenteil); }

 private:
  std::vector<long> numbers_;
};

// `parts` holds data parts or pointers to them.

template <class Parts>
long countListed(const Parts& parts, const std::string& jahr,
                 const std::string& vordruckIndexName) {
  const auto scope = kEstNdsLog.method("internalCountVordruckEintraege");
  // Leaves before the field list is built, so a return without matching parts costs no catalogue
  // lookup.
  if (parts.empty()) return 0;
  const FieldList fields(jahr, vordruckIndexName);
  return static_cast<long>(
      std::ranges::count_if(parts, [&](const auto& d) { return fields.contains(d); }));
}

template <class Parts>
bool isAnyListed(const Parts& parts, const std::string& jahr,
                 const std::string& vordruckIndexName) {
  const auto scope = kEstNdsLog.method("internalCheckVordruckEintragExists");
  if (parts.empty()) return false;
  const FieldList fields(jahr, vordruckIndexName);
  // Stops at the first listed part. A field list without entries gives false.
  return std::ranges::any_of(parts, [&](const auto& d) { return fields.contains(d); });
}

}  // namespace

bool EstNdsDataServiceImpl::checkFeldExists(const SteuerSchluessel& steuerSchluessel,
                                            const std::string& jahr, const std::string& feldkennung,
                                            const std::string& zeilenIndex,
                                            const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("checkFeldExists");
  const EstNdsDatenteil* datenteil = getEstNdsDatenteilTabelle()->viewFirstByKey(
      {steuerSchluessel, jahr, feldkennung, zeilenIndex, lfdNrVordruck});
  // A part that is found but marked `isNull` counts as absent.
  return datenteil && !datenteil->isNull;
}

bool EstNdsDataServiceImpl::checkOneOfFelderExists(const SteuerSchluessel& steuerSchluessel,
                                                   const std::string& jahr,
                                                   std::vector<std::string>& feldkennungen) {
  const auto scope = kEstNdsLog.method("checkOneOfFelderExists");
  EstNdsDatenteilTabelle* datenteile = getEstNdsDatenteilTabelle();
  // Stops at the first code that the table knows; an empty list of codes gives false.
  return std::ranges::any_of(feldkennungen, [&](const std::string& feldkennung) {
    return datenteile->checkVorsatzFeldKeyExists({steuerSchluessel, jahr, feldkennung});
  });
}

// Looks at the whole return, over its lines and form copies. `vordruckIndexName` picks a field
// list of the catalogue and is not compared with the `VordruckName` of the parts.
bool EstNdsDataServiceImpl::checkVordruckEintragExists(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr,
                                                       const std::string& vordruckIndexName) {
  const auto scope = kEstNdsLog.method("checkVordruckEintragExists");
  const auto datenteile = getEstNdsDatenteilTabelle()->viewByVorsatzKey({steuerSchluessel, jahr});
  return isAnyListed(datenteile, jahr, vordruckIndexName);
}

bool EstNdsDataServiceImpl::checkVordruckLfdNrEintragExists(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& vordruckIndexName, const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("checkVordruckLfdNrEintragExists");
  // The table narrows the parts to one form copy before the field list is applied, since the list
  // itself knows nothing of copies.
  const DatenteilSelection selection = getEstNdsDatenteilTabelle()->viewByVorsatzKeyAndLfdNr(
      {steuerSchluessel, jahr}, lfdNrVordruck);
  return isAnyListed(selection, jahr, vordruckIndexName);
}

bool EstNdsDataServiceImpl::checkVordruckLfdNrZeilenEintragExists(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& vordruckIndexName, const std::string& lfdNrVordruck,
    const std::string& zeilenIndex) {
  const auto scope = kEstNdsLog.method("checkVordruckLfdNrZeilenEintragExists");
  // Narrowed by form copy and line, so a listed field on another line of the same copy does not
  // count.
  const DatenteilSelection selection = getEstNdsDatenteilTabelle()->viewByVorsatzKeyLfdNrAndZeile(
      {steuerSchluessel, jahr}, lfdNrVordruck, zeilenIndex);
  return isAnyListed(selection, jahr, vordruckIndexName);
}

bool EstNdsDataServiceImpl::checkZeilenSequenceByFelder(const EstNdsVorsatzKey& key,
                                                        std::vector<std::string>& feldkennungen,
                                                        const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("checkZeilenSequenceByFelder");
  // The lines found for the given fields are judged together as one set, not field by field.
  return EstUtil::checkSequenceSet(
      getEstNdsDatenteilTabelle()->findZeilenByFeldKeys(key, feldkennungen, lfdNrVordruck));
}

// Selects by the name of the form as the table knows it, not by a field list of the catalogue as
// the counting methods do.
bool EstNdsDataServiceImpl::checkLfdNrSequenceByVorsatzAndVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  const auto scope = kEstNdsLog.method("checkLfdNrSequenceByVorsatzAndVordruck");
  return EstUtil::checkSequenceSet(
      getEstNdsDatenteilTabelle()->findLfdNrnByVorsatzAndVordruck(key, vordruckName));
}

// Counts data parts, not lines: a copy with three listed fields on each of two lines gives 6.
long EstNdsDataServiceImpl::countVordruckEintraegePerLfdNr(const SteuerSchluessel& steuerSchluessel,
                                                           const std::string& jahr,
                                                           const std::string& lfdNrVordruck,
                                                           const std::string& vordruckIndexName) {
  const auto scope = kEstNdsLog.method("countVordruckEintraegePerLfdNr");
  const DatenteilSelection selection = getEstNdsDatenteilTabelle()->viewByVorsatzKeyAndLfdNr(
      {steuerSchluessel, jahr}, lfdNrVordruck);
  return countListed(selection, jahr, vordruckIndexName);
}

long EstNdsDataServiceImpl::countVordruckLfdNr(const SteuerSchluessel& steuerSchluessel,
                                               const std::string& jahr,
                                               const std::string& vordruckIndexName) {
  const auto scope = kEstNdsLog.method("countVordruckLfdNr");
  const auto datenteile = getEstNdsDatenteilTabelle()->viewByVorsatzKey({steuerSchluessel, jahr});
  // Nothing to count, so the catalogue is not asked.
  if (datenteile.empty()) return 0;
  const FieldList fields(jahr, vordruckIndexName);
  // The views refer to texts inside the data parts, which avoids a copy per part. They hold
  // because the set does not outlive this call and the loop leaves the parts unchanged.
  std::unordered_set<std::string_view> lfdNrs;
  for (const EstNdsDatenteil& datenteil : datenteile) {
    // Listed parts with the copies 1, 1 and 2 give a count of 2. Copies are told apart as texts,
    // so 1 and 01 would be two.
    if (fields.contains(datenteil)) lfdNrs.insert(datenteil.LfdNrVordruck);
  }
  return static_cast<long>(lfdNrs.size());
}

long EstNdsDataServiceImpl::countAnlageVLZeilenIndizes(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr,
                                                       const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("countAnlageVLZeilenIndizes");
  // No field list is applied here: the table method picks the lines itself.
  const auto lines = getEstNdsDatenteilTabelle()->findAnlageVLZeilenIndizesByVorsatzKeyAndLfdNr(
      {steuerSchluessel, jahr}, lfdNrVordruck);
  return static_cast<long>(lines.size());
}

long EstNdsDataServiceImpl::countZeilenByVorsatzFeldAndLfdNr(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
    const std::string& feldkennung, const std::string& lfdNrVordruck) {
  const auto scope = kEstNdsLog.method("countZeilenByVorsatzFeldAndLfdNr");
  const DatenteilSelection selection = getEstNdsDatenteilTabelle()->viewByVorsatzFeldAndLfdNr(
      {steuerSchluessel, jahr}, feldkennung, lfdNrVordruck);
  // Takes each selected part as one line, without comparing the line indexes.
  return static_cast<long>(selection.size());
}

// For parts that the caller already holds. `jahr` chooses the field list alone; the parts' own
// year is not looked at, so the caller passes parts of that year.
long EstNdsDataServiceImpl::internalCountVordruckEintraege(
    const std::vector<EstNdsDatenteil>& datenteile, const std::string& jahr,
    const std::string& vordruckIndexName) {
  return countListed(datenteile, jahr, vordruckIndexName);
}

// The counterpart for a yes or no: it ends at the first hit, so prefer it to a count compared with
// 0.
bool EstNdsDataServiceImpl::internalCheckVordruckEintragExists(
    const std::vector<EstNdsDatenteil>& datenteile, const std::string& jahr,
    const std::string& vordruckIndexName) {
  return isAnyListed(datenteile, jahr, vordruckIndexName);
}
