/*
 * Converts returns between the Info classes and the native forms: DB_EndsD records,
 * NutzdatenStruct blocks and the texts of an EingangsdatenStruct. Shared tamo templates do the
 * reading and writing of fields, while the code here adds null handling, blank filling and log
 * steps. Reading the texts builds the header first, then the return that copies it, then the data
 * parts.
 */
#include "tamo/wrapper/foreign/EstNdsInfoConverter.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "tamo/frame/Log.h"
#include "tamo/frame/NullCheck.h"
#include "tamo/wrapper/native/ReturnRecords.h"
#include "tamo/wrapper/native/ReturnTexts.h"

namespace {

constexpr tamo::Log kLog("tamodata_foreign.tamo.wrapper.foreign.EstNdsInfoConverter");

// Names the reader in its opening and closing log steps and in the TextReader.
constexpr char kTextReader[] = "EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo";

void logStep(const char* step) {
  kLog.step("EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo: ", step);
}

}  // namespace

log4cxx::Log4cxx* getLoggerEdsNdsInfoConverter() { return kLog.logger(); }

const char* const EstNdsInfoConverter::END_OF_EINGANGSDATENSATZ = WINDOWS_ENDL_CH_CONST;

std::string EstNdsInfoConverter::createStlString(const char* text, unsigned short maxLength) {
  if (tamo::lacks(kLog, __func__, text)) return {};
  return std::string(tamo::readField(text, maxLength));
}

EstNdsDatenteilInfo EstNdsInfoConverter::convDbEndsD2EstNdsDatenteilInfo(DB_EndsD* dbEndsD) {
  if (tamo::lacks(kLog, __func__, dbEndsD)) return {};
  return tamo::readDatenteil<EstNdsDatenteilInfo>(*dbEndsD);
}

void EstNdsInfoConverter::convEstNdsDatenteilInfo2dbEndsDIntern(EstNdsDatenteilInfo& datenteil,
                                                                DB_EndsD* dbEndsD) {
  if (tamo::lacks(kLog, __func__, dbEndsD)) return;
  tamo::writeRecord(*dbEndsD, datenteil);
}

// The record has an owner until release, so it is freed if writing throws.
DB_EndsD* EstNdsInfoConverter::convEstNdsDatenteilInfo2dbEndsD(EstNdsDatenteilInfo& datenteil) {
  auto record = tamo::allocate<DB_EndsD>();
  tamo::writeRecord(*record, datenteil);
  return record.release();
}

NutzdatenStruct* EstNdsInfoConverter::convEstNdsInfo2NutzdatenStruct(EstNdsInfo& nds) {
  // Callers get each block as one blank-filled text, with a NUL at its end.
  auto nutzdaten = tamo::allocate<NutzdatenStruct>(1, /*extraBytes=*/1);
  // Must run before the fields are written, or it would erase them. The size leaves out the extra
  // byte, which stays as the closing NUL.
  std::memset(nutzdaten.get(), ' ', sizeof(NutzdatenStruct));
  const std::size_t count = nds.Datenteile.size();
  auto records = tamo::allocate<DB_EndsD>(count);
  // Stops one byte short, so the last byte of the last record stays NUL. Without the test, a count
  // of 0 would make the length 0 - 1, which wraps to the largest std::size_t.
  if (count > 0) std::memset(records.get(), ' ', count * sizeof(DB_EndsD) - 1);
  return tamo::writeNutzdaten(nds, std::move(nutzdaten), std::move(records));
}

EstNdsInfo EstNdsInfoConverter::convNutzdatenStruct2EstNdsInfo(NutzdatenStruct* nutzdaten) {
  // The second argument, the header, is ignored, so each part gets its key from its own record.
  const auto underOwnKey = [](const DB_EndsD& record, const EstNdsVorsatzInfo&) {
    return tamo::readDatenteil<EstNdsDatenteilInfo>(record);
  };
  return tamo::readNutzdaten<EstNdsInfo>(nutzdaten, underOwnKey);
}

int EstNdsInfoConverter::getDatenteilLength(std::vector<EstNdsDatenteilInfo>& datenteile) {
  return tamo::edsDLength(datenteile) + 1;
}

EingangsdatenStruct* EstNdsInfoConverter::convEstNdsInfo2EingangsdatenStruct(EstNdsInfo& nds) {
  return tamo::writeEingangsdaten(nds);
}

EstNdsInfo EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo(
    EingangsdatenStruct* eingangsdaten) {
  kLog.step("Aufruf(inner): ", kTextReader);
  if (!eingangsdaten) return {};
  // Both texts are tested before the return below, so that the log names each one that is null. A
  // null struct has already returned without such a step.
  if (!eingangsdaten->edsV) logStep("vorsatzStruct==NULL");
  if (!eingangsdaten->edsD) logStep("datenteilStruct==NULL");
  if (!eingangsdaten->edsV || !eingangsdaten->edsD) return {};

  logStep("Begin Aufbau EstNdsVorsatzInfo");
  const tamo::TextReader reader{kLog, kTextReader};
  auto vorsatz = tamo::readEdsV<EstNdsVorsatzInfo>(eingangsdaten->edsV, reader);
  // Cuts at the first NUL before the setter trims, so "Weg 1 " followed by NUL bytes becomes "Weg
  // 1". This must happen before nds is built, because nds takes a copy of the header.
  vorsatz.setAdrRueck(std::string(tamo::untilNul(vorsatz.AdrRueck)));
  logStep("Ende Aufbau EstNdsVorsatzInfo");

  logStep("Begin Aufbau EstNdsInfo");
  EstNdsInfo nds(vorsatz);
  logStep("Begin Aufbau EstNdsDatenteilInfo");
  // The callback tells the reader how long each part's value is: a Laenge of "12" gives 12. A
  // negative number throws here, before it can serve as a length, and the partly filled nds is
  // dropped.
  tamo::readEdsD(eingangsdaten->edsD, nds, reader, [](EstNdsDatenteilInfo& datenteil) {
    const int laenge = datenteil.getLaengeAsInt();
    if (laenge < 0) throw std::length_error("negative Laenge in the EDS-D text");
    return laenge;
  });
  logStep("Ende Aufbau EstNdsDatenteilInfo");
  logStep("Ende Aufbau EstNdsInfo");

  // Reached only on success; the early returns and a throw leave the opening step without this
  // one.
  kLog.step("BEENDET(inner): ", kTextReader);
  return nds;
}
