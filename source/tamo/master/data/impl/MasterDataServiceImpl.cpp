/*
 * Serves master data queries by passing them on to the tables, after turning the year text into a
 * `JahrEnum` where a table needs one. An unsupported year ends such a query early with an empty
 * result. Queries that come with form names first translate these into sort numbers through the
 * form table and then hand the numbers to the field or field text table. Queries answered by the
 * form table alone pass the year on as text, because that table does its own year lookup.
 */
#include "tamo/master/data/impl/MasterDataServiceImpl.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/frame/JahrEnum.h"
#include "tamo/frame/Log.h"
#include "tamo/master/data/impl/BlockTabelle.h"
#include "tamo/master/data/impl/BlocktextTabelle.h"
#include "tamo/master/data/impl/FeldTabelle.h"
#include "tamo/master/data/impl/FeldtextTabelle.h"
#include "tamo/master/data/impl/FinanzamtTabelle.h"
#include "tamo/master/data/impl/FormularTabelle.h"
#include "tamo/master/data/impl/KennzahlTabelle.h"
#include "tamo/master/data/impl/Lookup.h"
#include "tamo/master/data/impl/ZeichenformatTabelle.h"
#include "tamoutil/Numbers.h"

namespace {

// Readers of the log know this logger under the error package.
constexpr tamo::Log kLog("tamodata.tamo.error.data.impl.MasterDataServiceImpl");

/// Only the print queries complain about an unsupported year.
enum class OnBadYear { kKeepQuiet, kLogError };

// Turns the exception for an unsupported year into an empty optional, so each query can return its
// own empty result. Only `std::logic_error` and what derives from it, such as
// `std::invalid_argument` and `std::out_of_range`, is caught; other exceptions reach the caller.
std::optional<JahrEnum> supportedYear(const std::string& jahr, OnBadYear reaction) {
  try {
    return jahrStringToJahrEnum(jahr);
  } catch (const std::logic_error& error) {
    if (reaction == OnBadYear::kLogError) kLog.error(error.what());
    return std::nullopt;
  }
}

/// The least of the field codes that are not numbers, so that the log does not show a hash order.
std::string firstBadCode(const tamo::FeldVordruckNameMap& feldVordruckNamen) {
  std::set<std::string> codes;
  for (const auto& [feldkennung, vordruckName] : feldVordruckNamen) {
    if (!tamoutil::parseWhole(feldkennung)) codes.insert(feldkennung);
  }
  // At least one code must be bad, or there is no first element to read. The caller ensures this
  // by asking only after it has met one. The order is that of texts, so `12x` comes before `9x`.
  return *codes.begin();
}

}  // namespace

MasterDataServiceImpl::MasterDataServiceImpl() { kLog.construction("MasterDataServiceImpl()"); }

MasterDataServiceImpl::~MasterDataServiceImpl() { kLog.destruction("MasterDataServiceImpl()"); }

Finanzamt MasterDataServiceImpl::getFinanzamtByBufaNr(const std::string& bufaNr) {
  const auto scope = kLog.method("getFinanzamtByBufaNr");
  return getFinanzamtTabelle()->findByBufaNr(bufaNr);
}

std::vector<long> MasterDataServiceImpl::getFelderByJahrAndVordruckIndex(
    const std::string& jahr, const std::string& vordruckIndex) {
  const auto scope = kLog.method("getFelderByJahrAndVordruckIndex");
  const auto year = supportedYear(jahr, OnBadYear::kKeepQuiet);
  if (!year) return {};
  return getFeldTabelle()->findFelderByJahrAndVordruckIndex(*year, vordruckIndex);
}

std::string MasterDataServiceImpl::getFeldTextByFeldkennung(const std::string& feldkennung) {
  const auto scope = kLog.method("getFeldTextByFeldkennung");
  return getFeldTabelle()->findFeldTextByFeldkennung(feldkennung);
}

