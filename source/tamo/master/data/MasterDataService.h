#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tamo/Export.h"
#include "tamo/frame/Service.h"
#include "tamo/frame/StringKey.h"
#include "tamo/master/data/Block.h"
#include "tamo/master/data/Blocktext.h"
#include "tamo/master/data/Feld.h"
#include "tamo/master/data/Feldtext.h"
#include "tamo/master/data/Finanzamt.h"
#include "tamo/master/data/Formular.h"
#include "tamo/master/data/Kennzahl.h"
#include "tamo/master/data/VordruckNameUndSortNr.h"
#include "tamo/master/data/Zeichenformat.h"

namespace tamo {

/// From a field code to the name of the form on which the field is expected.
using FeldVordruckNameMap = std::unordered_map<std::string, std::string, StringKey>;

}  // namespace tamo

/// Answers the questions about the compiled-in master data. An unsupported year, an unknown name
/// or a text that is not a number gives an empty result or a null object, never an exception.
/// Names are compared exactly, and no query changes its arguments.
class TAMODATA_API MasterDataService : public Service {
 public:
  /// The office with the leading number of the text.
  virtual Finanzamt getFinanzamtByBufaNr(const std::string& bufaNr) = 0;

  /// The codes of a named field list, which covers one form, a part of one, or several.
  virtual std::vector<long> getFelderByJahrAndVordruckIndex(const std::string& jahr,
                                                            const std::string& vordruckIndex) = 0;

  /// The description of a field, which is the same in all years.
  virtual std::string getFeldTextByFeldkennung(const std::string& feldkennung) = 0;

  /// The rows of a field in one form copy, ascending, without those marked "J".
  virtual std::vector<Kennzahl> getKennzahlByJahrLfdNrFeld(const std::string& jahr,
                                                           const std::string& lfdNrVordruck,
                                                           const std::string& feldkennung) = 0;

  /// The rows of several fields in one form copy that carry one of the insertion marks, or any
  /// mark if none is given. A field without such a row has no entry.
  virtual tamo::FeldJahrMap<std::vector<Kennzahl>>
  getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(const std::string& jahr,
                                                      const std::string& lfdNrVordruck,
                                                      std::set<long>& felder,
                                                      std::vector<char>& eingefuegtKZList) = 0;

  /// The form of each of the fields that the year has.
  virtual std::unordered_map<long, VordruckNameUndSortNr> getVordruckNamenOfFelder(
      const std::string& jahr, std::set<long> felder) = 0;

  /// Whether the year (four characters) has a form of the case kind (two characters).
  virtual bool checkVeranlagungsJahrSupported(const std::string& jahr,
                                              const std::string& unterfallArt) = 0;

  // The print texts and print positions of the fields that stand on the form named for them. One
  // field code that is not a number empties the whole answer.
  virtual tamo::FeldJahrMap<Feldtext> getFeldtexteByJahrFeldAndVordruckNameList(
      const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) = 0;
  virtual tamo::FeldJahrMap<Feld> getFelderByJahrFeldAndVordruckNameList(
      const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) = 0;

  virtual Formular getFormularByJahrAndSortId(const std::string& jahr, short sortId) = 0;
  virtual Formular getFormularByJahrAndVordruckName(const std::string& jahr,
                                                    const std::string& vordruckName) = 0;

  /// Ascending by `Id`.
  virtual std::vector<Zeichenformat> getAllZeichenformate() = 0;

  /// In the order `orderByBlockNummerSortId`, and by line where that does not decide.
  virtual std::vector<Blocktext> getBlocktexteByJahrAndVordruckName(
      const std::string& jahr, const std::string& vordruckName) = 0;

  virtual tamo::BlockMap<Block> getBlockMapByJahrAndVordruckName(
      const std::string& jahr, const std::string& vordruckName) = 0;

  /// Ascending by `BlockNr` as a text.
  virtual std::vector<Block> getBloeckeByJahrAndVordruckName(const std::string& jahr,
                                                             const std::string& vordruckName) = 0;
};
