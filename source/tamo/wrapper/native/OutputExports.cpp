/*
 * Answers reads of the stored return through the data service and converts the result into C
 * structures that the caller releases, or into a record of the caller's own. A function with
 * arguments checks its pointers first, then queries, then converts. Whole returns and lone headers
 * pass through `handOut`, which picks the structure by the type of `out` and writes null for a
 * return that is not stored. Some functions tell by their result whether something was found;
 * others give 0 in either case, so that only `*out` tells.
 */
#include "tamo/wrapper/native/OutputExports.h"

#include <set>
#include <string>
#include <utility>

#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamo/wrapper/native/ExportFrame.h"
#include "tamo/wrapper/native/VordruckNames.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;
using tamo::vorsatzKey;

namespace {

constexpr const char* kESt1A = tamo::nameOf(VordruckEnum::kESt1A);

// Hand out the return, or null for the null return, and tell which it was.

bool handOut(EstNds estNds, EingangsdatenStruct** out) {
  *out = estNds.isNull ? nullptr : EstNdsConverter::convEstNds2EingangsdatenStruct(estNds);
  // Rests on the return itself, so a return without data parts counts as found.
  return !estNds.isNull;
}

bool handOut(EstNds estNds, NutzdatenStruct** out) {
  *out = estNds.isNull ? nullptr : EstNdsConverter::convEstNds2NutzdatenStruct(estNds);
  return !estNds.isNull;
}

/// The answer to a call that lacks a pointer: that of a return that is not stored.
template <class Result>
int nothingFound(Result* out) {
  // `{}` fits both kinds of result: a count becomes 0 and a structure pointer null. `out` may
  // itself be the pointer that is lacking, hence the test.
  if (out) *out = {};
  return 0;
}

}  // namespace

short TAMODATA_CALL _GetDB_EndsV(DB_EndsV* endsV, const SteuerFallSchluessel* key,
                                 const char* jahr) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(endsV, key, jahr)) return tamo::kNotFound;
  const EstNdsVorsatz vorsatz =
      getEstNdsDataService()->getEstNdsVorsatzByKey(vorsatzKey(key, jahr));
  if (vorsatz.isNull) return tamo::kNotFound;
  // Nothing is written to the record before this point, so after `kNotFound` it is as the caller
  // left it.
  EstNdsConverter::convEstNdsVorsatz2DbEndsV(vorsatz, endsV);
  return 0;
}

void TAMODATA_CALL _getWertFromTableEndsDField(const SteuerFallSchluessel* key, const char* jahr,
                                               const char* feldkennung, const char* zeilenIndex,
                                               const char* lfdNrVordruck, char** wert) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck, wert)) return;
  const EstNdsDatenteil* datenteil = getEstNdsDataService()->viewEstNdsDatenteilByKey(
      EstNdsDatenteilKey(SteuerSchluessel(key), jahr, feldkennung, zeilenIndex, lfdNrVordruck));
  // The service gives only a view of the stored part, so the caller gets a copy of the value, and
  // `release` gives up ownership of it.
  if (datenteil) *wert = tamo::tryAllocateText(datenteil->getWert()).release();
}

int TAMODATA_CALL _getRecordsLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                    const char* jahr, const char* vordruckName,
                                                    int* count, char** lfdNrs) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, vordruckName, count, lfdNrs)) return nothingFound(count);
  const std::set<std::string> numbers =
      getEstNdsDataService()->getLfdNrsVordruckByKeyAndVordruckName(vorsatzKey(key, jahr),
                                                                    vordruckName);
  if (numbers.empty()) return nothingFound(count);

  struct Slot {
    decltype(DB_EndsD::LfdNrVordruck) text;
  };
  // One block holds the slots back to back: for the copies "00001" and "00002" it has 12 bytes,
  // with the second number at byte 6. `CPtr` owns the block until all slots are filled and
  // `release` passes it on.
  tamo::CPtr<Slot> slots = tamo::allocate<Slot>(numbers.size());
  Slot* slot = slots.get();
  for (const std::string& number : numbers) tamo::writeSlot((slot++)->text, number);
  *count = static_cast<int>(numbers.size());
  *lfdNrs = reinterpret_cast<char*>(slots.release());
  return 1;
}

