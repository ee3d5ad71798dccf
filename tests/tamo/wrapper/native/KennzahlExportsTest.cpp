/*
 * Asks `_getRecordsFromTableKennzahl` for the rows of a field and checks the array it hands out.
 * The caller owns that array and has to release it even when it is empty, so the tests pass it to
 * `Owned` before looking at the items.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Owned.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/KennzahlExports.h"

namespace {

TEST(KennzahlExports, HandOutTheRowsOfAFieldUnderTheCallersCopyNumber) {
  // The copy number comes back in the rows as the caller wrote it: "1" is not filled up to
  // "00001".
  for (const char* copy : {"1", "00001"}) {
    TamoWrapperArray* array = nullptr;
    ASSERT_EQ(_getRecordsFromTableKennzahl("2005", "0604705", copy, &array), 1);
    const Owned<TamoWrapperArray> owner(array);

    const auto records = tamo::itemsOf<KennzahlStruct>(array);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_STREQ(records[1].Feldkennung, "0604705");
    EXPECT_STREQ(records[1].LfdNrVordruck, copy);
    EXPECT_EQ(records[1].zeilenindex, 2);
  }
}

// An unknown year or field is no failure: the result is 0, but the caller still receives an array,
// with a count of 0 and null items.
TEST(KennzahlExports, HandOutAnEmptyArrayIfNothingIsFound) {
  const struct {
    const char *jahr, *feldkennung;
  } cases[] = {{"2009", "0100001"}, {"2008", "x"}, {"2008", "0100070"}};
  for (const auto& c : cases) {
    TamoWrapperArray* array = nullptr;
    EXPECT_EQ(_getRecordsFromTableKennzahl(c.jahr, c.feldkennung, "1", &array), 0);
    const Owned<TamoWrapperArray> owner(array);
    EXPECT_TRUE(array && array->count == 0 && !array->items) << c.jahr << " " << c.feldkennung;
  }
}

TEST(KennzahlExports, LogAnErrorForANullPointer) {
  const LogCapture log(log4cxx::Level::kError);
  TamoWrapperArray stale{};
  // The pointer starts out set, so the null found afterwards shows that the failed call cleared
  // it. Nothing was handed out, so there is nothing to release.
  TamoWrapperArray* array = &stale;

  EXPECT_EQ(_getRecordsFromTableKennzahl("2008", "0100001", nullptr, &array), 0);
  EXPECT_EQ(_getRecordsFromTableKennzahl("2008", "0100001", "1", nullptr), 0);

  EXPECT_EQ(array, nullptr);
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
