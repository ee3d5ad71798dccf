#pragma once

#include <set>
#include <string>
#include <vector>

#include "tamo/master/data/MasterDataService.h"
#include "tamo/print/data/PrintDataService.h"

// The insertion marks of the key figures, which decide how a field is printed.
inline constexpr char _EINGEFUEGT_DURCH_NORMAL_KZ = ' ';
inline constexpr char _EINGEFUEGT_DURCH_PLAUSI_KZ = 'P';
inline constexpr char _EINGEFUEGT_DURCH_SONDER_KZ = 'S';
inline constexpr char _EINGEFUEGT_DURCH_EXTERN_KZ = 'E';

/// Each query has a source file of its own. No operation changes its arguments.
class TAMODATA_API PrintDataServiceImpl : public PrintDataService {
 public:
  PrintDataServiceImpl();
  ~PrintDataServiceImpl() override;

  std::vector<PrintFeld> getAllPrintableFelder(const SteuerSchluessel& steuerSchluessel,
                                               const std::string& jahr) override;
  std::vector<PrintFeld> getAllSonderbehandlungsFelder(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr) override;
  std::vector<PrintFormularBlock> getVerwendeteBloeckeOfFormular(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      const std::string& vordruckName) override;
  std::vector<PrintBlockZeile> getBlockZeilenOfFormular(const SteuerSchluessel& steuerSchluessel,
                                                        const std::string& jahr,
                                                        const std::string& vordruckName,
                                                        const std::string& lfdNrVordruck) override;
  std::vector<PrintVordruck> getVordruckeByVordruckNamen(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      std::set<std::string>& vordruckNamen) override;
  void addBlockVerwendung(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                          const std::string& vordruckName, const std::string& blockNummer,
                          const std::string& zeilenIndex) override;
  void removeBlockVerwendungenBySteuerSchluesselAndJahr(const SteuerSchluessel& steuerSchluessel,
                                                        const std::string& jahr) override;
  void removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(
      const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
      const std::string& vordruckName) override;
  void removeAll() override;
  tamo::PrintFeldJoin viewAllPrintableFelder(const SteuerSchluessel& steuerSchluessel,
                                             const std::string& jahr) override;
  tamo::PrintFeldJoin viewAllSonderbehandlungsFelder(const SteuerSchluessel& steuerSchluessel,
                                                     const std::string& jahr) override;

  /// The data parts whose field has a key figure with one of the marks, or any if none is given.
  std::vector<PrintFeld> getPrintFelderByEingefuegtKZs(const SteuerSchluessel& steuerSchluessel,
                                                       const std::string& jahr,
                                                       std::vector<char>& eingefuegtKZs);

  /// The form of each field; of several parts of one field, the last decides.
  tamo::FeldVordruckNameMap extractFelderFromEstNds(std::vector<EstNdsDatenteil>& datenteile);

  /// The entries of `vordruckNamen` whose field stands in `felder`.
  tamo::FeldVordruckNameMap removeNoneExistingFelder(tamo::FeldVordruckNameMap& vordruckNamen,
                                                     tamo::FeldJahrMap<Feld>& felder,
                                                     const std::string& jahr);

  /// The field codes that are numbers.
  std::set<long> extractFelderOhneVordruckFromFelderMitVordruck(
      tamo::FeldVordruckNameMap& vordruckNamen);

 private:
  tamo::PrintFeldJoin joinMarkedFelder(const SteuerSchluessel& steuerSchluessel,
                                       const std::string& jahr, std::vector<char>& eingefuegtKZs);

  /// The fields' key figures with one of the marks. Those of the first form copy speak for all.
  tamo::FeldJahrMap<std::vector<Kennzahl>> markedKennzahlen(
      const std::string& jahr, tamo::FeldVordruckNameMap& vordruckNamen,
      std::vector<char>& eingefuegtKZs);
};
