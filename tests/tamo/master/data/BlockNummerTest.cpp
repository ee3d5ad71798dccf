/*
 * Checks how a block number is cut into one leading character and six groups of three, and what is
 * left of an earlier number when the same object is decomposed again.
 */
#include <gtest/gtest.h>

#include "support/Printed.h"
#include "tamo/master/data/BlockNummer.h"

namespace {

TEST(BlockNummer, SplitsIntoSevenParagraphs) {
  // The last text has 22 characters, one group more than fits, so 008 is dropped. The group 0x2
  // counts as 0 because reading stops at the x.
  const struct {
    const char* nummer;
    std::string dotted;
    std::array<std::int16_t, 7> numbers;
  } cases[] = {
      {"1090050", "1.090.050.000.000.000.000", {1, 90, 50}},
      {"", "0.000.000.000.000.000.000", {}},
      {"17", "1.7.000.000.000.000.000", {1, 7}},
      {"10x2003", "1.0x2.003.000.000.000.000", {1, 0, 3}},
      {"1002003004005006007008", "1.002.003.004.005.006.007", {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    const BlockNummer nummer(c.nummer);
    EXPECT_EQ(printed(nummer), "BlockNummer:=" + c.dotted + "\n");
    EXPECT_EQ(nummer.paragraphNumbers, c.numbers) << c.nummer;
  }
}

TEST(BlockNummer, KeepsWhatANewNumberDoesNotReachUntilItIsReset) {
  BlockNummer nummer("1090050");
  nummer.blockNummer = "2abc";

  nummer.decompose();
  // The text "2abc" reaches two paragraphs only, so 050 stays in the third; the second number
  // stays 90 because abc yields none.
  EXPECT_EQ(nummer.toString(), "2.abc.050.000.000.000.000");
  EXPECT_EQ(nummer.paragraphNumbers[1], 90);

  nummer.initParagraphs();
  nummer.decompose();
  EXPECT_EQ(nummer.toString(), "2.abc.000.000.000.000.000");
  EXPECT_EQ(nummer.paragraphNumbers[1], 0);
}

}  // namespace
