/*
 * Checks the hash, the equality and the printed form of the three lookup keys. A key object also
 * serves as the hash function: it is called with another key as its argument.
 */
#include <gtest/gtest.h>

#include "support/Printed.h"
#include "tamo/master/data/BlockKey.h"
#include "tamo/master/data/FeldJahrKey.h"
#include "tamo/master/data/FormularKey.h"

namespace {

TEST(MasterKeys, HashTheirArgumentIn32Bits) {
  // The hash is the sort number times 10000 plus the year: 65535 * 10000 + 2008 = 655352008. The
  // 1998 and 2 of the called object do not enter it.
  EXPECT_EQ(FormularKey(1998, 2)({2008, 65535}), 655352008u);
  EXPECT_EQ(FormularKey()({-1, 1}), 9999u);
  // Text fields are hashed as if joined by #, multiplying by 5 for each further character: (a * 5
  // + #) * 5 + b.
  EXPECT_EQ(FeldJahrKey("2008", "1")({"a", "b"}), 25u * 'a' + 5 * '#' + 'b');
  EXPECT_EQ(BlockKey("2008", "N", "1")({"a", "b", "c"}),
            625u * 'a' + 125 * '#' + 25 * 'b' + 5 * '#' + 'c');
}

TEST(MasterKeys, AreEqualOnlyIfEveryFieldIs) {
  EXPECT_EQ(FormularKey(), FormularKey(0, 0));
  EXPECT_NE(FormularKey(2008, 1), FormularKey(2007, 1));
  EXPECT_NE(FormularKey(2008, 1), FormularKey(2008, 2));

  const FeldJahrKey feld("2008", "0100001");
  EXPECT_EQ(feld, FeldJahrKey("2008", "0100001"));
  EXPECT_NE(feld, FeldJahrKey("2007", "0100001"));
  // Codes are compared as texts, so dropping the leading zero makes a different key.
  EXPECT_NE(feld, FeldJahrKey("2008", "100001"));

  const BlockKey block("2008", "ESt1A", "1010");
  EXPECT_EQ(block, BlockKey("2008", "ESt1A", "1010"));
  EXPECT_NE(block, BlockKey("2007", "ESt1A", "1010"));
  EXPECT_NE(block, BlockKey("2008", "est1a", "1010"));
  EXPECT_NE(block, BlockKey("2008", "ESt1A", "1020"));
}

TEST(MasterKeys, PrintTheirFields) {
  EXPECT_EQ(printed(FormularKey(2008, 65535)), "FormularKey:={Jahr=2008, sortId=65535}\n");
  EXPECT_EQ(printed(FeldJahrKey("2008", "0100001")),
            "FeldJahrKey:={Jahr=2008, Feldkennung=0100001}\n");
  EXPECT_EQ(printed(BlockKey("2008", "N", "1010")),
            "BlockKey:={Jahr=2008, VordruckName=N, BlockNummer=1010}\n");
}

}  // namespace
