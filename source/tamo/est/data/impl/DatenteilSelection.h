/*
 * Selects data parts by pointer, in their original order, without copying them. A selection is
 * valid only while the parts stay where they are, so growing or destroying their container ends
 * it; `copiesOf` gives independent records.
 */
#pragma once

#include <span>
#include <vector>

#include "tamo/est/data/EstNdsDatenteil.h"

namespace tamo {

/// Some data parts, read where they stand.
using DatenteilSelection = std::vector<const EstNdsDatenteil*>;

// The null pointer cannot occur in the result, since each entry is the address of an element.
template <class Predicate>
DatenteilSelection selectIf(std::span<const EstNdsDatenteil> datenteile, Predicate isSelected) {
  DatenteilSelection selection;
  selection.reserve(datenteile.size());
  for (const EstNdsDatenteil& datenteil : datenteile) {
    if (isSelected(datenteil)) selection.push_back(&datenteil);
  }
  return selection;
}

inline std::vector<EstNdsDatenteil> copiesOf(const DatenteilSelection& selection) {
  std::vector<EstNdsDatenteil> copies;
  copies.reserve(selection.size());
  for (const EstNdsDatenteil* datenteil : selection) copies.push_back(*datenteil);
  return copies;
}

}  // namespace tamo
