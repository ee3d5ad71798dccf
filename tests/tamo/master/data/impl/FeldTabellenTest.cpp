/*
 * Compares the tables of fields and field texts with the stored records they are built on. Some
 * queries take a form or list name, others a set of codes or a map from code to the sort number of
 * the form. In each case codes that do not fit are left out of the result and raise no error.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/catalogue/FeldData.h"
#include "tamo/master/data/impl/FeldTabelle.h"
#include "tamo/master/data/impl/FeldtextTabelle.h"
#include "tamoutil/Text.h"

using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

using SortIds = std::unordered_map<long, short>;

// Builds the key under which a result is filed. The code is padded to seven digits, so 100001
// becomes "0100001"; without the zero no lookup would match.
FeldJahrKey keyOf(JahrEnum jahr, int feldkennung) {
  return {jahrNames[jahr], tamoutil::formatNumeric(std::to_string(feldkennung), 7)};
}

TEST(FeldTabelle, GivesANamedListInItsOwnOrder) {
  const auto mainForm = getFeldTabelle()->findFelderByJahrAndVordruckIndex(kJahr2008, "ESt1A");
  ASSERT_EQ(mainForm.size(), 366u);
  EXPECT_EQ(mainForm.front(), 100001);
  EXPECT_EQ(mainForm.back(), 125010);
  // This name is seven characters long with a zero byte after "ESt1A", and yet finds the same
  // list: what follows the zero byte is ignored.
  EXPECT_EQ(getFeldTabelle()->findFelderByJahrAndVordruckIndex(kJahr2008, {"ESt1A\0x", 7}),
            mainForm);

  const auto fourForms = getFeldTabelle()->findFelderByJahrAndVordruckIndex(kJahr2003, "AUS");
  EXPECT_EQ(fourForms.size(), 198u);
  // The list spans several forms and goes by form before code, so callers must not run a binary
  // search for a code on it.
  EXPECT_FALSE(std::ranges::is_sorted(fourForms));

  for (const char* name : {"KSO", "est1a", "ESt1A ", ""}) {
    EXPECT_THAT(getFeldTabelle()->findFelderByJahrAndVordruckIndex(kJahr2008, name), IsEmpty())
        << name;
  }
}

TEST(FeldTabelle, KnowsTheFormOnlyOfTheFieldsOfTheYear) {
  // Codes without a field in the year are missing from the answer instead of being mapped to 0.
  // 3000013 and 6000021 are fields of 2008 but not of 1998.
  const std::set<long> felder{-1, 999, 100001, 3000013, 6000021, 99999999};
  EXPECT_THAT(getFeldTabelle()->findVordruckSortIdByFeldkennung(kJahr2008, felder),
              UnorderedElementsAre(Pair(100001, 1), Pair(3000013, 30), Pair(6000021, 771)));
  EXPECT_THAT(getFeldTabelle()->findVordruckSortIdByFeldkennung(kJahr1998, felder),
              UnorderedElementsAre(Pair(100001, 1)));
}

TEST(FeldTabelle, DescribesKnownCodesOnly) {
  for (const char* code : {"0100001", "100001"}) {
    EXPECT_EQ(getFeldTabelle()->findFeldTextByFeldkennung(code),
              "(Ankreuzfeld) Einkommensteuererkl\xE4rung");
  }
  // The whole text must be a number, so a blank in front or a letter behind spoils it. 4295067297
  // is 2^32 + 100001 and would pass for 100001 if it were cut to 32 bits.
  for (const char* code : {"", "100001x", " 100001", "100000", "0", "99999999", "4295067297"}) {
    EXPECT_EQ(getFeldTabelle()->findFeldTextByFeldkennung(code), "") << code;
  }
}

TEST(FeldTabellen, SelectEveryStoredRecordOfAYear) {
  for (const JahrEnum jahr : {kJahr1998, kJahr2008}) {
    const auto records = FeldData::getIndexContainer()->list[jahr].felder();
    SortIds sortIds;
    // The request is made from the stored records themselves, each with its own form, so nothing
    // may be filtered out.
    for (const t_feld* r : records) sortIds[r->feldkennung] = static_cast<short>(r->vordruckSortId);

    const auto felder = getFeldTabelle()->findByJahrFeldAndVordruckSortIdList(jahr, sortIds);
    // Equal sizes together with the lookup of each record below show that the result holds these
    // records and nothing else, and that no two of them share a key.
    ASSERT_EQ(felder.size(), records.size());
    for (const t_feld* r : records) {
      const Feld& f = felder.at(keyOf(jahr, r->feldkennung));
      ASSERT_EQ(f.getKey(), keyOf(jahr, r->feldkennung));
      ASSERT_EQ(std::tie(f.VordruckSortId, f.BlockNr, f.Zeile, f.FeldNr, f.Sonderzeile, f.VpeDfId,
                         f.Sort),
                std::tuple(r->vordruckSortId, r->blockNr, r->zeile, r->feld, r->sonderzeile,
                           r->vpeDfId, r->sort));
    }

    const auto textRecords = FeldData::getFeldtextContainer()->ofYear(jahr);
    const auto texts = getFeldtextTabelle()->findByJahrFeldAndVordruckSortIdList(jahr, sortIds);
    // The same request covers fields that have no text; they are simply missing here, so the size
    // is that of the text records.
    ASSERT_EQ(texts.size(), textRecords.size());
    for (const t_feldtext& r : textRecords) {
      const Feldtext& t = texts.at(keyOf(jahr, r.feldkennung));
      ASSERT_EQ(t.getKey(), keyOf(jahr, r.feldkennung));
      ASSERT_EQ(std::tie(t.VordruckSortId, t.Druckwert, t.Sort, t.VpeDfId, t.Text),
                std::tie(r.vordruckSortId, r.druckwert, r.sort, r.vpeDfId, r.text));
    }
  }
}

TEST(FeldTabellen, PassOverAFieldOnAnotherFormOrOfAnotherYear) {
  // 100001 stands on form 1 and not 2, 3000013 is unknown in 1998 and has no text in 2008, and 999
  // is no field at all.
  SortIds sortIds{{100001, 2}, {3000013, 30}, {999, 1}};
  const SortIds before = sortIds;
  EXPECT_THAT(getFeldTabelle()->findByJahrFeldAndVordruckSortIdList(kJahr1998, sortIds), IsEmpty());
  EXPECT_THAT(getFeldtextTabelle()->findByJahrFeldAndVordruckSortIdList(kJahr2008, sortIds),
              IsEmpty());
  EXPECT_EQ(sortIds, before);
}

}  // namespace
