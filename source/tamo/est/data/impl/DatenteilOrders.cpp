/*
 * Defines each order once, as a function that turns a data part into a key which compares field by
 * field from the left. The comparison structs and the sort functions use the same key functions,
 * so a change to a key changes both alike.
 */
#include "tamo/est/data/impl/DatenteilOrders.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "tamo/frame/SortByKey.h"
#include "tamoutil/Numbers.h"

using tamoutil::string2Long;

namespace {

std::array<std::int32_t, 3> kennzahlKey(const EstNdsDatenteil& d) {
  return {string2Long(d.SachBereich), string2Long(d.KennZahl), string2Long(d.Feldkennung)};
}

// The views point into `d`, so the key holds only while that part lives unchanged. The tax case
// text is built by the call, so the pair owns it.
std::pair<std::string, std::array<std::string_view, 5>> textKey(const EstNdsDatenteil& d) {
  return {d.SteuerSchluessel.toString(),
          {d.Jahr, d.VordruckName, d.LfdNrVordruck, d.Feldkennung, d.ZeilenIndex}};
}

std::array<std::int32_t, 6> vordruckSortNrKey(const EstNdsDatenteil& d) {
  return {static_cast<std::int32_t>(d.VordruckSortNr),
          string2Long(d.LfdNrVordruck),
          string2Long(d.SachBereich),
          string2Long(d.KennZahl),
          string2Long(d.Feldkennung),
          string2Long(d.ZeilenIndex)};
}

}  // namespace

bool orderBySachbereichKennzahlFeldkennung::operator()(EstNdsDatenteil a, EstNdsDatenteil b) {
  return kennzahlKey(a) < kennzahlKey(b);
}

bool orderBySteuerSchluesselJahrVordrucknameLfdNrVordruckFeldkennungZeilenindex::operator()(
    EstNdsDatenteil a, EstNdsDatenteil b) {
  return textKey(a) < textKey(b);
}

bool orderByVordruckSortNrLfdNrVordruckSachbereichKennzahlFeldkennungZeilenindex::operator()(
    EstNdsDatenteil a, EstNdsDatenteil b) {
  return vordruckSortNrKey(a) < vordruckSortNrKey(b);
}

namespace tamo {

void sortByKennzahl(DatenteilSelection& selection) {
  sortByKey(selection, [](const EstNdsDatenteil* d) { return kennzahlKey(*d); });
}

// Sorting moves the pointers and leaves the parts in place, which keeps the views in the keys
// valid.
void sortByKeyTexts(DatenteilSelection& selection) {
  sortByKey(selection, [](const EstNdsDatenteil* d) { return textKey(*d); });
}

// Here the parts themselves change places; the key consists of numbers and does not refer to them.
void sortByVordruckSortNr(std::vector<EstNdsDatenteil>& datenteile) {
  sortByKey(datenteile, vordruckSortNrKey);
}

}  // namespace tamo
