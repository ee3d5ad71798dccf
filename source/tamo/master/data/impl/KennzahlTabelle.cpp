/*
 * Finds key figures in steps: year and copy number select a list of rows, a binary search finds
 * the first row of the field, and a walk over the following rows collects those whose insertion
 * mark is accepted. `FormCopy` keeps the list from the first step, so the query for many fields
 * selects it only once. The public queries differ in the test on the mark that they pass in; a
 * line index is filtered afterwards, on the converted rows.
 */
#include "tamo/master/data/impl/KennzahlTabelle.h"

#include <algorithm>
#include <span>
#include <utility>

#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/catalogue/KennzahlData.h"
#include "tamo/master/data/impl/Lookup.h"
#include "tamoutil/Numbers.h"
#include "tamoutil/Text.h"

using tamo::readSlot;

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.KennzahlTabelle");

using Records = std::span<const t_kennzahl* const>;

// An unknown copy number gives an empty span, in which the later search for a field simply finds
// nothing. If only copies 1 and 2 are stored, a request for 3 ends that way.
Records recordsOfCopy(JahrEnum jahr, const std::string& lfdNrVordruck) {
  const auto& year = *KennzahlData::getIndexContainer()->list[jahr].lfdNrVordruckIndex;
  const t_kennzahl_index* copy = tamo::findSorted(
      tamo::entries(year), &t_kennzahl_index::lfdNrVordruck, tamoutil::string2Long(lfdNrVordruck));
  return copy ? tamo::entries(*copy) : Records();
}

// Wraps the single stored character in a view of length one, because it has no terminating NUL of
// its own.
std::string markOf(const t_kennzahl& record) { return tamoutil::toupper({&record.eingefKZ, 1}); }

Kennzahl toKennzahl(const t_kennzahl& record, JahrEnum jahr, const std::string& lfdNrVordruck) {
  Kennzahl kennzahl;
  kennzahl.Jahr = jahrNames[jahr];
  // Becomes the seven-digit text, so the stored number 100001 turns into `0100001`.
  kennzahl.Feldkennung = tamo::feldkennungText(record.feldkennung);
  kennzahl.zeilenindex = record.zeilenindex;
  // This is the caller's text as given, not the stored number written out again.
  kennzahl.LfdNrVordruck = lfdNrVordruck;
  kennzahl.Sachbereich = readSlot(record.sachbereich);
  kennzahl.UnterSachbereich = readSlot(record.untersachbereich);
  kennzahl.KennZahl = readSlot(record.kennzahl);
  kennzahl.Format = record.format;
  kennzahl.fuehrende0 = record.fuehrende0 == 1;
  kennzahl.sonderDruck = readSlot(record.sonderDruck);
  kennzahl.maxLaenge = readSlot(record.maxLaenge);
  kennzahl.eingefKZ = markOf(record);
  kennzahl.MZI = readSlot(record.MZI);
  kennzahl.vordruckEnum = record.vordruckEnum;
  return kennzahl;
}

/// The key figures of one form copy in one year.
class FormCopy {
 public:
  // Does the search for the copy up front; `rows` can then be called repeatedly at the cost of one
  // field search each.
  FormCopy(JahrEnum jahr, const std::string& lfdNrVordruck)
      : jahr_(jahr), lfdNrVordruck_(lfdNrVordruck), records_(recordsOfCopy(jahr, lfdNrVordruck)) {}

  /// The rows of a field whose insertion mark, in upper case, is accepted.
  template <class Accept>
  std::vector<Kennzahl> rows(long feldkennung, Accept accept) const {
    // The rows must ascend by field code. With the codes 100001, 100002, 100002 and 100003, a
    // request for 100002 starts at the second row and stops at the fourth. If the code is missing,
    // the search lands on a higher one or the end, and the loop does not run.
    std::vector<Kennzahl> found;
    auto row =
        std::ranges::lower_bound(records_, feldkennung, std::less<>(), &t_kennzahl::feldkennung);
    for (; row != records_.end() && (*row)->feldkennung == feldkennung; ++row) {
      if (accept(markOf(**row).front())) found.push_back(toKennzahl(**row, jahr_, lfdNrVordruck_));
    }
    return found;
  }

  template <class Accept>
  std::vector<Kennzahl> rows(const std::string& feldkennung, Accept accept) const {
    const auto number = tamoutil::parseWhole(feldkennung);
    return number ? rows(*number, accept) : std::vector<Kennzahl>();
  }

 private:
  JahrEnum jahr_;
  // Only a reference, so the text must outlive this object. The methods below keep to that by
  // using a `FormCopy` no longer than their own call.
  const std::string& lfdNrVordruck_;
  Records records_;
};

}  // namespace