int TAMODATA_CALL _ReadFields(const SteuerFallSchluessel* key, const char* jahr,
                              EingangsdatenStruct** out) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr, out)) return nothingFound(out);
  EstNds estNds = getEstNdsDataService()->getEstNdsByKey(vorsatzKey(key, jahr));
  // `isNull` is read before `std::move` gives the return away.
  kDllLog.debug(estNds.isNull ? "\t\tCheck estNds is EMPTY !!!" : "\t\tCheck estNds is NOT empty");
  handOut(std::move(estNds), out);
  return 0;
}

int TAMODATA_CALL _getEndsVBySteuerSchluesselAndJahr(const SteuerFallSchluessel* key,
                                                     const char* jahr, EingangsdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, out)) return nothingFound(out);
  // Wrapping the header in an `EstNds` lets `handOut` serve lone headers as well as whole returns.
  handOut(EstNds(getEstNdsDataService()->getEstNdsVorsatzByKey(vorsatzKey(key, jahr))), out);
  return 0;
}

int TAMODATA_CALL _getFirstEndsV(EingangsdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(out)) return 0;
  return handOut(EstNds(getEstNdsDataService()->getFirstEstNdsVorsatz()), out);
}

int TAMODATA_CALL _ReadAllFields(const SteuerFallSchluessel* key, const char* jahr,
                                 NutzdatenStruct** out) {
  const tamo::CalledExport called(__func__);  // The marks keep an older name.
  const ExportCall call(kDllAddLog, "_ReadAllFieldsNeu");
  if (call.lacks(key, jahr, out)) return nothingFound(out);
  // The answer of `handOut` is dropped, so 0 comes back whether or not a return was found.
  // `_getRecordsFromTableEndsD` makes the same query and passes the answer on.
  handOut(getEstNdsDataService()->getEstNdsByKey(vorsatzKey(key, jahr)), out);
  return 0;
}

int TAMODATA_CALL _getRecordsFromTableEndsD(const SteuerFallSchluessel* key, const char* jahr,
                                            NutzdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, out)) return nothingFound(out);
  return handOut(getEstNdsDataService()->getEstNdsByKey(vorsatzKey(key, jahr)), out);
}

int TAMODATA_CALL _getRecordsFromTableEndsDFormularForDB2NDS(NutzdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(out)) return 0;
  // The ordered query needs a key, so the first header is fetched just to supply it.
  const EstNdsVorsatzKey key = getEstNdsDataService()->getFirstEstNdsVorsatz().getKey();
  handOut(getEstNdsDataService()->getEstNdsByKeyOrderByVordruckSortNr(key), out);
  return 0;
}

int TAMODATA_CALL _getRecordsFromTableEndsVForDB2NDS(NutzdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(out)) return 0;
  handOut(EstNds(getEstNdsDataService()->getFirstEstNdsVorsatz()), out);
  return 0;
}

int TAMODATA_CALL _getRecordsFromTableEndsDForDB2NDS(NutzdatenStruct** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(out)) return 0;
  // The order matters: a null return leaves `*out` null, and `&&` then skips reading `anzahl`. A
  // return without parts of this form still hands out a structure with its header, so there can be
  // something to release although the answer is 0.
  return handOut(getEstNdsDataService()->getFirstEstNdsFilterVordruck(kESt1A), out) &&
         (*out)->anzahl != 0;
}

int TAMODATA_CALL _getRecordsCountESt1AForDB2NDS() {
  const ExportCall call(kDllAddLog, __func__);
  // Counts data parts, not copies of the form: one copy with 12 data parts gives 12.
  return static_cast<int>(
      getEstNdsDataService()->getFirstEstNdsFilterVordruck(kESt1A).Datenteile.size());
}
