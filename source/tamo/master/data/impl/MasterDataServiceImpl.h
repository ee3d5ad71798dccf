/*
 * Answers catalogue queries for the rest of the program as the implementation of
 * `MasterDataService`. Apart from the tax office, the single field text and the character formats,
 * a query is asked for one year, given as text. Results come back by value, so a caller may keep
 * or change them. The block line query in `BlockRows.cpp` shows the usual path: first the form for
 * its sort id, then the fields for a map from field code to form name.
 */
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tamo/master/data/MasterDataService.h"

class TAMODATA_API MasterDataServiceImpl : public MasterDataService {
 public:
  MasterDataServiceImpl();
  ~MasterDataServiceImpl() override;

  Finanzamt getFinanzamtByBufaNr(const std::string& bufaNr) override;
  std::vector<long> getFelderByJahrAndVordruckIndex(const std::string& jahr,
                                                    const std::string& vordruckIndex) override;
  std::string getFeldTextByFeldkennung(const std::string& feldkennung) override;
  std::vector<Kennzahl> getKennzahlByJahrLfdNrFeld(const std::string& jahr,
                                                   const std::string& lfdNrVordruck,
                                                   const std::string& feldkennung) override;
  tamo::FeldJahrMap<std::vector<Kennzahl>> getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(
      const std::string& jahr, const std::string& lfdNrVordruck, std::set<long>& felder,
      std::vector<char>& eingefuegtKZList) override;
  // `felder` is taken by value, so the caller's set stays as it was.
  std::unordered_map<long, VordruckNameUndSortNr> getVordruckNamenOfFelder(
      const std::string& jahr, std::set<long> felder) override;
  bool checkVeranlagungsJahrSupported(const std::string& jahr,
                                      const std::string& unterfallArt) override;
  tamo::FeldJahrMap<Feldtext> getFeldtexteByJahrFeldAndVordruckNameList(
      const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) override;
  // The map holds one form name per field code, so a code wanted on two forms takes two calls.
  // Callers must expect gaps: `getBlockZeilenOfFormular` looks up each field and falls back to an
  // empty one.
  tamo::FeldJahrMap<Feld> getFelderByJahrFeldAndVordruckNameList(
      const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen) override;
  Formular getFormularByJahrAndSortId(const std::string& jahr, short sortId) override;
  // `getBlockZeilenOfFormular` reads `SortId` from the result without a check, so an unknown form
  // must still yield an object, with 0 there.
  Formular getFormularByJahrAndVordruckName(const std::string& jahr,
                                            const std::string& vordruckName) override;
  std::vector<Zeichenformat> getAllZeichenformate() override;
  std::vector<Blocktext> getBlocktexteByJahrAndVordruckName(
      const std::string& jahr, const std::string& vordruckName) override;
  tamo::BlockMap<Block> getBlockMapByJahrAndVordruckName(const std::string& jahr,
                                                         const std::string& vordruckName) override;
  std::vector<Block> getBloeckeByJahrAndVordruckName(const std::string& jahr,
                                                     const std::string& vordruckName) override;

  /// From field code to the sort number of the named form, 0 for a form that the year lacks.
  /// Empty, with an error line, if one of the codes is not a number.
  std::unordered_map<long, short> mapFeldVordruckStringMapToFeldVordruckNumberMap(
      const std::string& jahr, tamo::FeldVordruckNameMap& feldVordruckNamen);
};
