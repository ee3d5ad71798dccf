/*
 * Checks the table that holds the data parts and the indexes built on it. Parts are filed per
 * return in the order they arrive, and the finders reach them through separate indexes for the
 * part key, field, form, copy and key figure. The tests show when an index follows a changed part
 * and what stops working when one is dropped.
 */
#include "RecordStoreFixture.h"
#include "support/LogCapture.h"
#include "support/Printed.h"
#include "tamo/est/data/impl/EstNdsDatenteilTabelle.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class DatenteilTable : public RecordStoreFixture {
 protected:
  void create(const std::vector<Part>& parts) { table.createList(estNds(parts).Datenteile); }

  // A new table for each test, since the test framework builds the fixture anew every time.
  EstNdsDatenteilTabelle table;
};

TEST_F(DatenteilTable, FilesEachPartOfAListUnderItsOwnReturn) {
  auto list = estNds({{"1", "1", "1", "a"}, {"2", "1", "1", "b"}, {"3", "1", "1", "c"}}).Datenteile;
  // The list is filed by each part's own year, not by that of the first part.
  list[1].Jahr = "2007";
  table.createList(list);

  EXPECT_EQ(texts(table.findByVorsatzKey(key)), "a c");
  // Returns are ordered by key, so 2007 precedes 2008 in the full list. The internal index counts
  // from 0 within a return, which makes 2 the first index past the two parts of 2008.
  EXPECT_EQ(texts(table.findAll()), "b a c");
  EXPECT_EQ(table.findByInternalIndex({taxCase, "2007"}, 0).Wert, "b");
  EXPECT_TRUE(table.findByInternalIndex(key, 2).isNull);
}

TEST_F(DatenteilTable, TellsKeysApartWhoseTextsJoinAlike) {
  // The three key fields join to "1111" in all four parts. Comparing the joined text without
  // separators would make them doublets.
  create(
      {{"11", "1", "1", "a"}, {"1", "11", "1", "b"}, {"1", "1", "11", "c"}, {"1111", "", "", "d"}});

  EXPECT_EQ(texts(table.findByKey({taxCase, jahr, "1", "11", "1"})), "b");
  EXPECT_THAT(table.findDoublesByVorsatzKey(key), ElementsAre());
}

TEST_F(DatenteilTable, TheFormIndexFollowsANameOnlyWhenItIsRebuilt) {
  create({{"1", "1", "1", "a", "old"}, {"2", "1", "1", "b", "old"}, {"3", "1", "1", "c", "old"}});
  const auto filedUnder = [&](const char* name) {
    return texts(table.findByVordruckKey({taxCase, jahr, name, "1"}));
  };

  // This replaces the part, but the form index still lists it under "old", where the new value "A"
  // now appears.
  table.store(datenteil({"1", "1", "1", "A", "new"}));
  EXPECT_EQ(filedUnder("old"), "A b c");

  // The names are given by field number. Field 4 has no part and is ignored. The rebuild also
  // files "A" under the name it has carried since the last store.
  table.setVordruckNameByVorsatzKey(key, {{3, {"new", 7}}, {4, {"unused", 8}}});
  EXPECT_EQ(filedUnder("old"), "b");
  EXPECT_EQ(filedUnder("new"), "A c");
  EXPECT_EQ(table.findByInternalIndex(key, 2).VordruckSortNr, 7u);
}

TEST_F(DatenteilTable, AnIndexCanBeDroppedAlone) {
  using Table = EstNdsDatenteilTabelle;
  // Each digit is the result of one lookup below, in that order. Dropping the index by field
  // blocks two of them, the field check and the search by field and copy; the others block one
  // each.
  const std::pair<void (Table::*)(const EstNdsVorsatzKey&), const char*> cases[] = {
      {&Table::removeFromKeyIndexByVorsatzKey, "011111"},
      {&Table::removeFromVorsatzFeldKeyByVorsatzKey, "101110"},
      {&Table::removeFromVordruckKeyByVorsatzKey, "110111"},
      {&Table::removeFromFeldKeyByVorsatzKey, "111011"},
      {&Table::removeFromResetKennzahlKeyByVorsatzKey, "111101"}};
  for (const auto& [remove, expected] : cases) {
    table.removeAll();
    create({{"7", "1", "1", "a", "N", "47", "110"}});
    (table.*remove)(key);

    // Runs after the index is dropped. Without its index the reset does not reach the part, whose
    // key figure then stays filled.
    table.resetKennzahl({taxCase, jahr, "47", "", "110"});
    std::vector<std::string> felder = {"7"};
    std::string reached;
    for (const bool found : {!table.findFirstByKey({taxCase, jahr, "7", "1", "1"}).isNull,
                             table.checkVorsatzFeldKeyExists({taxCase, jahr, "7"}),
                             !table.findByVordruckKey({taxCase, jahr, "N", "1"}).empty(),
                             !table.findZeilenByFeldKeys(key, felder, "1").empty(),
                             table.findByVorsatzKey(key).at(0).KennZahl.empty(),
                             !table.findByVorsatzFeldAndLfdNr(key, "7", "1").empty()}) {
      reached += found ? '1' : '0';
    }
    EXPECT_EQ(reached, expected);
  }
}

TEST_F(DatenteilTable, MapsTheLinesOfTheFormVLToTheirLastField) {
  // The fields 0202305 to 0202313 count, and the neighbours on both sides do not. Lines "1" and
  // "01" stay separate, "01" keeps the later of its two fields, and copy "01" is not copy "1".
  create({{"0202304", "7"},
          {"0202305", "1"},
          {"0202306", "01"},
          {"0202313", "01"},
          {"0202314", "8"},
          {"0202305", "9", "01"}});

  EXPECT_THAT(table.findAnlageVLZeilenIndizesByVorsatzKeyAndLfdNr(key, "1"),
              UnorderedElementsAre(Pair("1", "0202305"), Pair("01", "0202313")));
}

TEST_F(DatenteilTable, TracesANewReturnAndANewKeyOnlyOnce) {
  const LogCapture log;
  create({{"1"}, {"1"}, {"2"}});

  const auto lines = log.lines("tamodata.tamo.est.data.impl.EstNdsDatenteilTabelle");
  EXPECT_THAT(lines, Contains("beginMethod: create").Times(3));
  // Three parts are created, but the return is new once and a key is new twice. The second "1"
  // finds the first one's position and so does not trace an empty list.
  EXPECT_THAT(lines, Contains(testing::StartsWith("debug: - vorsatzKey")).Times(1));
  EXPECT_THAT(lines, Contains("debug: - vor: = vector<long>()").Times(2));
  EXPECT_THAT(lines,
              Contains("debug: subKey:" + printed(key) + printed(datenteil({"2"}).getSubKey())));
}

}  // namespace
