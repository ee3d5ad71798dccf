/*
 * Reads the stored return and the key figures through native twins and appends them to lists that
 * the caller owns. Most exports follow one path: refuse a null list, let the twin fill a holder
 * for the handed-out memory, convert that memory to info objects, append them, and return a code.
 * The holder must live until the conversion is done. Entries already in a list stay there, so a
 * second query adds to the first. Lists of pointers go back through the release export of their
 * group.
 */
#include "tamo/wrapper/foreign/ListExports.h"

#include <cstddef>

#include "tamo/frame/NullCheck.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/foreign/CutText.h"
#include "tamo/wrapper/foreign/EstNdsInfoConverter.h"
#include "tamo/wrapper/foreign/ExportFrame.h"
#include "tamo/wrapper/foreign/HandedOut.h"
#include "tamo/wrapper/foreign/KennzahlInfoStructConverter.h"
#include "tamo/wrapper/foreign/ResultList.h"
#include "tamo/wrapper/native/KennzahlExports.h"
#include "tamo/wrapper/native/OutputExports.h"

namespace {

using tamo::kForeignAddLog;
using tamo::kNoList;

using CutFeldkennung = tamo::CutText<7>;

/// Whether there was a header to append.
bool appendVorsatz(std::list<EstNdsVorsatzInfo*>& list, const EstNdsInfo& nds) {
  // A null object stands for "no header found" and leaves the list as it is.
  if (!nds.isNull) tamo::appendNew(list, nds.Vorsatz);
  return !nds.isNull;
}

void appendDatenteile(std::list<EstNdsDatenteilInfo*>& list, NutzdatenStruct* nutzdaten) {
  const EstNdsInfo nds = EstNdsInfoConverter::convNutzdatenStruct2EstNdsInfo(nutzdaten);
  for (const EstNdsDatenteilInfo& datenteil : nds.Datenteile) tamo::appendNew(list, datenteil);
}

/// The twins differ in their codes, but one that finds nothing hands out no data parts.
template <class Twin, class... Arguments>
int listDatenteile(std::list<EstNdsDatenteilInfo*>* list, Twin* twin,
                   const Arguments&... arguments) {
  // Tested before the twin runs, so a null list costs no query and leaves nothing to release.
  if (!list) return kNoList;
  tamo::HandedOutNutzdaten nutzdaten;
  // The arguments are references; temporaries such as `CutJahr(jahr)` in the callers last until
  // this whole function has returned.
  const int code = twin(arguments..., nutzdaten.out());
  appendDatenteile(*list, nutzdaten.get());
  return code;
}

/// Does the work between two step lines.
template <class Work>
auto withSteps(const char* subject, Work work, const char* lastAction = "Beendet: ") {
  kForeignAddLog.step("Aufruf: ", subject);
  // The result is kept so that the closing line can follow the work. If the work throws, that line
  // is not written. The work has to return a value.
  auto result = work();
  kForeignAddLog.step(lastAction, subject);
  return result;
}

int listFirstVorsatz(std::list<EstNdsVorsatzInfo*>& list) {
  tamo::HandedOutEingangsdaten texts;
  const int code = withSteps("_getFirstEndsV()", [&] { return _getFirstEndsV(texts.out()); });
  // Only 1 means that there are texts to convert; other codes go back with the list untouched.
  if (code != 1) return code;
  const EstNdsInfo nds = withSteps("EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo", [&] {
    return EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo(texts.get());
  });
  // The outcome is ignored here: the code stays 1 even if the conversion gives a null object.
  // `getEndsVBySteuerSchluesselAndJahr` does use it.
  appendVorsatz(list, nds);
  return code;
}

}  // namespace

int TAMODATA_CALL getRecordsFromTableEndsV(std::list<EstNdsVorsatzInfo*>* list) {
  // The null test sits inside the logged work, so both step lines are written even when there is
  // no list.
  const auto query = [&] { return list ? listFirstVorsatz(*list) : kNoList; };
  return withSteps("getRecordsFromTableEndsV()", query, "Ende: ");
}

int TAMODATA_CALL getEndsVBySteuerSchluesselAndJahr(const SteuerFallSchluessel* key,
                                                    const std::string& jahr,
                                                    std::list<EstNdsVorsatzInfo*>* list) {
  const tamo::CalledExport called(__func__);
  if (!list) return kNoList;
  tamo::HandedOutEingangsdaten texts;
  const int code = _getEndsVBySteuerSchluesselAndJahr(key, tamo::CutJahr(jahr), texts.out());
  const EstNdsInfo nds = EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo(texts.get());
  // A header that was appended settles the answer as 1, whatever the twin said; its code counts
  // only when nothing was found.
  return appendVorsatz(*list, nds) ? 1 : code;
}

