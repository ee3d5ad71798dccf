/*
 * Checks that the years 1998 to 2008 map to their distance from 1998, so 2008 gives 10, and that
 * other texts throw.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "tamo/frame/JahrEnum.h"

namespace {

TEST(JahrEnum, CountsTheYearsFrom1998) {
  for (int year = 1998; year <= 2008; ++year) {
    EXPECT_EQ(jahrStringToJahrEnum(std::to_string(year)), year - 1998);
  }
}

TEST(JahrEnum, RefusesEveryOtherText) {
  // Blanks are not trimmed, so "2008 " is refused.
  for (const std::string text : {"1997", "2009", "", "2008 ", " 2008", "08"}) {
    EXPECT_THAT([&] { jahrStringToJahrEnum(text); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("Jahr: " + text + " wird nicht unterst\xFCtzt!")));
  }
}

}  // namespace
