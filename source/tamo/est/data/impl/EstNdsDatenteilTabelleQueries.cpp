/*
 * Answers the table's queries: each one gets the parts of a return through `stored`, or walks all
 * returns, and narrows them by a position index or by a scan. The view functions do the selecting
 * and give pointers into the stored vectors. A find function with a view of the same name copies
 * what that view gives, so both share one filter and one order. An absent return counts as an
 * empty set of parts, so no query needs a case of its own for it.
 */
#include <map>
#include <string_view>

#include "tamo/est/data/impl/DatenteilOrders.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"
#include "tamo/est/data/impl/RecordStoreLogs.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamoutil/Numbers.h"

using tamo::copiesOf;
using tamo::DatenteilSelection;
using tamo::IndexedDatenteile;
using tamo::kDatenteilLog;
using tamo::Position;

namespace {

// Both ends belong to the range: 202313 still counts, 202314 does not. Only the field number is
// tested, not the form name.
constexpr long kFirstAnlageVLFeld = 202305;
constexpr long kLastAnlageVLFeld = 202313;

// Gives null for a position past the end, so a number that comes from a caller needs no test
// beforehand. The pointer leads into the stored vector and not to a copy.
const EstNdsDatenteil* at(const IndexedDatenteile& stored, Position position) {
  const auto scope = kDatenteilLog.method("findByInternalIndex");
  return position < stored.datenteile.size() ? &stored.datenteile[position] : nullptr;
}

EstNdsDatenteil copyOrNull(const EstNdsDatenteil* datenteil) {
  return datenteil ? *datenteil : EstNdsDatenteil();
}

// 0 stands for "no number" here, so a text that really says 0 is dropped too. Repeated numbers
// fall together in the set.
void insertUnlessZero(std::set<long>& numbers, std::string_view text) {
  if (const long number = tamoutil::string2Long(text); number != 0) numbers.insert(number);
}

/// The sort id is widened with its sign.
std::uint32_t sortNrOfVordruck(const EstNdsDatenteil& datenteil) {
  // The year goes into the lookup, so the same form name can have another sort number in another
  // year.
  const Formular formular = getMasterDataService()->getFormularByJahrAndVordruckName(
      datenteil.Jahr, datenteil.VordruckName);
  // Only the low 16 bits of the id count, read as a signed number. If all of them are set, they
  // mean -1, and the result is 4294967295, not 65535.
  return formular.isNull ? 0
                         : static_cast<std::uint32_t>(static_cast<std::int16_t>(formular.SortId));
}

}  // namespace

bool EstNdsDatenteilTabelle::contains(const EstNdsDatenteilKey& key) {
  const auto scope = kDatenteilLog.method("findByKey");
  // Asks the index and not the parts: once the key index of a return is emptied, the answer is
  // false although its parts are still stored.
  return stored(key).keyIndex.first(tamo::subKeyOf(key)).has_value();
}

bool EstNdsDatenteilTabelle::checkVorsatzFeldKeyExists(const EstNdsVorsatzFeldKey& key) {
  const auto scope = kDatenteilLog.method("checkVorsatzFeldKeyExists");
  // The field code alone is looked up, so a part on any form copy or line of the return will do.
  return stored(key).vorsatzFeldKeyIndex.first({key.getFeldkennung()}).has_value();
}

std::vector<EstNdsDatenteilKey> EstNdsDatenteilTabelle::findDoublesByVorsatzKey(
    const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("findDoublesByVorsatzKey");
  const IndexedDatenteile& parts = stored(key);
  std::vector<EstNdsDatenteilKey> doubles;
  // This index is filed under the same sub keys as `keyIndex` but is separate from it, so the
  // answer does not depend on the key index being filled. Three parts with one key yield one
  // position and thus one entry.
  for (const Position position : parts.vorsatzDatenteilSubKeyIndex.firstOfRepeated()) {
    // The pointer is used without a null test, which relies on every filed position lying inside
    // `datenteile`.
    doubles.push_back(at(parts, position)->getKey());
  }
  return doubles;
}

std::set<long> EstNdsDatenteilTabelle::findFeldkennungenByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("findFeldkennungenByVorsatzKey");
  std::set<long> numbers;
  // Unlike the queries for copies and lines, this one keeps a field number of 0.
  for (const EstNdsDatenteil& d : stored(key).datenteile) numbers.insert(d.FeldkennungAsLong);
  return numbers;
}

