#include <gmock/gmock.h>

#include "support/Owned.h"
#include "support/RecordBytes.h"
#include "tamo/wrapper/native/KennzahlStructConverter.h"

namespace {

using namespace std::string_literals;

TEST(KennzahlStructConverter, WritesOneRecordForEachKeyFigure) {
  std::vector<Kennzahl> kennzahlen = {
      {"2008x", "0200204x", "00001x", 258, "047x", "000012x", "110x", "Gx", true, "0123456789x",
       "9999x", "Px", "8888x", VordruckEnum::kWB},
      {}};

  const Owned<TamoWrapperArray> array(
      KennzahlStructConverter::convKennzahlen2TamoWrapperArray(kennzahlen));

  ASSERT_EQ(array->count, 2);
  EXPECT_EQ(std::string(static_cast<const char*>(array->items), 128),
            padded("2008", 5) + padded("00001", 6) + padded("0200204", 8) + padded("047", 4) +
                padded("000012", 7) + padded("110", 4) + "G\0\1\0\0\0"s + padded("0123456789", 11) +
                padded("9999", 5) + "P" + padded("8888", 5) + "\x02\x2C" + padded("", 64));
}

TEST(KennzahlStructConverter, GivesAnArrayWithoutABlockForNoKeyFigures) {
  std::vector<Kennzahl> none;
  const Owned<TamoWrapperArray> array(
      KennzahlStructConverter::convKennzahlen2TamoWrapperArray(none));
  EXPECT_EQ(array->count, 0);
  EXPECT_EQ(array->items, nullptr);
}

}  // namespace