std::vector<Kennzahl> MasterDataServiceImpl::getKennzahlByJahrLfdNrFeld(
    const std::string& jahr, const std::string& lfdNrVordruck, const std::string& feldkennung) {
  const auto scope = kLog.method("getKennzahlByJahrLfdNrFeld");
  const auto year = supportedYear(jahr, OnBadYear::kKeepQuiet);
  if (!year) return {};
  // Rows marked `J` are left out here; the query for several fields lets the caller choose the
  // marks instead.
  return getKennzahlTabelle()->findByJahrFeldLfdNrVordruckWithoutEingefuegtKZ(*year, lfdNrVordruck,
                                                                              feldkennung);
}

tamo::FeldJahrMap<std::vector<Kennzahl>>
MasterDataServiceImpl::getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(
    const std::string& jahr, const std::string& lfdNrVordruck, std::set<long>& felder,
    std::vector<char>& eingefuegtKZList) {
  const auto scope = kLog.method("getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  return getKennzahlTabelle()->findByJahrLfdNrVordruckFelderAndEingefuegtKZList(
      *year, lfdNrVordruck, felder, eingefuegtKZList);
}

std::unordered_map<long, VordruckNameUndSortNr> MasterDataServiceImpl::getVordruckNamenOfFelder(
    const std::string& jahr, std::set<long> felder) {
  const auto scope = kLog.method("getVordruckNamenOfFelder");
  const auto year = supportedYear(jahr, OnBadYear::kKeepQuiet);
  if (!year) return {};

  // First step: the form number of each field. Fields that the year does not have drop out here
  // and are missing from the final result.
  const auto sortIds = getFeldTabelle()->findVordruckSortIdByFeldkennung(*year, std::move(felder));
  FormularTabelle* formulare = getFormularTabelle();
  std::unordered_map<long, VordruckNameUndSortNr> forms;
  forms.reserve(sortIds.size());
  for (const auto& [feldkennung, sortId] : sortIds) {
    // Second step: the name for the number. If the form table does not know the number, the entry
    // stays in the result with an empty name.
    forms.try_emplace(feldkennung, formulare->findVordruckNameByJahrAndSortId(jahr, sortId),
                      sortId);
  }
  return forms;
}

bool MasterDataServiceImpl::checkVeranlagungsJahrSupported(const std::string& jahr,
                                                           const std::string& unterfallArt) {
  const auto scope = kLog.method("checkVeranlagungsJahrSupported");
  // The lengths are tested first, so a text of the wrong size never reaches the form table. A case
  // kind `5` is refused at once, whereas `05` goes on to the lookup.
  return jahr.size() == 4 && unterfallArt.size() == 2 &&
         getFormularTabelle()->checkByJahrAndUnterfallArt(jahr, unterfallArt);
}

tamo::FeldJahrMap<Feldtext> MasterDataServiceImpl::getFeldtexteByJahrFeldAndVordruckNameList(
    const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) {
  const auto scope = kLog.method("getFeldtexteByJahrFeldAndVordruckNameList");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  // Needs a named variable, because the table takes the map by non-const reference and a temporary
  // would not bind to it.
  auto sortIds = mapFeldVordruckStringMapToFeldVordruckNumberMap(jahr, feldVordruckNamen);
  return getFeldtextTabelle()->findByJahrFeldAndVordruckSortIdList(*year, sortIds);
}

tamo::FeldJahrMap<Feld> MasterDataServiceImpl::getFelderByJahrFeldAndVordruckNameList(
    const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) {
  const auto scope = kLog.method("getFelderByJahrFeldAndVordruckNameList");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  // If one field code is not a number, this map is empty and so is the result, even for the valid
  // fields.
  auto sortIds = mapFeldVordruckStringMapToFeldVordruckNumberMap(jahr, feldVordruckNamen);
  return getFeldTabelle()->findByJahrFeldAndVordruckSortIdList(*year, sortIds);
}

Formular MasterDataServiceImpl::getFormularByJahrAndSortId(const std::string& jahr, short sortId) {
  // The log shows this method as `getFormularBySortId`, so a search for its full name finds
  // nothing there.
  const auto scope = kLog.method("getFormularBySortId");
  return getFormularTabelle()->findByJahrAndSortId(jahr, sortId);
}

