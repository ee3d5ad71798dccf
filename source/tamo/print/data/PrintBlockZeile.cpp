/*
 * Holds one block line of a form copy and orders such lines for use in sets.
 */
#include "tamo/print/data/PrintBlockZeile.h"

#include <tuple>

#include "tamo/frame/KeyText.h"

PrintBlockZeile::PrintBlockZeile(const ::SteuerSchluessel& steuerSchluessel,
                                 const std::string& jahr, const std::string& vordruckName,
                                 const std::string& blockNr, const std::string& zeilenIndex,
                                 int sort)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      VordruckName(vordruckName),
      BlockNr(blockNr),
      ZeilenIndex(zeilenIndex),
      Sort(sort) {}

// `VordruckName` takes no part: rows with the same `Sort` and otherwise equal keys count as one in
// a set, whatever their form names. `ZeilenIndex` compares as text, "10" before "9".
bool operator<(const PrintBlockZeile& a, const PrintBlockZeile& b) {
  const auto key = [](const PrintBlockZeile& row) {
    return std::pair(tamo::KeyText::of(row.SteuerSchluessel),
                     std::tie(row.Jahr, row.Sort, row.BlockNr, row.ZeilenIndex));
  };
  return key(a) < key(b);
}
