/*
 * Checks that whole numbers are accepted with leading zeros or a sign, but not when empty, padded,
 * mixed with letters or beyond the range of `int`.
 */
#include <gmock/gmock.h>

#include "tamo/wrapper/native/Conversions.h"

namespace {

TEST(Conversions, ReadAndWriteWholeDecimalNumbers) {
  for (const char* text : {"0012", "+7", "-7", "2147483647"})
    EXPECT_TRUE(isValid<int>(text)) << text;
  for (const char* text : {"", " 5", "5a", "2147483648"}) EXPECT_FALSE(isValid<int>(text)) << text;
  EXPECT_EQ(toString<long>(-1234567), "-1234567");
}

}  // namespace
