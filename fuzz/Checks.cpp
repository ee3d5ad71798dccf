/*
 * Holds the rules that the library must keep, and ends the program when one is broken. Writes go
 * through the wrapper's exports, and what the global stores give back is then held against the
 * texts that went in. A rejected write is judged by two CSV snapshots of the stores, taken before
 * and after, and an accepted one by reading the first stored return column by column. The stores
 * outlive each call here, so startAfresh comes before storeSample where a known state is wanted.
 * The error report is judged apart from this, by parsing it with Expat.
 */
#include "Checks.h"

#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "support/TaxReturn.h"
#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/print/data/PrintDataService.h"
#include "tamo/wrapper/native/tamodata.h"
#include "tamoutil/Logger.h"
#include "tamoutil/Text.h"

namespace fuzz {
namespace {

/// Differs whenever a header, a data part, an error or the block usage of the sample's form does.
std::string everythingStored() {
  const SteuerFallSchluessel key = TaxReturn().key();
  // Of the block usages only the number goes into the snapshot, asked for under the same year and
  // form that storeSample marks.
  const auto usages = getPrintDataService()->getVerwendeteBloeckeOfFormular(SteuerSchluessel(&key),
                                                                            "2008", "ESt1A");
  return getEstNdsDataService()->dumpAllVorsaetzeAsCSV() +
         getEstNdsDataService()->dumpAllDatenteileAsCSV() +
         getErrorDataService()->dumpAllErrorsAsCSV() + std::to_string(usages.size());
}

// The columns below are stated anew, so that the library's table is not checked against itself.

void checkHeader(const DB_EndsV& stored, std::string_view edsV, std::string_view faNr) {
  // Positions count from 0: Jahr covers characters 25 to 28, so Vorgang starts at 29.
  const struct {
    const char* value;
    std::size_t position;
    std::size_t width;
  } columns[] = {
      {stored.VersionsNr, 1, 4},    {stored.OrdNrArt, 9, 1},
      {stored.UnterfallArt, 23, 2}, {stored.Jahr, 25, 4},
      {stored.Vorgang, 29, 2},      {stored.ErstellDatum, 68, 8},
      {stored.ErstellZeit, 76, 6},  {stored.IdNr, 82, 5},
      {stored.AbsName, 87, 45},     {stored.AbsStr, 132, 30},
      {stored.AbsPlz, 162, 5},      {stored.AbsOrt, 167, 29},
      {stored.Copyright, 196, 50},  {stored.ProgrammVersionEX, 246, 10},
      {stored.SteuerId1, 565, 11},  {stored.SteuerId2, 576, 11},
  };
  for (const auto& column : columns) {
    // Trimming both sides leaves the padding out of the comparison. substr throws if the position
    // lies behind the end, so an accepted header must have at least 576 characters.
    require(
        tamoutil::trim(column.value) == tamoutil::trim(edsV.substr(column.position, column.width)),
        "the header reads back as it was written");
  }
  // An override counts only with four characters other than "0000". With "9198" the stored number
  // must be 9198; with "" or "0000" it must be characters 5 to 8 of the header.
  require(stored.FaNr == (faNr.size() == 4 && faNr != "0000" ? faNr : edsV.substr(5, 4)),
          "the tax office is that of the header or its override");
}

void checkParts(const NutzdatenStruct& stored, std::string_view edsD,
                std::string_view wert0100004) {
  // The parts start after 88 characters and follow each other without separators. Each has 7 + 2 +
  // 5 + 10 + 3 = 27 characters before its value, so a part with the value "X" takes up 28.
  std::string_view rest = edsD.substr(88);
  const auto take = [&](std::size_t width) {
    require(width <= rest.size(), "an accepted text holds every stored part");
    const std::string_view column = rest.substr(0, width);
    rest.remove_prefix(width);
    return column;
  };
  for (int i = 0; i < stored.anzahl; ++i) {
    const DB_EndsD& part = stored.endsD[i];
    // The operands of && run from left to right, which keeps the takes in column order. A mismatch
    // skips the later takes, but then require ends the program anyway.
    require(part.Feldkennung == take(7) && part.ZeilenIndex == take(2) &&
                part.LfdNrVordruck == take(5) && part.PrivateKennNummer == take(10),
            "a part reads back under its own numbers");
    // The inner take reads the length, the outer one that many characters: "003" makes the value
    // the next three.
    std::string_view wert = take(std::stoul(std::string(take(3))));
    // The value in the text has been taken by now even if the override replaces it; otherwise the
    // next part would be read from the wrong place.
    if (!wert0100004.empty() && std::strcmp(part.Feldkennung, "0100004") == 0) {
      wert = wert0100004;
    }
    require(part.Wert == wert, "a part reads back with its value");
  }
  // A line end must follow the last stored part. If the store held fewer parts than the text, the
  // next part's number would stand here.
  require(rest.starts_with('\r'), "every part of an accepted text is stored");
}

// Expat passes the attributes as names and values in turn, ended by a null pointer. The loop steps
// by two and so collects the names only, in document order; a changed order would be a different
// shape.
void XMLCALL checkElement(void* errorItems, const char* name, const char** attributes) {
  static const std::set<std::string> kShapes = {
      "Tamo xmlns:xsi xsi:noNamespaceSchemaLocation",
      "LogDatei",
      "CheckMessage returnCode",
      "CheckMessage returnCode Telenummer",
      "CheckMessage returnCode Feldkennung LfdNrVordruck MZI privateKennNummer",
      "ErrorItem code text isFormalerFehler"};
  std::string shape = name;
  for (; *attributes; attributes += 2) shape.append(" ").append(*attributes);
  require(kShapes.contains(shape), "no input adds markup to the report");
  if (shape.starts_with("ErrorItem")) ++*static_cast<std::size_t*>(errorItems);
}

}  // namespace

// Aborts instead of throwing, so that no handler between the check and the fuzzer can swallow the
// failure.
void require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "Broken rule: %s\n", rule);
  std::abort();
}