KennzahlTabelle::KennzahlTabelle() { kLog.construction("KennzahlTabelle()"); }

KennzahlTabelle::~KennzahlTabelle() { kLog.destruction("KennzahlTabelle()"); }

std::vector<Kennzahl> KennzahlTabelle::findByJahrFeldLfdNrVordruckWithoutEingefuegtKZ(
    JahrEnum jahr, const std::string& lfdNrVordruck, const std::string& feldkennung) {
  const auto scope = kLog.method("findByJahrFeldLfdNrVordruckWithoutEingefuegtKZ");
  // Anything but `J` passes, a blank mark included. The mark arrives in upper case, so a stored
  // `j` is left out too.
  return FormCopy(jahr, lfdNrVordruck).rows(feldkennung, [](char mark) { return mark != 'J'; });
}

std::vector<Kennzahl> KennzahlTabelle::findAllByJahrFeldLfdNrVordruck(
    JahrEnum jahr, const std::string& lfdNrVordruck, const std::string& feldkennung) {
  const auto scope = kLog.method("findAllByJahrFeldLfdNrVordruck");
  return FormCopy(jahr, lfdNrVordruck).rows(feldkennung, [](char) { return true; });
}

std::vector<Kennzahl> KennzahlTabelle::findAllByJahrFeldLfdNrVordruck(
    const std::string& jahr, const std::string& lfdNrVordruck, const std::string& feldkennung) {
  return findAllByJahrFeldLfdNrVordruck(jahrStringToJahrEnum(jahr), lfdNrVordruck, feldkennung);
}

std::vector<Kennzahl> KennzahlTabelle::findByJahrFeldLfdNrVordruck(JahrEnum jahr,
                                                                   const std::string& lfdNrVordruck,
                                                                   const std::string& feldkennung,
                                                                   unsigned long zeilenindex) {
  const auto scope = kLog.method("findByJahrFeldLfdNrVordruck");
  std::vector<Kennzahl> rows = findAllByJahrFeldLfdNrVordruck(jahr, lfdNrVordruck, feldkennung);
  // Works on the full result for the field, so rows of any insertion mark can remain.
  std::erase_if(rows, [&](const Kennzahl& row) { return row.zeilenindex != zeilenindex; });
  return rows;
}

std::vector<Kennzahl> KennzahlTabelle::findByJahrFeldLfdNrVordruck(const std::string& jahr,
                                                                   const std::string& lfdNrVordruck,
                                                                   const std::string& feldkennung,
                                                                   unsigned long zeilenindex) {
  return findByJahrFeldLfdNrVordruck(jahrStringToJahrEnum(jahr), lfdNrVordruck, feldkennung,
                                     zeilenindex);
}

tamo::FeldJahrMap<std::vector<Kennzahl>>
KennzahlTabelle::findByJahrLfdNrVordruckFelderAndEingefuegtKZList(
    JahrEnum jahr, const std::string& lfdNrVordruck, std::set<long>& felder,
    std::vector<char>& eingefuegtKZList) {
  const auto scope = kLog.method("findByJahrLfdNrVordruckFelderAndEingefuegtKZList");
  // The row's mark is in upper case but the listed ones are compared as they are, so a `j` in the
  // list matches nothing.
  const auto isListed = [&](char mark) {
    return eingefuegtKZList.empty() ||
           std::ranges::find(eingefuegtKZList, mark) != eingefuegtKZList.end();
  };
  const FormCopy copy(jahr, lfdNrVordruck);
  tamo::FeldJahrMap<std::vector<Kennzahl>> kennzahlen;
  kennzahlen.reserve(felder.size());
  for (const long feldkennung : felder) {
    std::vector<Kennzahl> rows = copy.rows(feldkennung, isListed);
    // Keeps fields without a match out of the map and also guards the `front()` calls below, which
    // need at least one row.
    if (rows.empty()) continue;
    // The key must be built before the rows are moved into the map, since it reads from the first
    // of them. All rows here share year and field code, so the first speaks for the rest.
    const FeldJahrKey key(rows.front().Jahr, rows.front().Feldkennung);
    kennzahlen.emplace(key, std::move(rows));
  }
  return kennzahlen;
}

Kennzahl KennzahlTabelle::mapKennzahlStruct2Object(void* record, JahrEnum jahr,
                                                   const std::string& lfdNrVordruck) {
  // The cast cannot check the type behind the pointer; the caller must pass a valid `t_kennzahl`.
  return toKennzahl(*static_cast<const t_kennzahl*>(record), jahr, lfdNrVordruck);
}