std::unordered_map<std::string, std::string, StringKey>
EstNdsDatenteilTabelle::findAnlageVLZeilenIndizesByVorsatzKeyAndLfdNr(
    const EstNdsVorsatzKey& key, const std::string& lfdNrVordruck) {
  const auto scope = kDatenteilLog.method("findAnlageVLZeilenIndizesByVorsatzKeyAndLfdNr");
  std::unordered_map<std::string, std::string, StringKey> lines;
  for (const EstNdsDatenteil& d : stored(key).datenteile) {
    if (d.FeldkennungAsLong >= kFirstAnlageVLFeld && d.FeldkennungAsLong <= kLastAnlageVLFeld &&
        d.LfdNrVordruck == lfdNrVordruck) {
      // Assignment lets a later part replace an earlier one: if fields 202305 and then 202307 are
      // stored for the same line, the code of 202307 remains.
      lines[d.ZeilenIndex] = d.Feldkennung;
    }
  }
  return lines;
}

std::set<long> EstNdsDatenteilTabelle::findLfdNrnByVorsatzAndVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  const auto scope = kDatenteilLog.method("findLfdNrnByVorsatzAndVordruck");
  std::set<long> numbers;
  for (const EstNdsDatenteil& d : stored(key).datenteile) {
    if (d.VordruckName == vordruckName) insertUnlessZero(numbers, d.LfdNrVordruck);
  }
  return numbers;
}

std::set<long> EstNdsDatenteilTabelle::findZeilenByFeldKeys(const EstNdsVorsatzKey& key,
                                                            std::vector<std::string>& feldkennungen,
                                                            const std::string& lfdNrVordruck) {
  const auto scope = kDatenteilLog.method("findZeilenByFeldKeys");
  const IndexedDatenteile& parts = stored(key);
  std::set<long> numbers;
  for (const std::string& feldkennung : feldkennungen) {
    parts.feldKeyIndex.forEach({feldkennung, lfdNrVordruck}, [&](Position position) {
      insertUnlessZero(numbers, parts.datenteile[position].ZeilenIndex);
    });
  }
  return numbers;
}

EstNdsDatenteil EstNdsDatenteilTabelle::findByInternalIndex(const EstNdsVorsatzKey& key,
                                                            unsigned int position) {
  // The position counts from 0 within this one return, not across the table.
  return copyOrNull(at(stored(key), position));
}

EstNdsDatenteil EstNdsDatenteilTabelle::findFirstByKey(const EstNdsDatenteilKey& key) {
  return copyOrNull(viewFirstByKey(key));
}

