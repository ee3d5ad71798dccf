/*
 * Checks a return made of a header and its parts: when it counts as null, how it is copied to
 * another tax key, how it prints and how two are compared. returnOf gives its parts the same line
 * and running number, so the parts of one return differ only in their field code.
 */
#include <gmock/gmock.h>

#include "support/Printed.h"
#include "tamo/est/data/EstNds.h"

using testing::ElementsAre;

namespace {

EstNds returnOf(const std::string& stNr, std::initializer_list<const char*> feldkennungen) {
  const SteuerSchluessel key(stNr);
  EstNds estNds(EstNdsVorsatz(key, "2008"));
  for (const char* code : feldkennungen)
    estNds.Datenteile.emplace_back(key, "2008", code, "01", "00001");
  return estNds;
}

TEST(EstNds, IsNullWithItsHeader) {
  EXPECT_TRUE(EstNds().isNull);
  EXPECT_TRUE(EstNds(EstNdsVorsatz()).isNull);
  EXPECT_TRUE(EstNds(EstNds(), SteuerSchluessel("1")).isNull);
  // A header with a key is enough for a return that is not null, even without parts.
  EXPECT_FALSE(returnOf("1", {}).isNull);
}

TEST(EstNds, MovesHeaderAndPartsToAnotherTaxCase) {
  EXPECT_EQ(EstNds(returnOf("1", {"b", "a"}), SteuerSchluessel("2")).toString(),
            returnOf("2", {"b", "a"}).toString());
}

TEST(EstNds, PrintsItsPartsNumbered) {
  const EstNds estNds = returnOf("1", {"a", "b"});
  const std::string rule = std::string(32, '-') + "\n";
  EXPECT_EQ(printed(estNds), "Erklaerungssteuer-Nutzdatensatz:\n" + rule + "\t" +
                                 printed(estNds.getVorsatz()) + rule + "1.\t" +
                                 printed(estNds.Datenteile[0]) + "2.\t" +
                                 printed(estNds.Datenteile[1]) + "\n");
}

TEST(EstNds, ComparesPartsByPositionOrListsThemWhenTheCountsDiffer) {
  EstNds first = returnOf("1", {"a", "b"});
  EstNds swapped = returnOf("1", {"b", "a"});
  EstNds empty = returnOf("2", {});

  // Both returns hold the codes a and b, yet both positions differ: a meets b at the first and b
  // meets a at the second.
  EXPECT_THAT(EstNds::diff(first, swapped),
              ElementsAre("At Feldkennung - a  ## Feld1-FeldKennung: a != Feld2-FeldKennung: b",
                          "At Feldkennung - b  ## Feld1-FeldKennung: b != Feld2-FeldKennung: a"));
  // With 2 parts against 0 nothing is paired; the codes of both sides are listed instead, after
  // the header differences.
  EXPECT_THAT(EstNds::diff(first, empty),
              ElementsAre("StNr1: 1 != StNr2: 2",
                          "Different datenteile count - datenteile1: 2, - datenteile2: 0",
                          "\tFelder datenteil1: a, b", "\tFelder datenteil2: "));
}

}  // namespace
