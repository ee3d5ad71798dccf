/*
 * Checks the questions the record service answers about stored parts: whether a form, copy or line
 * occurs, how many there are, and whether their numbers run without gaps. Form membership is
 * tested against the real field list from the master data, so the test derives its field numbers
 * from that list and does not fix them. The last test repeats several of these calls on a very
 * large return, where a search through the whole list per call would show.
 */
#include <algorithm>
#include <utility>

#include "RecordStoreFixture.h"
#include "tamo/master/data/MasterDataService.h"

namespace {

using RecordChecks = RecordStoreFixture;

TEST_F(RecordChecks, APartBelongsToAFormByItsFieldNumberAlone) {
  const auto fields = getMasterDataService()->getFelderByJahrAndVordruckIndex(jahr, "KAP");
  // Stops the test before min and max would run on an empty list, and provides a second entry for
  // the upper end.
  ASSERT_GE(fields.size(), 2u);
  const long lowest = std::ranges::min(fields);
  const long highest = std::ranges::max(fields);
  const std::string low = std::to_string(lowest);
  // The leading zero shows that fields are matched by number and not by text.
  const std::string high = "0" + std::to_string(highest);

  // Stores numbers that are not in the list, from just below it upwards, under the name "KAP".
  // None of them may count as part of the form. The cap keeps this to 2002 numbers at most, even
  // for a wide list.
  for (long number = lowest - 1; number <= std::min(lowest + 2000, highest + 1); ++number) {
    if (std::ranges::count(fields, number) == 0)
      store({{std::to_string(number), "3", "3", "", "KAP"}});
  }
  EXPECT_FALSE(service.checkVordruckEintragExists(taxCase, jahr, "KAP"));

  store({{low, "1", "1"}, {low, "2", "1"}, {high, "1", "1"}, {high, "3", "01"}, {low, "1", ""}});
  EXPECT_TRUE(service.checkVordruckEintragExists(taxCase, jahr, "KAP"));
  EXPECT_TRUE(service.checkVordruckLfdNrEintragExists(taxCase, jahr, "KAP", "01"));
  EXPECT_FALSE(service.checkVordruckLfdNrEintragExists(taxCase, jahr, "KAP", "3"));
  EXPECT_TRUE(service.checkVordruckLfdNrZeilenEintragExists(taxCase, jahr, "KAP", "1", "2"));
  EXPECT_FALSE(service.checkVordruckLfdNrZeilenEintragExists(taxCase, jahr, "KAP", "1", "3"));
  // This call takes the copy number before the form name, unlike its neighbours. It counts parts,
  // not distinct lines: two of the low field and one of the high field.
  EXPECT_EQ(service.countVordruckEintraegePerLfdNr(taxCase, jahr, "1", "KAP"), 3);
  EXPECT_EQ(service.countVordruckLfdNr(taxCase, jahr, "KAP"), 3);
  EXPECT_EQ(service.countVordruckLfdNr(taxCase, jahr, "no such list"), 0);
}

TEST_F(RecordChecks, CopiesAndLinesMustRunFromOneWithoutGaps) {
  // Order and repeats do not matter, and "1" and "01" are the same number. Zero, empty text and
  // text that is no plain number are passed over, which is why " 2" passes without a 1 while "2"
  // does not. A negative number breaks the sequence.
  const std::pair<std::vector<std::string>, bool> cases[] = {{{}, true},
                                                             {{"3", "1", "2"}, true},
                                                             {{"1", "01", "2"}, true},
                                                             {{"0", "", "x", " 2"}, true},
                                                             {{"1", "3"}, false},
                                                             {{"2"}, false},
                                                             {{"-1", "1"}, false}};
  for (const auto& [numbers, inSequence] : cases) {
    SCOPED_TRACE(testing::PrintToString(numbers));
    service.removeAll();
    std::vector<std::string> felder;
    for (const std::string& number : numbers) {
      felder.push_back("f" + number);
      store({{"copy", "9", number, "", "N"},
             {felder.back(), number, "7"},
             {felder.back(), "9", "8"}});
    }
    EXPECT_EQ(service.checkLfdNrSequenceByVorsatzAndVordruck(key, "N"), inSequence);
    EXPECT_EQ(service.checkZeilenSequenceByFelder(key, felder, "7"), inSequence);
  }
}

// Anything quadratic would not finish in bearable time.
TEST_F(RecordChecks, HandleAHundredThousandParts) {
  constexpr int kParts = 100'000;
  constexpr int kCopies = 80'000;
  const std::string feld = "0202305";
  EstNds large = estNds({});
  large.Datenteile.reserve(kParts);
  for (int i = 0; i < kParts; ++i) {
    // The remainder gives copies 1 to 20000 two parts and the other 60000 one part. The doubled
    // parts share their whole key and are therefore doublets.
    large.Datenteile.emplace_back(taxCase, jahr, feld, "1", std::to_string(i % kCopies + 1));
  }
  service.storeEstNds(std::move(large));
  // Must come before the checks on "N", because the parts were stored without a form name.
  service.addVordruckName(taxCase, jahr);

  long lines = 0;
  // Scanning the full list for each copy would take 80000 times 100000 steps, eight thousand
  // million in total.
  for (int copy = 1; copy <= kCopies; ++copy) {
    lines += service.countZeilenByVorsatzFeldAndLfdNr(taxCase, jahr, feld, std::to_string(copy));
  }
  EXPECT_EQ(lines, kParts);
  EXPECT_EQ(service.countVordruckLfdNr(taxCase, jahr, "N"), kCopies);
  EXPECT_TRUE(service.checkLfdNrSequenceByVorsatzAndVordruck(key, "N"));
  EXPECT_TRUE(service.checkDatenteileForDoublets(taxCase, jahr));
  // Copy 20000 is the last doubled one and 20001 the first single one, so the two lines test the
  // exact border.
  EXPECT_FALSE(errors.getErrorCodeByDatenteil({taxCase, jahr, feld, "1", "20000"}).isNull);
  EXPECT_TRUE(errors.getErrorCodeByDatenteil({taxCase, jahr, feld, "1", "20001"}).isNull);
}

}  // namespace
