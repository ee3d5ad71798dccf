/*
 * Checks the helpers that derive index keys from a part, build an Ordnungsnummer and look for gaps
 * in a set of numbers.
 */
#include <gtest/gtest.h>

#include "tamo/est/data/impl/EstUtil.h"

namespace {

TEST(EstUtil, DerivesTheIndexKeysOfAPart) {
  const SteuerSchluessel key("1");
  // The fields hold different texts, so a key built from the wrong one would not match.
  EstNdsDatenteil d(key, "2008", "feld", "zeile", "lfd");
  d.VordruckName = "name";
  d.SachBereich = "sb";
  d.UnterSachBereich = "usb";
  d.KennZahl = "kz";

  EXPECT_EQ(EstUtil::getVordruckKeyFromDatenteil(d), EstNdsVordruckKey(key, "2008", "name", "lfd"));
  EXPECT_EQ(EstUtil::getVorsatzFeldKeyFromDatenteil(d), EstNdsVorsatzFeldKey(key, "2008", "feld"));
  EXPECT_EQ(EstUtil::getFeldKeyFromDatenteil(d), EstNdsFeldKey(key, "2008", "feld", "lfd"));
  EXPECT_EQ(EstUtil::getResetKennzahlKeyFromDatenteil(d),
            EstNdsResetKennzahlKey(key, "2008", "sb", "usb", "kz"));
}

TEST(EstUtil, BuildsAnOrdnungsnummerFromWhatIsThere) {
  // Ten characters of the first text and three of the second are joined; shorter input is taken
  // whole, without padding.
  EXPECT_EQ(EstUtil::createOrdnungsnummer("9198012345678", "ABCDEFGH"), "9198012345ABC");
  EXPECT_EQ(EstUtil::createOrdnungsnummer("91980", ""), "91980");
}

TEST(EstUtil, ASequenceRunsFromOneWithoutGaps) {
  using Set = std::set<long>;
  for (const Set& set : {Set{}, Set{1}, Set{1, 2, 3}}) EXPECT_TRUE(EstUtil::checkSequenceSet(set));
  // {0, 1, 2} has no gap but starts too early. {-1, 2} has two elements and ends in 2, so
  // comparing size and largest value alone would accept it.
  for (const Set& set : {Set{2, 3}, Set{1, 3}, Set{0, 1, 2}, Set{-1, 2}}) {
    EXPECT_FALSE(EstUtil::checkSequenceSet(set));
  }
}

}  // namespace