// The sink is replaced before the reset, so that what the reset logs is dropped too.
void startAfresh(bool debug) {
  Logger::setSink([](const log4cxx::Entry&) {});
  Logger::setLevel(debug ? log4cxx::Level::kDebug : log4cxx::Level::kWarn);
  _ResetDB();
}

void storeSample() {
  const TaxReturn tax{.parts = {{"0100001", "X"},
                                {"0100004", "Muenchen"},
                                {"0202309", "400"},
                                {"0300000", "Max", "01", "00002"}}};
  const SteuerFallSchluessel key = tax.key();
  require(_WriteFields(tax.edsV().c_str(), tax.edsD().c_str(), "", "", "") == 0,
          "the sample is accepted");
  _FillDB_Errorcode(&key, "2008", "0100001", "01", "00001", 9991);
  _setBlockVerwendung("2008", "ESt1A", "1010", "1");
}

// Brings the store's key into the plain struct that the exports take, by way of a TaxReturn with
// these three numbers.
SteuerFallSchluessel storedKey() {
  const SteuerSchluessel key = getEstNdsDataService()->getFirstEstNdsVorsatz().SteuerSchluessel;
  return TaxReturn{key.getSteuerNr(), key.getSteuerId1(), key.getSteuerId2()}.key();
}

std::string storedJahr() { return getEstNdsDataService()->getFirstEstNdsVorsatz().Jahr; }

Owned<NutzdatenStruct> storedRecords() {
  const SteuerFallSchluessel key = storedKey();
  NutzdatenStruct* records = nullptr;
  _ReadAllFields(&key, storedJahr().c_str(), &records);
  return Owned<NutzdatenStruct>(records);
}

Owned<EingangsdatenStruct> storedTexts() {
  const SteuerFallSchluessel key = storedKey();
  EingangsdatenStruct* texts = nullptr;
  _ReadFields(&key, storedJahr().c_str(), &texts);
  return Owned<EingangsdatenStruct>(texts);
}

bool writeChecked(const char* edsV, const char* edsD, const char* faNr, const char* testmerker,
                  const char* wert0100004) {
  const std::string before = everythingStored();
  const int code = _WriteFields(edsV, edsD, faNr, testmerker, wert0100004);
  if (code == 0) {
    const Owned<NutzdatenStruct> stored = storedRecords();
    require(stored != nullptr, "an accepted return is found under its key");
    // faNr and the value override may be null, which a string_view must not be made from, so they
    // become empty. The two texts become views only once they are accepted.
    checkHeader(stored->endsV, edsV, faNr ? faNr : "");
    checkParts(*stored, edsD, wert0100004 ? wert0100004 : "");
  } else {
    require(code == 104 || code == 105, "a rejection names one of the two texts");
    require(everythingStored() == before, "a rejection changes no store");
  }
  return code == 0;
}

bool writeBackChecked() {
  const Owned<EingangsdatenStruct> texts = storedTexts();
  if (!texts) return false;
  const std::string before = everythingStored();
  if (_WriteFields(texts->edsV, texts->edsD, "", "", "") == 0) return true;
  require(everythingStored() == before, "a rejection changes no store");
  return false;
}

void printFields() {
  TamoWrapperArray* fields = nullptr;
  _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&fields);
  _releaseTamoWrapperArray(fields);
}

std::size_t checkReport() {
  char* report = nullptr;
  _getErrorsAsXML(&report);
  // Takes over the report before it is parsed, so that it is freed when the function returns.
  const Owned<char> owner(report);

  // Expat does not know ISO 8859-15; its sibling allows the same bytes.
  const XML_Parser parser = XML_ParserCreate("ISO-8859-1");
  std::size_t errorItems = 0;
  XML_SetUserData(parser, &errorItems);
  XML_SetStartElementHandler(parser, checkElement);
  // XML_TRUE says that this is the whole document, so a report that breaks off early is an error
  // too.
  const auto status = XML_Parse(parser, report, static_cast<int>(std::strlen(report)), XML_TRUE);
  XML_ParserFree(parser);
  require(status == XML_STATUS_OK, "the report is well-formed");
  return errorItems;
}

}  // namespace fuzz
