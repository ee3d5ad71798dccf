/*
 * Asks the tables of blocks and block texts for one form of one year and checks how many records
 * come back, in which order and with which values. Both tables are queried with the same
 * arguments, since a form without blocks has no texts either.
 */
#include <gmock/gmock.h>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/impl/BlockTabelle.h"
#include "tamo/master/data/impl/BlocktextTabelle.h"

namespace {

TEST(BlockTabellen, FindAFormByYearAndExactName) {
  // A name has to match completely: other case, a trailing blank or a mere beginning such as "ESt"
  // finds nothing. "AUS" has blocks in 1998 but none in 2008, which gives an empty result and no
  // error.
  const struct {
    JahrEnum jahr;
    const char* name;
    std::size_t blocks, texts;
  } cases[] = {
      {kJahr2008, "ESt1A", 211, 214}, {kJahr2007, "ESt1A", 217, 219}, {kJahr1998, "AUS", 112, 147},
      {kJahr2008, "AUS", 0, 0},       {kJahr2002, "St", 0, 0},        {kJahr2008, "est1a", 0, 0},
      {kJahr2008, "ESt1A ", 0, 0},    {kJahr2008, "ESt", 0, 0},       {kJahr2008, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << jahrNames[c.jahr] << " '" << c.name << "'");
    EXPECT_EQ(getBlockTabelle()->findByJahrAndVordruckName(c.jahr, c.name).size(), c.blocks);
    EXPECT_EQ(getBlocktextTabelle()->findByJahrAndVordruckName(c.jahr, c.name).size(), c.texts);
  }
}

TEST(BlockTabelle, GivesTheTreeInStoredOrder) {
  const auto blocks = getBlockTabelle()->findByJahrAndVordruckName(kJahr2008, "ESt1A");
  EXPECT_EQ(blocks.at(0).getKey(), BlockKey("2008", "ESt1A", "1"));
  EXPECT_EQ(blocks.at(0).ZeilenIndex, 1);
  EXPECT_EQ(blocks.at(5).BlockNr, "1020010");
  // The parent is named by its block number, so the tree is linked by text and not by pointers.
  EXPECT_EQ(blocks.at(5).BlockOberNr, "1020");
}

TEST(BlocktextTabelle, GivesTheTextsOfALineInStoredOrder) {
  auto texts = getBlocktextTabelle()->findByJahrAndVordruckName(kJahr2008, "ESt1A");
  // Removing the other blocks keeps the order of the rest, so index 1 is the second text of block
  // 1020.
  std::erase_if(texts, [](const Blocktext& text) { return text.BlockNr != "1020"; });
  const Blocktext& second = texts.at(1);
  EXPECT_EQ(std::tie(second.Jahr, second.VordruckName, second.ZeilenIndex, second.Sort,
                     second.VpeDfId, second.Text),
            std::tuple("2008", "ESt1A", "01", 2u, 1u, "Allgemeine Angaben"));
}

}  // namespace