const EstNdsDatenteil* EstNdsDatenteilTabelle::viewFirstByKey(const EstNdsDatenteilKey& key) {
  const auto scope = kDatenteilLog.method("findFirstByKey");
  const IndexedDatenteile& parts = stored(key);
  const auto position = parts.keyIndex.first(tamo::subKeyOf(key));
  // The test asks whether there is a position at all, not whether it differs from 0, so the
  // return's first part is found as well.
  return position ? at(parts, *position) : nullptr;
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByKey(const EstNdsDatenteilKey& key) {
  const auto scope = kDatenteilLog.method("findByKey");
  const IndexedDatenteile& parts = stored(key);
  DatenteilSelection selection;
  // Visits every part filed under the key, so doublets are all returned, where `findFirstByKey`
  // stops at one.
  parts.keyIndex.forEach(tamo::subKeyOf(key),
                         [&](Position position) { selection.push_back(at(parts, position)); });
  return copiesOf(selection);
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzKey(const EstNdsVorsatzKey& key) {
  const auto datenteile = viewByVorsatzKey(key);
  return {datenteile.begin(), datenteile.end()};
}

std::span<const EstNdsDatenteil> EstNdsDatenteilTabelle::viewByVorsatzKey(
    const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("findByVorsatzKey");
  // For an absent return the span covers the empty vector of `none_`, a member that lives as long
  // as the table, so it never refers to a temporary.
  return stored(key).datenteile;
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVordruckKey(
    const EstNdsVordruckKey& key) {
  return copiesOf(viewByVordruckKey(key));
}

DatenteilSelection EstNdsDatenteilTabelle::viewByVordruckKey(const EstNdsVordruckKey& key) {
  const auto scope = kDatenteilLog.method("findByVordruckKey");
  const IndexedDatenteile& parts = stored(key);
  // The texts must stand in the order in which `fileByVordruck` files them, name before copy
  // number. Swapped, they would still compile but miss the parts.
  return parts.select(parts.vordruckKeyIndex, {key.getVordruckName(), key.getLfdNrVordruck()});
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzFeldAndLfdNr(
    const EstNdsVorsatzKey& key, const std::string& feldkennung, const std::string& lfdNrVordruck) {
  return copiesOf(viewByVorsatzFeldAndLfdNr(key, feldkennung, lfdNrVordruck));
}

DatenteilSelection EstNdsDatenteilTabelle::viewByVorsatzFeldAndLfdNr(
    const EstNdsVorsatzKey& key, const std::string& feldkennung, const std::string& lfdNrVordruck) {
  const auto scope = kDatenteilLog.method("findByVorsatzFeldAndLfdNr");
  return stored(key).selectByFeldAndLfdNr(feldkennung, lfdNrVordruck);
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzKeyAndLfdNr(
    const EstNdsVorsatzKey& key, const std::string& lfdNrVordruck) {
  return copiesOf(viewByVorsatzKeyAndLfdNr(key, lfdNrVordruck));
}

DatenteilSelection EstNdsDatenteilTabelle::viewByVorsatzKeyAndLfdNr(
    const EstNdsVorsatzKey& key, const std::string& lfdNrVordruck) {
  const auto scope = kDatenteilLog.method("findByVorsatzKeyAndLfdNr");
  // No index is kept by copy number alone, hence the scan. Parts of different forms come together
  // if their copy numbers are equal as texts.
  return tamo::selectIf(stored(key).datenteile,
                        [&](const EstNdsDatenteil& d) { return d.LfdNrVordruck == lfdNrVordruck; });
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzKeyLfdNrAndZeile(
    const EstNdsVorsatzKey& key, const std::string& lfdNrVordruck, const std::string& zeilenIndex) {
  return copiesOf(viewByVorsatzKeyLfdNrAndZeile(key, lfdNrVordruck, zeilenIndex));
}

DatenteilSelection EstNdsDatenteilTabelle::viewByVorsatzKeyLfdNrAndZeile(
    const EstNdsVorsatzKey& key, const std::string& lfdNrVordruck, const std::string& zeilenIndex) {
  const auto scope = kDatenteilLog.method("findByVorsatzKeyLfdNrAndZeile");
  DatenteilSelection selection = viewByVorsatzKeyAndLfdNr(key, lfdNrVordruck);
  // Removes pointers from the selection only; the stored parts stay, and the remaining ones keep
  // their order.
  std::erase_if(selection, [&](const EstNdsDatenteil* d) { return d->ZeilenIndex != zeilenIndex; });
  return selection;
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzKeyAndVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  return copiesOf(viewByVorsatzKeyAndVordruck(key, vordruckName));
}

DatenteilSelection EstNdsDatenteilTabelle::viewByVorsatzKeyAndVordruck(
    const EstNdsVorsatzKey& key, const std::string& vordruckName) {
  const auto scope = kDatenteilLog.method("findByVorsatzKeyAndVordruck");
  DatenteilSelection selection =
      tamo::selectIf(stored(key).datenteile,
                     [&](const EstNdsDatenteil& d) { return d.VordruckName == vordruckName; });
  // Sorts the pointers and not the stored vector, whose order must stand because the indexes refer
  // to positions in it.
  tamo::sortByKennzahl(selection);
  return selection;
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findAll() { return copiesOf(viewAll()); }

DatenteilSelection EstNdsDatenteilTabelle::viewAll() {
  const auto scope = kDatenteilLog.method("findAll");
  DatenteilSelection selection;
  // Parts are gathered return by return, in stored order within each. The sort below makes the
  // result independent of the order in which the map gives the returns.
  for (const auto& [key, parts] : datenteileByVorsatz_) {
    for (const EstNdsDatenteil& datenteil : parts.datenteile) selection.push_back(&datenteil);
  }
  tamo::sortByKeyTexts(selection);
  return selection;
}

std::vector<EstNdsDatenteil> EstNdsDatenteilTabelle::findByVorsatzKeyOrderByVordruckSortNr(
    const EstNdsVorsatzKey& key) {
  const auto scope = kDatenteilLog.method("findByVorsatzKeyOrderByVordruckSortNr");
  // A true copy, because the sort numbers are written into the parts below and must not reach the
  // stored ones.
  std::vector<EstNdsDatenteil> datenteile = stored(key).datenteile;
  std::map<std::string, std::uint32_t> sortNrByName;
  for (EstNdsDatenteil& datenteil : datenteile) {
    // Asks the catalogue once for each form name: 300 parts on 4 forms cost 4 lookups. The name is
    // enough as a key because all parts here belong to one return and so to one year.
    const auto [entry, isNew] = sortNrByName.try_emplace(datenteil.VordruckName);
    if (isNew) entry->second = sortNrOfVordruck(datenteil);
    datenteil.VordruckSortNr = entry->second;
  }
  tamo::sortByVordruckSortNr(datenteile);
  return datenteile;
}
