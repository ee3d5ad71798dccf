/*
 * Answers questions about the fields of a year from the year's index, which offers named field
 * lists and records sorted by field code, and from a separate container of code descriptions.
 * Lists are found by comparing names one after the other, records and descriptions by binary
 * search. The map that `findVordruckSortIdByFeldkennung` returns has the shape that
 * `findByJahrFeldAndVordruckSortIdList` takes, which then keeps the fields whose record agrees
 * with the form in the map.
 */
#include "tamo/master/data/impl/FeldTabelle.h"

#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/FeldData.h"
#include "tamo/master/data/impl/Lookup.h"
#include "tamoutil/Numbers.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.FeldTabelle");

const t_feld_jahr_index& indexOf(JahrEnum jahr) {
  return FeldData::getIndexContainer()->list[jahr];
}

// Handed to `selectByFeldAndForm`, which has already set year, field code and form when it calls
// this.
void fillFeld(Feld& feld, const t_feld& record) {
  feld.BlockNr = tamo::readSlot(record.blockNr);
  feld.Zeile = record.zeile;
  feld.FeldNr = record.feld;
  feld.Sonderzeile = tamo::readSlot(record.sonderzeile);
  feld.VpeDfId = record.vpeDfId;
  feld.Sort = record.sort;
}

}  // namespace

FeldTabelle::FeldTabelle() { kLog.construction("FeldTabelle()"); }

FeldTabelle::~FeldTabelle() { kLog.destruction("FeldTabelle()"); }

std::vector<long> FeldTabelle::findFelderByJahrAndVordruckIndex(JahrEnum jahr,
                                                                const std::string& vordruckIndex) {
  const auto scope = kLog.method("findFelderByJahrAndVordruckIndex");
  // The name is compared as a C text: whatever follows a NUL in it does not count.
  const auto records =
      tamo::entriesOfList(indexOf(jahr).lists(), &t_feld_vordruck_index::vordruckIndexName,
                          tamo::untilNul(vordruckIndex));
  std::vector<long> felder;
  felder.reserve(records.size());
  for (const t_feld* record : records) felder.push_back(record->feldkennung);
  return felder;
}

std::unordered_map<long, short> FeldTabelle::findVordruckSortIdByFeldkennung(
    JahrEnum jahr, std::set<long> feldkennungSet) {
  const auto scope = kLog.method("findVordruckSortIdByFeldkennung");
  const auto records = indexOf(jahr).felder();
  std::unordered_map<long, short> sortIds;
  sortIds.reserve(feldkennungSet.size());
  for (const long feldkennung : feldkennungSet) {
    // A code without a record is skipped, so the result can be smaller than the set; callers must
    // not expect an entry for each code.
    if (const t_feld* record = tamo::findSorted(records, &t_feld::feldkennung, feldkennung)) {
      sortIds.emplace(feldkennung, static_cast<short>(record->vordruckSortId));
    }
  }
  return sortIds;
}

tamo::FeldJahrMap<Feld> FeldTabelle::findByJahrFeldAndVordruckSortIdList(
    JahrEnum jahr, std::unordered_map<long, short>& feldSortIds) {
  return tamo::selectByFeldAndForm(indexOf(jahr).felder(), jahr, feldSortIds, fillFeld);
}

std::string FeldTabelle::findFeldTextByFeldkennung(const std::string& feldkennung) {
  const auto scope = kLog.method("findFeldTextByFeldkennung");
  const auto number = tamoutil::parseWhole(feldkennung);
  // Leaves before the search, since there is no number to compare with the sorted codes.
  if (!number) return {};
  const t_feldkennung* record = tamo::findSorted(
      tamo::entries(*FeldData::getFeldkennungContainer()), &t_feldkennung::feldkennung, *number);
  return record ? record->beschreibung : "";
}
