/*
 * Checks the comparison objects that sort data parts, mostly through one helper that proves the
 * rank of the fields. The tests differ in how a field is compared: as a whole number, as text, or,
 * for the sort number, as a signed value. The caller lists the fields from most to least
 * significant, and the helper builds pairs in which just the deciding field favours the first
 * part.
 */
#include <gtest/gtest.h>

#include "tamo/est/data/impl/DatenteilOrders.h"

namespace {

using D = EstNdsDatenteil;
using Fields = std::vector<std::string D::*>;

/// Each field must decide against all fields after it.
template <class Order>
void expectPrecedence(Order before, const Fields& fields, const char* low, const char* high) {
  // Fields before the deciding one stay equal, and those after it point the other way. With three
  // fields and the second deciding, a is ("", "2", "10") and b is ("", "10", "2"), so an order
  // that looked at the third field first would fail.
  for (std::size_t deciding = 0; deciding < fields.size(); ++deciding) {
    D a, b;
    for (std::size_t i = deciding; i < fields.size(); ++i) {
      a.*fields[i] = i == deciding ? low : high;
      b.*fields[i] = i == deciding ? high : low;
    }
    EXPECT_TRUE(before(a, b)) << "field " << deciding << ": " << low << " before " << high;
    // Sorting needs a strict order: never true both ways, and never true for a part against
    // itself.
    EXPECT_FALSE(before(b, a) || before(a, a)) << "field " << deciding;
  }
}

TEST(DatenteilOrders, ByKeyFigureComparesWholeNumbers) {
  // Text that is not wholly a number does not count by its digits: " 7" and "7A" sort below 1, not
  // as 7. Empty text sorts above -3.
  for (const auto& [low, high] : {std::pair{"2", "10"}, {"-3", ""}, {" 7", "1"}, {"7A", "001"}}) {
    expectPrecedence(orderBySachbereichKennzahlFeldkennung(),
                     {&D::SachBereich, &D::KennZahl, &D::Feldkennung}, low, high);
  }
}

TEST(DatenteilOrders, ByKeyComparesTexts) {
  orderBySteuerSchluesselJahrVordrucknameLfdNrVordruckFeldkennungZeilenindex before;
  // As text, "10" precedes "2". The last pair needs unsigned bytes, since 0xE4 as a signed char
  // would be negative and sort before "z".
  for (const auto& [low, high] : {std::pair{"10", "2"}, {"", "0"}, {"z", "\xE4"}}) {
    expectPrecedence(
        before, {&D::Jahr, &D::VordruckName, &D::LfdNrVordruck, &D::Feldkennung, &D::ZeilenIndex},
        low, high);
  }
  // The tax case outranks the year: "10" wins as text although its year is the later one.
  EXPECT_TRUE(before({SteuerSchluessel("10"), "2008", "", "", ""},
                     {SteuerSchluessel("2"), "2007", "", "", ""}));
}

TEST(DatenteilOrders, BySortNumberComparesSignedNumbers) {
  orderByVordruckSortNrLfdNrVordruckSachbereichKennzahlFeldkennungZeilenindex before;
  expectPrecedence(
      before, {&D::LfdNrVordruck, &D::SachBereich, &D::KennZahl, &D::Feldkennung, &D::ZeilenIndex},
      "2", "10");
  D negative;
  // Read as a signed 32-bit value this is -1, so the part comes first even though its copy number
  // 9 would put it last.
  negative.VordruckSortNr = 0xFFFFFFFF;
  negative.LfdNrVordruck = "9";
  EXPECT_TRUE(before(negative, D()));
}

}  // namespace
