#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/BufaLandEnum.h"
#include "tamo/est/data/EstNds.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/Service.h"

/// The record store: the headers and data parts of the stored returns.
///
/// Texts are compared exactly. What is not stored is no error: a read gives a null or empty result
/// and a change does nothing. Data parts come in the order in which they were stored, as far as no
/// other order tells them apart. `vordruckName` is the form name that a part carries;
/// `vordruckIndexName` names a field list of the catalogue, to which a part belongs by its number.
///
/// Callers rely on the order of the virtual functions.
class TAMODATA_API EstNdsDataService : public Service {
 public:
  /// Stores the header, raises its content flags from the field codes and appends the parts, each
  /// under its own key. Storing a return twice doubles its parts.
  virtual void storeEstNds(const EstNds& estNds) = 0;
  /// Inserts or replaces a header. A replaced header's content flags stay.
  virtual void storeEstNdsVorsatz(const EstNdsVorsatz& vorsatz) = 0;
  /// Appends a part. Throws a `std::string` if its header is not stored.
  virtual void createEstNdsDatenteil(const EstNdsDatenteil& datenteil) = 0;
  /// Overwrites the first part with the same key; without one it does nothing. Throws a
  /// `std::string` if the part's header is not stored.
  virtual void storeEstNdsDatenteil(const EstNdsDatenteil& datenteil) = 0;
  /// Gives the parts that the catalogue knows their form's name and sort number.
  virtual void addVordruckName(const SteuerSchluessel& steuerSchluessel,
                               const std::string& jahr) = 0;

  /// Moves a return to another tax case. Its error codes stay under the old key.
  virtual void changeSteuerSchluessel(const EstNdsVorsatzKey& key,
                                      const SteuerSchluessel& steuerSchluessel) = 0;
  /// Sets `Vorgang` in the tax case's headers of all years whose tax office lies in `land`.
  virtual void changeVorgang(const SteuerSchluessel& steuerSchluessel, BufaLandEnum land,
                             const std::string& neuerVorgang) = 0;
  /// The same, only where it is `alterVorgang`.
  virtual void changeVorgang(const SteuerSchluessel& steuerSchluessel, BufaLandEnum land,
                             const std::string& alterVorgang, const std::string& neuerVorgang) = 0;
  /// An order number ends with the `Telenummer`, so a return kept under one moves to a new key.
  virtual void setTelenummer(const EstNdsVorsatzKey& key, const std::string& telenummer) = 0;
  virtual void setUebermittlungsZeitpunkt(const EstNdsVorsatzKey& key, const std::string& datum,
                                          const std::string& zeit) = 0;

  virtual EstNds getEstNdsByKey(const EstNdsVorsatzKey& key) = 0;
  /// The parts carry the catalogue's sort number of their form (0 if it has none) and are sorted
  /// by it, then by form copy, key figure, field and line.
  virtual EstNds getEstNdsByKeyOrderByVordruckSortNr(const EstNdsVorsatzKey& key) = 0;
  /// The first return with only the parts of one form, sorted by key figure and field.
  virtual EstNds getFirstEstNdsFilterVordruck(const std::string& vordruckName) = 0;
  virtual EstNdsVorsatz getEstNdsVorsatzByKey(const EstNdsVorsatzKey& key) = 0;
  /// The earliest stored of the headers present.
  virtual EstNdsVorsatz getFirstEstNdsVorsatz() = 0;
  /// Of several parts with that key, the first.
  virtual EstNdsDatenteil getEstNdsDatenteilByKey(const EstNdsDatenteilKey& key) = 0;
  /// A part whose form name was overwritten stays with its old form until `addVordruckName`.
  virtual std::vector<EstNdsDatenteil> getEstNdsDatenteileOfVordruck(
      const EstNdsVorsatzKey& key, const std::string& vordruckName,
      const std::string& lfdNrVordruck) = 0;
  /// Leaves out the empty text.
  virtual std::set<std::string> getLfdNrsVordruckByKeyAndVordruckName(
      const EstNdsVorsatzKey& key, const std::string& vordruckName) = 0;

