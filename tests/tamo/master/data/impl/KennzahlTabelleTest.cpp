/*
 * Checks the table of key figures, whose records are found by year, copy of the form, field and
 * line. The first test converts a hand-made record, the others query the stored ones. The year can
 * be given as a text or as an enum value; copy and field are given as texts and read as numbers.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/catalogue/KennzahlData.h"
#include "tamo/master/data/impl/KennzahlTabelle.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// Matches a key figure by its line index alone, which is enough to tell the rows of one field
// apart.
auto isRow(std::uint32_t zeilenindex) { return Field(&Kennzahl::zeilenindex, zeilenindex); }

TEST(KennzahlTabelle, MapsAStoredRecord) {
  t_kennzahl record{999999, 3,           "47", "0", "110", 'N',
                    2,      "JJJJ/JJJJ", "12", 'j', "9",   VordruckEnum::kN};

  // The conversion does more than copy: 999999 is padded to "0999999", the mark j becomes a
  // capital J, and a fuehrende0 of 2 does not count as set. The copy number is kept as the text
  // passed in.
  const Kennzahl k = getKennzahlTabelle()->mapKennzahlStruct2Object(&record, kJahr2003, "00002");
  EXPECT_EQ(std::tie(k.Jahr, k.Feldkennung, k.zeilenindex, k.LfdNrVordruck, k.Sachbereich,
                     k.UnterSachbereich, k.KennZahl, k.Format, k.fuehrende0, k.sonderDruck,
                     k.maxLaenge, k.eingefKZ, k.MZI, k.vordruckEnum),
            std::tuple("2003", "0999999", 3u, "00002", "47", "0", "110", "N", false, "JJJJ/JJJJ",
                       "12", "J", "9", VordruckEnum::kN));

  // A code of seven digits needs no padding, and 1 is the value that sets the flag.
  record.feldkennung = 1000000;
  record.fuehrende0 = 1;
  const Kennzahl other = getKennzahlTabelle()->mapKennzahlStruct2Object(&record, kJahr2003, "1");
  EXPECT_EQ(other.Feldkennung, "1000000");
  EXPECT_TRUE(other.fuehrende0);
}

// A plus sign or leading zeros are fine, a blank or an empty text is not. Copy 2 has no row for
// 100001 and gives nothing, although copy 1 has one; 21 lies beyond the 20 copies of the year.
TEST(KennzahlTabelle, ReadsCopyAndFieldAsWholeNumbersAndNeverFallsBack) {
  const struct {
    const char *copy, *feld;
    std::size_t rows;
  } cases[] = {
      {"00001", "0100001", 1}, {"+1", "100001", 1},  {"2", "100001", 0}, {"0", "100001", 0},
      {"-1", "100001", 0},     {"21", "100001", 0},  {"", "100001", 0},  {" 1", "100001", 0},
      {"1", "100001 ", 0},     {"1", "99999999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(getKennzahlTabelle()->findAllByJahrFeldLfdNrVordruck("2008", c.copy, c.feld),
                SizeIs(c.rows))
        << "'" << c.copy << "' '" << c.feld << "'";
  }
  // An unsupported year is the one argument that throws; callers have to check it beforehand or
  // catch the exception.
  EXPECT_THROW(getKennzahlTabelle()->findAllByJahrFeldLfdNrVordruck("2009", "1", "100001"),
               std::logic_error);
}

TEST(KennzahlTabelle, GivesTheRowsOfAFieldOrOneOfThem) {
  KennzahlTabelle& table = *getKennzahlTabelle();
  EXPECT_THAT(table.findAllByJahrFeldLfdNrVordruck(kJahr2005, "1", "604705"),
              ElementsAre(isRow(1), isRow(2)));
  // The line index 2 picks the second of the two rows above; 7 matches neither of them and gives
  // an empty result.
  EXPECT_THAT(table.findByJahrFeldLfdNrVordruck("2005", "1", "604705", 2), ElementsAre(isRow(2)));
  EXPECT_THAT(table.findByJahrFeldLfdNrVordruck("2005", "1", "604705", 7), IsEmpty());
}

TEST(KennzahlTabelle, GivesEachCopyItsOwnRecords) {
  for (const t_kennzahl_index* copy :
       tamo::entries(*KennzahlData::getIndexContainer()->list[kJahr2008].lfdNrVordruckIndex)) {
    const std::string number = std::to_string(copy->lfdNrVordruck);
    for (const t_kennzahl* r : tamo::entries(*copy)) {
      const auto rows = getKennzahlTabelle()->findByJahrFeldLfdNrVordruck(
          kJahr2008, number, std::to_string(r->feldkennung), r->zeilenindex);
      // Year, copy, field and line together identify exactly one record. The check must stop the
      // test before rows[0] is read from an empty result.
      ASSERT_EQ(rows.size(), 1u) << copy->name << " " << r->feldkennung;
      ASSERT_EQ(std::tie(rows[0].LfdNrVordruck, rows[0].Sachbereich, rows[0].KennZahl),
                std::tuple(number, r->sachbereich, r->kennzahl));
    }
  }
}

TEST(KennzahlTabelle, SelectsByInsertionMark) {
  const FeldJahrKey blank("2008", "0100001");
  const FeldJahrKey markedJ("2008", "0100070");
  const auto find = [](const char* copy, std::vector<char> marks) {
    // 999 is no field and never shows up in the results, whatever marks are asked for.
    std::set<long> felder{999, 100001, 100070};
    return getKennzahlTabelle()->findByJahrLfdNrVordruckFelderAndEingefuegtKZList(kJahr2008, copy,
                                                                                  felder, marks);
  };
  // An empty list of marks switches the filter off, so both fields are found.
  EXPECT_THAT(find("1", {}), UnorderedElementsAre(Key(blank), Key(markedJ)));
  EXPECT_THAT(find("1", {'P', 'J'}), ElementsAre(Key(markedJ)));
  // The filter distinguishes case: j does not select the field marked J, and only the blank one is
  // left.
  EXPECT_THAT(find("1", {' ', 'j'}), ElementsAre(Key(blank)));
  EXPECT_THAT(find("x", {}), IsEmpty());
}

}  // namespace
