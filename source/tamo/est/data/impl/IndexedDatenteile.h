#pragma once

#include <vector>

#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/impl/DatenteilSelection.h"
#include "tamo/est/data/impl/PositionIndex.h"

/// From field, line and form copy to the positions within one return.
using EstNdsDatenteilSubHashMap = tamo::PositionIndex;

namespace tamo {

/// The data parts of one return with their six indexes, whose keys can therefore leave out tax case
/// and year. Parts are only appended or changed in place, so a position keeps naming the same part.
struct IndexedDatenteile {
  /// Files a part in every index, or anew in one, under the texts that it has now.
  void file(Position position);
  void fileByKennzahl(Position position);
  void fileByVordruck(Position position);

  /// The parts that one of the indexes has under the key.
  DatenteilSelection select(const PositionIndex& index, const PositionIndex::Key& key) const;

  /// The parts that `vorsatzFeldKeyIndex` has under the field code, of the form copy.
  DatenteilSelection selectByFeldAndLfdNr(std::string_view feldkennung,
                                          std::string_view lfdNrVordruck) const;

  std::vector<EstNdsDatenteil> datenteile;

  EstNdsDatenteilSubHashMap keyIndex;
  EstNdsDatenteilSubHashMap vorsatzDatenteilSubKeyIndex;  ///< For the search for doublets.

  PositionIndex resetKennzahlKeyIndex;  ///< SachBereich, UnterSachBereich, KennZahl
  PositionIndex feldKeyIndex;           ///< Feldkennung, LfdNrVordruck
  PositionIndex vordruckKeyIndex;       ///< VordruckName, LfdNrVordruck
  PositionIndex vorsatzFeldKeyIndex;    ///< Feldkennung
};

/// The key of `keyIndex` and of `vorsatzDatenteilSubKeyIndex`.
inline PositionIndex::Key subKeyOf(const EstNdsDatenteil& datenteil) {
  return {datenteil.Feldkennung, datenteil.ZeilenIndex, datenteil.LfdNrVordruck};
}

inline PositionIndex::Key subKeyOf(const EstNdsDatenteilKey& key) {
  return {key.getFeldkennung(), key.getZeilenIndex(), key.getLfdNrVordruck()};
}

}  // namespace tamo