Formular MasterDataServiceImpl::getFormularByJahrAndVordruckName(const std::string& jahr,
                                                                 const std::string& vordruckName) {
  const auto scope = kLog.method("getFormularByJahrAndVordruckName");
  FormularTabelle* formulare = getFormularTabelle();
  // The form is reached in two lookups, from name to sort number and from there to the form. A
  // result of 0 means the name is unknown in that year and skips the second one.
  const short sortId = formulare->findSortIdByJahrAndVordruckName(jahr, vordruckName);
  return sortId > 0 ? formulare->findByJahrAndSortId(jahr, sortId) : Formular();
}

std::vector<Zeichenformat> MasterDataServiceImpl::getAllZeichenformate() {
  // This name, too, differs from the method's own in the log.
  const auto scope = kLog.method("getAllPrintLetters");
  return getZeichenformatTabelle()->findAll();
}

std::vector<Blocktext> MasterDataServiceImpl::getBlocktexteByJahrAndVordruckName(
    const std::string& jahr, const std::string& vordruckName) {
  const auto scope = kLog.method("getBlocktexteByJahrAndVordruckName");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  auto texts = getBlocktextTabelle()->findByJahrAndVordruckName(*year, vordruckName);
  // The table delivers block numbers in text order, where `10` precedes `9`; the texts are sorted
  // again here before they go out.
  tamo::sortByBlockNummerSortId(texts);
  return texts;
}

tamo::BlockMap<Block> MasterDataServiceImpl::getBlockMapByJahrAndVordruckName(
    const std::string& jahr, const std::string& vordruckName) {
  const auto scope = kLog.method("getBlockMapByJahrAndVordruckName");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  auto blocks = getBlockTabelle()->findByJahrAndVordruckName(*year, vordruckName);
  tamo::BlockMap<Block> byKey;
  byKey.reserve(blocks.size());
  for (Block& block : blocks) {
    // The key must be taken as a value before the block is moved into the map, as the move may
    // empty the members it is made from.
    const BlockKey key = block.getKey();
    // If two blocks have the same key, the later one replaces the earlier.
    byKey.insert_or_assign(key, std::move(block));
  }
  return byKey;
}

std::vector<Block> MasterDataServiceImpl::getBloeckeByJahrAndVordruckName(
    const std::string& jahr, const std::string& vordruckName) {
  const auto scope = kLog.method("getBloeckeByJahrAndVordruckName");
  const auto year = supportedYear(jahr, OnBadYear::kLogError);
  if (!year) return {};
  // The blocks keep the table's order by block number as text; unlike the block texts, they are
  // not sorted again.
  return getBlockTabelle()->findByJahrAndVordruckName(*year, vordruckName);
}

// Translates field code texts and form names into the numbers that the tables compare. The year
// stays a text because the form table joins it with the name to make its key.
std::unordered_map<long, short>
MasterDataServiceImpl::mapFeldVordruckStringMapToFeldVordruckNumberMap(
    const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) {
  const auto scope = kLog.method("mapFeldVordruckStringMapToFeldVordruckNumberMap");
  FormularTabelle* formulare = getFormularTabelle();
  std::unordered_map<long, short> sortIds;
  sortIds.reserve(feldVordruckNamen.size());
  for (const auto& [feldkennung, vordruckName] : feldVordruckNamen) {
    const auto number = tamoutil::parseWhole(feldkennung);
    if (!number) {
      kLog.error("Could not map feldkennung to lang-value: ", firstBadCode(feldVordruckNamen),
                 "\n\t\tException is: bad lexical cast: source type value could not be interpreted "
                 "as target\n");
      // A single bad code discards the whole translation, including entries already made, so
      // callers get all fields or none.
      return {};
    }
    // Of several spellings of one code, the catalogue's decides, whichever is met first.
    if (sortIds.contains(*number) && feldkennung != tamo::feldkennungText(*number)) continue;
    // Overwrites on purpose: if `100001` was met first, `0100001` replaces its form, and in the
    // reverse order `100001` was skipped above. A form name unknown in the year is stored as 0,
    // which later matches only a record whose own form number is 0.
    sortIds[*number] = formulare->findSortIdByJahrAndVordruckName(jahr, vordruckName);
  }
  return sortIds;
}
