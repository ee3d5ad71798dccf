#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tamo/wrapper/foreign/FinanzamtDirectory.h"

using testing::ElementsAre;

namespace {

/// The numbers up to the end row.
std::vector<int> numbersOf(const FinanzamtEintrag* row) {
  std::vector<int> numbers;
  for (; row->nummer != 0; ++row) {
    EXPECT_EQ(row->kennzeichen, 'J') << row->nummer;
    numbers.push_back(row->nummer);
  }
  EXPECT_STREQ(row->name, "-");
  EXPECT_EQ(row->kennzeichen, '-');
  return numbers;
}

TEST(FinanzamtDirectory, StatesStandInTheOrderOfTheirNames) {
  EXPECT_THAT(numbersOf(getFALandList()), ElementsAre(28, 91, 92, 11, 30, 24, 22, 26, 40, 23, 51,
                                                      52, 53, 54, 55, 56, 27, 10, 32, 31, 21, 41));
  EXPECT_STREQ(getFALandList()->name, "Baden-W\xFCrttemberg");
}

TEST(FinanzamtDirectory, NineteenStateCodesHaveAnAscendingListOfTheirOffices) {
  const std::map<int, std::size_t> expected = {{10, 9},  {11, 21}, {21, 21}, {22, 25}, {23, 58},
                                               {24, 9},  {26, 47}, {27, 37}, {28, 79}, {30, 15},
                                               {31, 21}, {32, 29}, {40, 15}, {41, 12}, {51, 34},
                                               {52, 26}, {53, 52}, {91, 55}, {92, 36}};
  std::map<int, std::size_t> sizes;
  for (int code = -1; code <= 100; ++code) {
    if (!getFASubList(code)) continue;
    const auto numbers = numbersOf(getFASubList(code));
    EXPECT_TRUE(std::ranges::is_sorted(numbers)) << code;
    sizes[code] = numbers.size();
  }
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(numbersOf(getFATestList()).size(), 139u);
}

TEST(FinanzamtDirectory, NumberTextsFindTestOfficesAndStateOffices) {
  struct Case {
    std::string number;
    const char* name;
    bool isTestOffice;
  };
  Case cases[] = {
      {"1010", "Finanzamt Saarlouis", false},
      {"  +9259x",
       "Finanzamt Zeil am Main mit Au\xDF"
       "enstelle Ebern",
       false},
      {"1096", "Testfinanzamt Saarland", true},
      {"2678", "HE_LFS               -2678-", true},
      {"5400", "Testfinanzamt Nordrhein-Westfalen -5400-", true},
      {"9299", "Finanzamt Test-FA OFD Nbg.", true},
      {"1011", "", false},
      {"101", "", false},
      {"10100", "", false},
      {"66632", "", false},  // 1096 in its low 16 bits.
      {"-1010", "", false},
      {"0", "", false},
      {"", "", false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(getFinanzamt(c.number, true), c.name);
    EXPECT_EQ(getFinanzamt(c.number, false), c.name);
    EXPECT_EQ(checkTestFinanzamt(c.number), c.isTestOffice);
  }
}

}  // namespace