  /// Whether parts share a key. Records an error for each such key that has none yet.
  virtual bool checkDatenteileForDoublets(const SteuerSchluessel& steuerSchluessel,
                                          const std::string& jahr) = 0;
  virtual bool checkFeldExists(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                               const std::string& feldkennung, const std::string& zeilenIndex,
                               const std::string& lfdNrVordruck) = 0;
  virtual bool checkOneOfFelderExists(const SteuerSchluessel& steuerSchluessel,
                                      const std::string& jahr,
                                      std::vector<std::string>& feldkennungen) = 0;
  virtual bool checkVordruckEintragExists(const SteuerSchluessel& steuerSchluessel,
                                          const std::string& jahr,
                                          const std::string& vordruckIndexName) = 0;
  virtual bool checkVordruckLfdNrEintragExists(const SteuerSchluessel& steuerSchluessel,
                                               const std::string& jahr,
                                               const std::string& vordruckIndexName,
                                               const std::string& lfdNrVordruck) = 0;
  virtual bool checkVordruckLfdNrZeilenEintragExists(const SteuerSchluessel& steuerSchluessel,
                                                     const std::string& jahr,
                                                     const std::string& vordruckIndexName,
                                                     const std::string& lfdNrVordruck,
                                                     const std::string& zeilenIndex) = 0;
  /// Whether the lines of these fields in one form copy are numbered 1 to n. Zero and texts that
  /// are not numbers are passed over, and no line at all is in sequence.
  virtual bool checkZeilenSequenceByFelder(const EstNdsVorsatzKey& key,
                                           std::vector<std::string>& feldkennungen,
                                           const std::string& lfdNrVordruck) = 0;
  /// Likewise for the copies of a form.
  virtual bool checkLfdNrSequenceByVorsatzAndVordruck(const EstNdsVorsatzKey& key,
                                                      const std::string& vordruckName) = 0;

  /// The parts of one form copy. Unlike the checks, it takes the copy before the list.
  virtual long countVordruckEintraegePerLfdNr(const SteuerSchluessel& steuerSchluessel,
                                              const std::string& jahr,
                                              const std::string& lfdNrVordruck,
                                              const std::string& vordruckIndexName) = 0;
  /// The copies of a form, told apart as texts.
  virtual long countVordruckLfdNr(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                                  const std::string& vordruckIndexName) = 0;
  /// The lines in use in one copy of the form VL.
  virtual long countAnlageVLZeilenIndizes(const SteuerSchluessel& steuerSchluessel,
                                          const std::string& jahr,
                                          const std::string& lfdNrVordruck) = 0;
  /// The parts of one field in one form copy, doublets included.
  virtual long countZeilenByVorsatzFeldAndLfdNr(const SteuerSchluessel& steuerSchluessel,
                                                const std::string& jahr,
                                                const std::string& feldkennung,
                                                const std::string& lfdNrVordruck) = 0;

  /// Clears the key figure of the parts that carry this one.
  virtual void resetKennzahl(const SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                             const std::string& sachBereich, const std::string& unterSachBereich,
                             const std::string& kennzahl) = 0;
  /// Removes header, parts and error codes.
  virtual void removeEstNds(const EstNdsVorsatzKey& key) = 0;
  /// Removes the parts whose field number is above `limit`, and all error codes of the return.
  /// A limit that is not a number changes nothing.
  virtual void removeFeldBiggerThan(const EstNdsVorsatzKey& key, const std::string& limit) = 0;
  /// Leaves the error codes.
  virtual void removeAll() = 0;

  /// The same as `getFirstEstNdsVorsatz`.
  virtual EstNdsVorsatz getOneEstNdsVorsatz() = 0;

  /// One line of quoted values for each header or part, sorted by key as texts.
  virtual std::string dumpAllVorsaetzeAsCSV() = 0;
  virtual std::string dumpAllDatenteileAsCSV() = 0;

  // Operations that spare the copies. Each does and logs what its copying namesake does; a view is
  // valid until the store next changes.

  /// Takes the parts over.
  virtual void storeEstNds(EstNds&& estNds) = 0;
  /// The parts that `getEstNdsByKey` would copy.
  virtual std::span<const EstNdsDatenteil> viewEstNdsDatenteile(const EstNdsVorsatzKey& key) = 0;
  /// A null pointer in place of the null part.
  virtual const EstNdsDatenteil* viewEstNdsDatenteilByKey(const EstNdsDatenteilKey& key) = 0;
  virtual std::vector<const EstNdsDatenteil*> viewEstNdsDatenteileOfVordruck(
      const EstNdsVorsatzKey& key, const std::string& vordruckName,
      const std::string& lfdNrVordruck) = 0;
};
