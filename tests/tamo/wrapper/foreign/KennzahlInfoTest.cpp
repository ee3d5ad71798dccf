#include <gmock/gmock.h>

#include "support/Printed.h"
#include "support/RecordBytes.h"
#include "tamo/wrapper/foreign/KennzahlInfoStructConverter.h"

namespace {

using K = KennzahlInfo;

K kennzahl(const std::string& fuehrende0 = "J") {
  return {"2008",     "0200204", "1",   "47", "12", "110", "G",
          fuehrende0, "ha/a/m",  " 9x", "P",  "8",  1,     2};
}

TEST(KennzahlInfo, TakesOnlyJAsASetFlagAndPrintsItsNumbersAsBytes) {
  for (const char* text : {"j", "JA", ""}) EXPECT_FALSE(kennzahl(text).fuehrende0) << text;
  EXPECT_EQ(kennzahl().getMaxLaengeAsInt(), 9);
  EXPECT_EQ(printed(kennzahl()),
            "KennzahlInfo:={Jahr=2008, Feldkennung=0200204, LfdNrVordruck=1, Sachbereich=47, "
            "UnterSachbereich=12, KennzahlInfo=110, Format=G, fuehrende0=1, sonderDruck=ha/a/m, "
            "maxLaenge= 9x, eingefKZ=P, MZI=8, zeilenindex=\1, vordruckEnum=\2}\n");
}

TEST(KennzahlInfo, DiffersInAnyFieldAndForTheOperatorsInIsNull) {
  const auto differsIn = [](auto member) {
    K other = kennzahl();
    other.*member = {};
    return other != kennzahl() && other.notEquals(kennzahl());
  };
  for (const auto text :
       {&K::Jahr, &K::Feldkennung, &K::LfdNrVordruck, &K::Sachbereich, &K::UnterSachbereich,
        &K::Kennzahl, &K::Format, &K::sonderDruck, &K::maxLaenge, &K::eingefKZ, &K::MZI}) {
    EXPECT_TRUE(differsIn(text)) << kennzahl().*text;
  }
  EXPECT_TRUE(differsIn(&K::fuehrende0) && differsIn(&K::zeilenindex) &&
              differsIn(&K::vordruckEnum));

  K null = kennzahl();
  null.isNull = true;
  EXPECT_FALSE(null == kennzahl());
  EXPECT_FALSE(null.notEquals(kennzahl()));
}

TEST(KennzahlInfoStructConverter, ReadsEachSlotUpToItsNulOrWidth) {
  KennzahlStruct records[] = {
      {"2008", "1", "0200204", "47", "12", "110", 'G', 1, "ha/a/m", " 9x", 'P', "8", 1, 2},
      filledWith<KennzahlStruct>('x')};
  TamoWrapperArray array{2, records};

  EXPECT_THAT(
      KennzahlInfoStructConverter::convTamoWrapperArray2KennzahlenInfo(&array),
      testing::ElementsAre(kennzahl(), K("xxxx", "xxxxxxx", "xxxxx", "xxx", "xxxxxx", "xxx", "x",
                                         false, "xxxxxxxxxx", "xxxx", "x", "xxxx", 'x', 'x')));
}

TEST(KennzahlInfoStructConverter, ReadsNothingFromAnArrayWithoutRecords) {
  KennzahlStruct record{};
  for (TamoWrapperArray array : {TamoWrapperArray{0, &record}, {-1, &record}, {2, nullptr}}) {
    EXPECT_TRUE(KennzahlInfoStructConverter::convTamoWrapperArray2KennzahlenInfo(&array).empty());
  }
  EXPECT_TRUE(KennzahlInfoStructConverter::convTamoWrapperArray2KennzahlenInfo(nullptr).empty());
}

TEST(KennzahlInfoStructConverter, CutsATextAndTakesANullOneAsEmpty) {
  EXPECT_EQ(KennzahlInfoStructConverter::createStlString("20089", 4), "2008");
  EXPECT_EQ(KennzahlInfoStructConverter::createStlString(nullptr, 4), "");
}

}  // namespace