int TAMODATA_CALL getRecordsFromTableEndsVForDB2NDS(std::list<EstNdsVorsatzInfo*>* list) {
  if (!list) return kNoList;
  tamo::HandedOutNutzdaten nutzdaten;
  const int code = _getRecordsFromTableEndsVForDB2NDS(nutzdaten.out());
  // Appending does not affect the result, which is the twin's code in either case.
  appendVorsatz(*list, EstNdsInfoConverter::convNutzdatenStruct2EstNdsInfo(nutzdaten.get()));
  return code;
}

void TAMODATA_CALL releaseRecordsFromTableEndsV(std::list<EstNdsVorsatzInfo*>* list) {
  tamo::releaseList(list);
}

int TAMODATA_CALL getRecordsFromTableEndsD(const SteuerFallSchluessel* key, const std::string& jahr,
                                           std::list<EstNdsDatenteilInfo*>* list) {
  const tamo::CalledExport called(__func__);
  return listDatenteile(list, _getRecordsFromTableEndsD, key, tamo::CutJahr(jahr));
}

int TAMODATA_CALL getRecordsFromTableEndsDForDB2NDS(std::list<EstNdsDatenteilInfo*>* list) {
  // This twin needs no key or year, so the argument pack is empty and it receives only the output
  // pointer.
  return listDatenteile(list, _getRecordsFromTableEndsDForDB2NDS);
}

int TAMODATA_CALL getRecordsFromTableEndsDFormularForDB2NDS(std::list<EstNdsDatenteilInfo*>* list) {
  return listDatenteile(list, _getRecordsFromTableEndsDFormularForDB2NDS);
}

void TAMODATA_CALL releaseRecordsFromTableEndsD(std::list<EstNdsDatenteilInfo*>* list) {
  tamo::releaseList(list);
}

int TAMODATA_CALL getRecordsFromTableKennzahl(const std::string& jahr,
                                              const std::string& feldkennung,
                                              const std::string& lfdNrVordruck,
                                              std::list<KennzahlInfo*>* list) {
  if (!list) return kNoList;
  tamo::HandedOutArray array;
  // The field code is cut to 7 characters: "01000045" is looked up as "0100004". The cut copies
  // are temporaries that last just for this call.
  const int code = _getRecordsFromTableKennzahl(tamo::CutJahr(jahr), CutFeldkennung(feldkennung),
                                                tamo::CutLfdNrVordruck(lfdNrVordruck), array.out());
  // The loop keeps the returned vector alive, while `array` keeps the native memory until the
  // function ends.
  for (const KennzahlInfo& kennzahl :
       KennzahlInfoStructConverter::convTamoWrapperArray2KennzahlenInfo(array.get())) {
    tamo::appendNew(*list, kennzahl);
  }
  return code;
}

void TAMODATA_CALL releaseRecordsFromTableKennzahl(std::list<KennzahlInfo*>* list) {
  tamo::releaseList(list);
}

int TAMODATA_CALL getRecordsLfdNrVordruckFromEndsD(const SteuerFallSchluessel* key,
                                                   const std::string& jahr,
                                                   const std::string& vordruckName,
                                                   std::list<std::string>* list) {
  const tamo::CalledExport called(__func__);
  constexpr std::size_t kSlotSize = sizeof(DB_EndsD::LfdNrVordruck);
  if (!list) return kNoList;
  // Starts at 0, so a twin that sets no count leads to no read of the block.
  int count = 0;
  tamo::HandedOutBlock slots;
  const int code = _getRecordsLfdNrVordruckFromEndsD(
      key, tamo::CutJahr(jahr), tamo::CutVordruckName(vordruckName), &count, slots.out());
  for (int i = 0; i < count; ++i) {
    // The block is a row of equal slots without separators. With slots of 4 bytes, entry 2 would
    // start at byte 8 and give at most 3 characters, as the last byte is kept for the NUL.
    list->emplace_back(tamo::readField(slots.get() + i * kSlotSize, kSlotSize - 1));
  }
  return code;
}

void TAMODATA_CALL releaseRecordsLfdNrVordruckFromEndsD(std::list<std::string>* list) {
  // The strings are held by value, so clearing is enough; the list object itself stays the
  // caller's.
  if (list) list->clear();
}

void getDatenteilInfosFromNutzdatenStruct(NutzdatenStruct* nutzdaten,
                                          std::list<EstNdsDatenteilInfo*>* list) {
  // Must come before the holder below: once that exists, the record is released on return, but
  // with a null list it has to stay the caller's.
  if (tamo::lacks(kForeignAddLog, __func__, list)) return;
  // From here the record is released on every way out, including an exception during the
  // conversion.
  const tamo::HandedOutNutzdaten owner(nutzdaten);
  appendDatenteile(*list, nutzdaten);
}
