#include <gtest/gtest.h>

#include "tamoutil/Numbers.h"
#include "tamoutil/Text.h"

namespace tamoutil {
namespace {

TEST(Text, IsTrimmedAtItsEndsOnly) {
  EXPECT_EQ(trim(" \ta b\r\n"), "a b");
  EXPECT_EQ(trim(" \t\r\n"), "");
  EXPECT_EQ(trim("--a ", "-"), "a ");
}

TEST(Text, IsFormattedToExactlyTheWidth) {
  EXPECT_EQ(formatLeft("ab", 4, '.'), "ab..");
  EXPECT_EQ(formatLeft("abcde", 4), "abcd");
  EXPECT_EQ(formatNumeric("12", 3), "012");
  EXPECT_EQ(formatNumeric("", 3), "000");
  EXPECT_EQ(formatNumeric("1005", 3), "005");
}

TEST(Text, ReplacementsAreNotSearchedAgain) {
  EXPECT_EQ(replacePattern("a<br>b<br>", "<br>", "<br><br>"), "a<br><br>b<br><br>");
  EXPECT_EQ(replacePattern("abc", "", "x"), "abc");
}

TEST(Text, UpperCaseChangesLettersOnly) { EXPECT_EQ(toupper("azJ1`{"), "AZJ1`{"); }

TEST(Numbers, AreReadStrictlyOrLenientlyWithin32Bits) {
  const struct {
    const char* text;
    std::optional<std::int32_t> whole;
    std::int32_t leading;
  } cases[] = {
      {"0100013", 100013, 100013},
      {"+7", 7, 7},
      {"-007", -7, -7},
      {"2147483647", INT32_MAX, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MIN},
      {"2147483648", {}, INT32_MAX},
      {"-99999999999999999999", {}, INT32_MIN},
      {" \t12", {}, 12},
      {"12 ", {}, 12},
      {"12x3", {}, 12},
      {"+-1", {}, 0},
      {"-", {}, 0},
      {"", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseWhole(c.text), c.whole);
    EXPECT_EQ(string2Long(c.text), c.whole.value_or(0));
    EXPECT_EQ(parseLeading(c.text), c.leading);
  }
}

}  // namespace
}  // namespace tamoutil
