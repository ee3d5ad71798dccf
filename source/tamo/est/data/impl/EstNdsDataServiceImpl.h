/*
 * Declares the service through which callers store, read, check and dump tax returns. Returns are
 * addressed by an EstNdsVorsatzKey, single parts by an EstNdsDatenteilKey. Reading comes in two
 * forms: the get methods hand out values that the caller owns, the view methods hand out spans or
 * pointers into storage that the service's tables own. A caller stores the Vorsatz before it
 * creates or updates single parts, and lets go of views before it changes or removes anything.
 */
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDataService.h"

/// Holds no data: every operation fetches the tables and services that it needs. The operations are
/// defined in four files: storing and changing, reading, checks, and dumps.
class TAMODATA_API EstNdsDataServiceImpl : public EstNdsDataService {
 public:
  EstNdsDataServiceImpl();
  ~EstNdsDataServiceImpl() override;

  // Leaves the argument untouched at the price of a copy. A caller that no longer needs the return
  // should pass an rvalue and reach the other overload.
  void storeEstNds(const EstNds& estNds) override;
  void storeEstNdsVorsatz(const EstNdsVorsatz& vorsatz) override;
  // Adds a part even if one with the same key exists; checkDatenteileForDoublets finds such pairs
  // later. Throws a std::string if the Vorsatz is missing.
  void createEstNdsDatenteil(const EstNdsDatenteil& datenteil) override;
  void storeEstNdsDatenteil(const EstNdsDatenteil& datenteil) override;
  // Needed after parts were stored without their Vordruck names, because the lookups by Vordruck
  // rely on the name held in each part.
  void addVordruckName(const SteuerSchluessel& steuerSchluessel, const std::string& jahr) override;
  // Moves a return to another SteuerSchluessel within the same Jahr. Does nothing if the key is
  // unknown.
  void changeSteuerSchluessel(const EstNdsVorsatzKey& key,
                              const SteuerSchluessel& steuerSchluessel) override;
  void changeVorgang(const SteuerSchluessel& steuerSchluessel, BufaLandEnum land,
                     const std::string& neuerVorgang) override;
  void changeVorgang(const SteuerSchluessel& steuerSchluessel, BufaLandEnum land,
                     const std::string& alterVorgang, const std::string& neuerVorgang) override;
  // May change the key of the return as well, depending on its OrdNrArt. After the call the caller
  // must not count on the old key still finding it.
  void setTelenummer(const EstNdsVorsatzKey& key, const std::string& telenummer) override;
  void setUebermittlungsZeitpunkt(const EstNdsVorsatzKey& key, const std::string& datum,
                                  const std::string& zeit) override;

