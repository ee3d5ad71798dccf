#pragma once

#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/impl/IndexedDatenteile.h"
#include "tamo/est/data/impl/ReturnMap.h"
#include "tamo/frame/DataTabelle.h"
#include "tamo/frame/StringKey.h"
#include "tamo/master/data/VordruckNameUndSortNr.h"

/// The data parts of the stored returns. It knows nothing of their headers and checks nothing: for
/// an absent key a lookup gives an empty result or the null part, and a change does nothing. Parts
/// come in the order of their creation, as far as no other order tells them apart.
class TAMODATA_API EstNdsDatenteilTabelle : public DataTabelle {
 public:
  EstNdsDatenteilTabelle();
  ~EstNdsDatenteilTabelle() override;

  /// Appends the part to those of its return, even if one of them has its key.
  void create(const EstNdsDatenteil& datenteil);
  void createList(const std::vector<EstNdsDatenteil>& datenteile);
  void createList(std::vector<EstNdsDatenteil>&& datenteile);

  /// Overwrites the first part with the same key. The form index does not follow a new form name.
  void store(const EstNdsDatenteil& datenteil);

  /// Gives each part whose field number is in `vordrucke` that form, and rebuilds the form index.
  void setVordruckNameByVorsatzKey(
      const EstNdsVorsatzKey& key,
      const std::unordered_map<long, VordruckNameUndSortNr>& vordrucke);
  void updateVordruckIndex(const EstNdsVorsatzKey& key);

  /// Clears the key figure, with its value, in the parts that carry it now.
  void resetKennzahl(const EstNdsResetKennzahlKey& key);

  void removeAll();
  void removeByVorsatzKey(const EstNdsVorsatzKey& key);

  // Each empties one index of a return and leaves its parts.
  void removeFromKeyIndexByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeFromResetKennzahlKeyByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeFromVorsatzFeldKeyByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeFromVordruckKeyByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeFromFeldKeyByVorsatzKey(const EstNdsVorsatzKey& key);

  /// Whether `findByKey` gives a part, without walking the key's doublets.
  bool contains(const EstNdsDatenteilKey& key);
  bool checkVorsatzFeldKeyExists(const EstNdsVorsatzFeldKey& key);
  /// Each key that several parts share, once.
  std::vector<EstNdsDatenteilKey> findDoublesByVorsatzKey(const EstNdsVorsatzKey& key);
  std::set<long> findFeldkennungenByVorsatzKey(const EstNdsVorsatzKey& key);
  /// From each line of a copy of the form VL to the field code of the last part on it.
  std::unordered_map<std::string, std::string, StringKey>
  findAnlageVLZeilenIndizesByVorsatzKeyAndLfdNr(const EstNdsVorsatzKey& key,
                                                const std::string& lfdNrVordruck);

  // The numbers of form copies and of lines, without 0 and without texts that are not numbers.
  std::set<long> findLfdNrnByVorsatzAndVordruck(const EstNdsVorsatzKey& key,
                                                const std::string& vordruckName);
  std::set<long> findZeilenByFeldKeys(const EstNdsVorsatzKey& key,
                                      std::vector<std::string>& feldkennungen,
                                      const std::string& lfdNrVordruck);

  EstNdsDatenteil findByInternalIndex(const EstNdsVorsatzKey& key, unsigned int position);
  EstNdsDatenteil findFirstByKey(const EstNdsDatenteilKey& key);
  std::vector<EstNdsDatenteil> findByKey(const EstNdsDatenteilKey& key);
  std::vector<EstNdsDatenteil> findByVorsatzKey(const EstNdsVorsatzKey& key);
  std::vector<EstNdsDatenteil> findByVordruckKey(const EstNdsVordruckKey& key);
  std::vector<EstNdsDatenteil> findByVorsatzFeldAndLfdNr(const EstNdsVorsatzKey& key,
                                                         const std::string& feldkennung,
                                                         const std::string& lfdNrVordruck);
  std::vector<EstNdsDatenteil> findByVorsatzKeyAndLfdNr(const EstNdsVorsatzKey& key,
                                                        const std::string& lfdNrVordruck);
  std::vector<EstNdsDatenteil> findByVorsatzKeyLfdNrAndZeile(const EstNdsVorsatzKey& key,
                                                             const std::string& lfdNrVordruck,
                                                             const std::string& zeilenIndex);
  /// Sorted by key figure and field.
  std::vector<EstNdsDatenteil> findByVorsatzKeyAndVordruck(const EstNdsVorsatzKey& key,
                                                           const std::string& vordruckName);
  /// Sorted by tax case, year, form name, form copy, field and line, as texts.
  std::vector<EstNdsDatenteil> findAll();
  /// The copies carry the catalogue's sort number of their form, or 0, and are sorted by it first.
  std::vector<EstNdsDatenteil> findByVorsatzKeyOrderByVordruckSortNr(const EstNdsVorsatzKey& key);

  // What the `find` of the same name copies, in place and valid until the table next changes. A
  // null pointer stands for an absent part.
  const EstNdsDatenteil* viewFirstByKey(const EstNdsDatenteilKey& key);
  std::span<const EstNdsDatenteil> viewByVorsatzKey(const EstNdsVorsatzKey& key);
  tamo::DatenteilSelection viewByVordruckKey(const EstNdsVordruckKey& key);
  tamo::DatenteilSelection viewByVorsatzFeldAndLfdNr(const EstNdsVorsatzKey& key,
                                                     const std::string& feldkennung,
                                                     const std::string& lfdNrVordruck);
  tamo::DatenteilSelection viewByVorsatzKeyAndLfdNr(const EstNdsVorsatzKey& key,
                                                    const std::string& lfdNrVordruck);
  tamo::DatenteilSelection viewByVorsatzKeyLfdNrAndZeile(const EstNdsVorsatzKey& key,
                                                         const std::string& lfdNrVordruck,
                                                         const std::string& zeilenIndex);
  tamo::DatenteilSelection viewByVorsatzKeyAndVordruck(const EstNdsVorsatzKey& key,
                                                       const std::string& vordruckName);
  tamo::DatenteilSelection viewAll();

 private:
  /// The parts of the return that the key names; none if it is absent.
  template <class Key>
  const tamo::IndexedDatenteile& stored(const Key& key) {
    const tamo::IndexedDatenteile* found = datenteileByVorsatz_.find(key);
    return found ? *found : none_;
  }

  void clearIndex(const EstNdsVorsatzKey& key, tamo::PositionIndex tamo::IndexedDatenteile::*index);

  tamo::ReturnMap<tamo::IndexedDatenteile> datenteileByVorsatz_;
  const tamo::IndexedDatenteile none_{};
};
