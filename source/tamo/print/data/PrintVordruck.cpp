/*
 * Holds one form copy of a return and orders the copies for use in sets.
 */
#include "tamo/print/data/PrintVordruck.h"

#include <tuple>

#include "tamo/frame/KeyText.h"

PrintVordruck::PrintVordruck(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                             const std::string& vordruckName, const std::string& lfdNrVordruck,
                             int sort)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      VordruckName(vordruckName),
      LfdNrVordruck(lfdNrVordruck),
      Sort(sort) {}

// Copy numbers compare as texts, so "10" comes before "2", unlike in print order. `VordruckName`
// and `Zusatz` do not count.
bool operator<(const PrintVordruck& a, const PrintVordruck& b) {
  const auto key = [](const PrintVordruck& form) {
    return std::pair(tamo::KeyText::of(form.SteuerSchluessel),
                     std::tie(form.Jahr, form.Sort, form.LfdNrVordruck));
  };
  return key(a) < key(b);
}