  // Signals an unknown key by isNull on the result, not by an exception. A return that is not null
  // can still have no parts.
  EstNds getEstNdsByKey(const EstNdsVorsatzKey& key) override;
  EstNds getEstNdsByKeyOrderByVordruckSortNr(const EstNdsVorsatzKey& key) override;
  // The filter applies to the parts and not to the choice of the return: the result may be a
  // return without a single part of that Vordruck.
  EstNds getFirstEstNdsFilterVordruck(const std::string& vordruckName) override;
  EstNdsVorsatz getEstNdsVorsatzByKey(const EstNdsVorsatzKey& key) override;
  EstNdsVorsatz getFirstEstNdsVorsatz() override;
  EstNdsDatenteil getEstNdsDatenteilByKey(const EstNdsDatenteilKey& key) override;
  std::vector<EstNdsDatenteil> getEstNdsDatenteileOfVordruck(
      const EstNdsVorsatzKey& key, const std::string& vordruckName,
      const std::string& lfdNrVordruck) override;
  // The set sorts its numbers as text, so "10" comes before "2".
  std::set<std::string> getLfdNrsVordruckByKeyAndVordruckName(
      const EstNdsVorsatzKey& key, const std::string& vordruckName) override;
  // Returns true when doubles exist, that is, when the check has failed, and records an error for
  // them.
  bool checkDatenteileForDoublets(const SteuerSchluessel& steuerSchluessel,
                                  const std::string& jahr) override;
  bool checkFeldExists(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                       const std::string& feldkennung, const std::string& zeilenIndex,
                       const std::string& lfdNrVordruck) override;
  // The list is taken by non-const reference, so a temporary or a const vector cannot be passed.
  bool checkOneOfFelderExists(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                              std::vector<std::string>& feldkennungen) override;
  bool checkVordruckEintragExists(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                                  const std::string& vordruckIndexName) override;
  bool checkVordruckLfdNrEintragExists(const SteuerSchluessel& steuerSchluessel,
                                       const std::string& jahr,
                                       const std::string& vordruckIndexName,
                                       const std::string& lfdNrVordruck) override;
  bool checkVordruckLfdNrZeilenEintragExists(const SteuerSchluessel& steuerSchluessel,
                                             const std::string& jahr,
                                             const std::string& vordruckIndexName,
                                             const std::string& lfdNrVordruck,
                                             const std::string& zeilenIndex) override;
  bool checkZeilenSequenceByFelder(const EstNdsVorsatzKey& key,
                                   std::vector<std::string>& feldkennungen,
                                   const std::string& lfdNrVordruck) override;
  bool checkLfdNrSequenceByVorsatzAndVordruck(const EstNdsVorsatzKey& key,
                                              const std::string& vordruckName) override;
  long countVordruckEintraegePerLfdNr(const SteuerSchluessel& steuerSchluessel,
                                      const std::string& jahr, const std::string& lfdNrVordruck,
                                      const std::string& vordruckIndexName) override;
  long countVordruckLfdNr(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                          const std::string& vordruckIndexName) override;
  long countAnlageVLZeilenIndizes(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                                  const std::string& lfdNrVordruck) override;
  long countZeilenByVorsatzFeldAndLfdNr(const SteuerSchluessel& steuerSchluessel,
                                        const std::string& jahr, const std::string& feldkennung,
                                        const std::string& lfdNrVordruck) override;
  // Clears the Kennzahl fields of the matching parts; the parts themselves remain.
  void resetKennzahl(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                     const std::string& sachBereich, const std::string& unterSachBereich,
                     const std::string& kennzahl) override;
  void removeEstNds(const EstNdsVorsatzKey& key) override;
  // Expects the limit as decimal text. Fields equal to it are kept.
  void removeFeldBiggerThan(const EstNdsVorsatzKey& key, const std::string& limit) override;
  void removeAll() override;
  EstNdsVorsatz getOneEstNdsVorsatz() override;
  std::string dumpAllVorsaetzeAsCSV() override;
  std::string dumpAllDatenteileAsCSV() override;
  // Consumes the return: its list of parts is moved into the table, so the caller must not read it
  // afterwards.
  void storeEstNds(EstNds&& estNds) override;
  // The span owns nothing. Storing can reallocate the parts and removal destroys them, so use it
  // up before the next changing call.
  std::span<const EstNdsDatenteil> viewEstNdsDatenteile(const EstNdsVorsatzKey& key) override;
  // Gives nullptr if there is no such part. The pointer is bound to the same lifetime as the span
  // above.
  const EstNdsDatenteil* viewEstNdsDatenteilByKey(const EstNdsDatenteilKey& key) override;
  // Copying the vector copies only the pointers; use getEstNdsDatenteileOfVordruck for parts that
  // must outlive a change.
  std::vector<const EstNdsDatenteil*> viewEstNdsDatenteileOfVordruck(
      const EstNdsVorsatzKey& key, const std::string& vordruckName,
      const std::string& lfdNrVordruck) override;

  /// Records the error unless the data part already has one, whatever its number.
  void storeDistinctErrorCode(const EstNdsDatenteilKey& key, long code);

  // How many of the parts, and whether any, belong to a field list of the catalogue.
  long internalCountVordruckEintraege(const std::vector<EstNdsDatenteil>& datenteile,
                                      const std::string& jahr,
                                      const std::string& vordruckIndexName);
  bool internalCheckVordruckEintragExists(const std::vector<EstNdsDatenteil>& datenteile,
                                          const std::string& jahr,
                                          const std::string& vordruckIndexName);
};
