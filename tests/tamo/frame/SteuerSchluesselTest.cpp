/*
 * Checks that a tax key trims its three numbers whichever way they are set, and that it reads them
 * from a fixed-width record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tamo/frame/SteuerSchluessel.h"

namespace {

TEST(SteuerSchluessel, TrimsWhateverItIsGiven) {
  EXPECT_EQ(SteuerSchluessel().toString(), "#N##Id1##Id2#");
  EXPECT_EQ(SteuerSchluessel("  12 3\t").toString(), "#N#12 3#Id1##Id2#");
  // With two arguments the tax number stays empty and the two ids are filled.
  EXPECT_EQ(SteuerSchluessel(" a", "b\r\n").toString(), "#N##Id1#a#Id2#b");

  SteuerSchluessel key;
  key.initial(" 1", " 2", " 3");
  EXPECT_EQ(key.toString(), "#N#1#Id1#2#Id2#3");
  key.setSteuerNr("4 ");
  key.setSteuerId1(" \t");
  key.setSteuerId2("\n6");
  EXPECT_EQ(key.toString(), "#N#4#Id1##Id2#6");
}

TEST(SteuerSchluessel, ReadsARecordToItsNulOrItsWidth) {
  SteuerFallSchluessel record;
  // Leaves no NUL in the record, so reading must stop at the field width: 13 characters for the
  // tax number, 11 for SteuerId2.
  std::memset(&record, '7', sizeof record);
  std::strcpy(record.SteuerId1, " 12 ");

  EXPECT_EQ(SteuerSchluessel(&record).toString(), "#N#7777777777777#Id1#12#Id2#77777777777");
}

}  // namespace
