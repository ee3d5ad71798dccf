// Walks the exported containers the way a caller does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "tamo/master/data/catalogue/BlockData.h"
#include "tamo/master/data/catalogue/ErrorTextData.h"
#include "tamo/master/data/catalogue/FeldData.h"
#include "tamo/master/data/catalogue/FinanzamtData.h"
#include "tamo/master/data/catalogue/FormularData.h"
#include "tamo/master/data/catalogue/KennzahlData.h"
#include "tamo/master/data/catalogue/ZeichenformatData.h"

namespace {

using std::string_view;
using tamo::entries;

// The containers hold one entry per year, and an entry's position is its year minus this one: 1998
// is at 0, 2008 at 10.
constexpr int kFirstYear = 1998;

template <class Range, class Key>
bool strictlyAscending(const Range& range, Key key) {
  // The search stops at the first neighbours whose left key is greater than or equal to the right
  // one, so two equal keys fail as well. A range with fewer than two elements passes.
  return std::ranges::adjacent_find(range, std::greater_equal{}, key) == range.end();
}

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char above 0x7F may
  // be negative, hence the detour through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(Catalogue, AnyGetterFillsAllContainersOfItsClass) {
  // The containers are static and may have been filled by an earlier test, so they are emptied
  // first. After a single getter call the others are read directly; their counts show that this
  // one call filled them too.
  FeldData::indexContainer = {};
  FeldData::feldkennungContainer = {};
  FeldData::feldtextIndicesContainer = {};
  EXPECT_EQ(FeldData::getFeldtextContainer(), &FeldData::feldtextIndicesContainer);
  EXPECT_EQ(FeldData::feldtextIndicesContainer.count, 11);
  EXPECT_EQ(FeldData::indexContainer.count, 11);
  EXPECT_EQ(FeldData::feldkennungContainer.count, 8905);

  BlockData::blockContainer = {};
  BlockData::blocktextContainer = {};
  EXPECT_EQ(BlockData::getBlockContainer()->count, 11);
  EXPECT_EQ(BlockData::blocktextContainer.count, 11);
}

TEST(Catalogue, PlainTablesAreCompleteAndSorted) {
  const auto forms = entries(*FormularData::getFormularContainer());
  EXPECT_EQ(forms.size(), 274u);
  // Within a year the names are ordered without regard to case. In plain byte order the capital
  // letters would all come before the small ones, and the check would be a different one.
  EXPECT_TRUE(strictlyAscending(forms, [](const t_formular& form) {
    return std::pair(form.jahr, lowerCase(form.vordruckName));
  }));

  EXPECT_TRUE(strictlyAscending(entries(*FeldData::getFeldkennungContainer()),
                                &t_feldkennung::feldkennung));

  const auto errors = entries(*ErrorTextData::getContainer());
  EXPECT_EQ(errors.size(), 10957u);
  EXPECT_TRUE(strictlyAscending(errors, &t_error_text::code));
  EXPECT_EQ(std::ranges::count(errors, 1, &t_error_text::isFormalerFehler), 58);

  const auto offices = entries(*FinanzamtData::getFinanzamtContainer());
  // front() and back() are undefined on an empty range, so a wrong size has to end the test here.
  ASSERT_EQ(offices.size(), 658u);
  EXPECT_TRUE(strictlyAscending(offices, &t_finanzamt::bufaNr));
  EXPECT_STREQ(offices.front().Name, "Saarlouis");
  EXPECT_STREQ(offices.back().BufaNr, "9259");

  const auto formats = entries(*ZeichenformatData::getZeichenformatContainer());
  EXPECT_EQ(formats.size(), 26u);
  EXPECT_TRUE(strictlyAscending(formats, &t_zeichenformat::id));
}

TEST(Catalogue, EqualRecordsAreStoredOnce) {
  // The set holds addresses, so a record that several years point to counts once. The years list
  // 41678 fields in total, but only 26902 different records stand behind them; a second copy of a
  // record would raise that number.
  std::set<const t_feld*> fields;
  for (const auto& year : entries(*FeldData::getIndexContainer())) {
    fields.insert(year.felder().begin(), year.felder().end());
  }
  EXPECT_EQ(fields.size(), 26902u);

  std::set<const t_block*> blocks;
  std::set<const char*> blockNumbers;
  for (const auto& year : entries(*BlockData::getBlockContainer())) {
    for (const auto& form : year.lists()) blocks.insert(form.list, form.list + form.count);
  }
  // These are pointers too, not texts: the count stays at 1855 only as long as equal block
  // numbers, whether used for a block or for its parent, share one string.
  for (const t_block* block : blocks) blockNumbers.insert({block->blockNr, block->oberBlockNr});
  EXPECT_EQ(blocks.size(), 1892u);
  EXPECT_EQ(blockNumbers.size(), 1855u);

  std::set<const t_kennzahl*> figures;
  // The same figure may be listed by several copies and years. The yearly totals add up to 53550
  // entries, which share 13305 records.
  for (const auto& year : entries(*KennzahlData::getIndexContainer())) {
    for (const auto* copy : entries(*year.lfdNrVordruckIndex)) {
      figures.insert(copy->list, copy->list + copy->count);
    }
  }
  EXPECT_EQ(figures.size(), 13305u);
}

// The sizes expected for one year. The field lists counted here are the ones with content, and the
// blocks, block texts and key figures are sums over all forms or copies of the year.
struct YearSizes {
  int jahr;
  int forms;
  int fieldLists;
  int fields;
  int fieldTexts;
  int blocks;
  int blockTexts;
  int copies;
  int keyFigures;
};

// The form counts of the eleven rows add up to 274, the size of the whole form table, so a change
// to one has to be matched in the other.
constexpr YearSizes kYears[] = {
    {1998, 11, 13, 2550, 2002, 992, 1059, 2, 3350},
    {1999, 18, 20, 2627, 2205, 1080, 1171, 2, 3435},
    {2000, 20, 21, 2951, 2488, 1184, 1288, 12, 3586},
    {2001, 21, 22, 3116, 2618, 1269, 1386, 12, 3784},
    {2002, 24, 25, 3614, 3119, 1379, 1528, 14, 4431},
    {2003, 27, 31, 3566, 3069, 1374, 1616, 14, 4226},
    {2004, 26, 31, 3614, 3101, 1383, 1651, 20, 4596},
    {2005, 27, 32, 4250, 3676, 1523, 1853, 20, 5625},
    {2006, 30, 35, 4853, 4241, 1889, 2284, 20, 6563},
    {2007, 38, 43, 5732, 5094, 2109, 2514, 20, 7503},
    {2008, 32, 37, 4805, 4749, 2060, 2461, 20, 6451},
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter,
// so a failure names the year instead of dumping the bytes of the struct.
void PrintTo(const YearSizes& sizes, std::ostream* out) { *out << sizes.jahr; }

// Runs each of its tests once per row of kYears, with the field and block entries of that year at
// hand.
class CatalogueYear : public testing::TestWithParam<YearSizes> {
 protected:
  /// The form of a field of this year, or 0.
  int sortIdOf(int feldkennung) const {
    const auto all = fields.felder();
    // The binary search relies on the fields being in ascending order of their codes, which
    // FieldListsMakeUpTheSortedFields checks. It returns the first code not below the wanted one,
    // so both the end and a mere neighbour must be ruled out before the form is read.
    const auto found = std::ranges::lower_bound(all, feldkennung, {}, &t_feld::feldkennung);
    return found != all.end() && (*found)->feldkennung == feldkennung ? (*found)->vordruckSortId
                                                                      : 0;
  }

  // Members are initialised in the order of their declaration: the position needs the parameter,
  // and the two entries need the position. Moving one of them up would read an uninitialised
  // value.
  const YearSizes& expected = GetParam();
  const int position = expected.jahr - kFirstYear;
  const t_feld_jahr_index& fields = FeldData::getIndexContainer()->list[position];
  const t_block_jahr_index<t_block>& blocks = BlockData::getBlockContainer()->list[position];
};

INSTANTIATE_TEST_SUITE_P(All, CatalogueYear, testing::ValuesIn(kYears));

TEST_P(CatalogueYear, FieldListsMakeUpTheSortedFields) {
  EXPECT_EQ(fields.jahrText, std::to_string(expected.jahr));
  EXPECT_EQ(fields.nFelder, expected.fields);
  // A null pointer follows the last field, and it is not included in nFelder.
  EXPECT_EQ(fields.allFelder[fields.nFelder], nullptr);
  EXPECT_TRUE(strictlyAscending(fields.felder(), &t_feld::feldkennung));

  // Each year has the same 51 named lists, and those without fields stay in place with a count of
  // 0. In 1998 only 13 are filled, so 38 are empty.
  EXPECT_EQ(fields.count, 51);
  EXPECT_EQ(fields.count - std::ranges::count(fields.lists(), 0, &t_feld_vordruck_index::count),
            expected.fieldLists);
  EXPECT_TRUE(strictlyAscending(
      fields.lists(), [](const auto& list) { return lowerCase(list.vordruckIndexName); }));

  std::set<const t_feld*> listed;
  for (const auto& list : fields.lists()) {
    // A list is ordered by form first and by code second, so the codes of a list that spans
    // several forms need not ascend as a whole.
    EXPECT_TRUE(strictlyAscending(entries(list), [](const t_feld* field) {
      return std::pair(field->vordruckSortId, field->feldkennung);
    })) << list.vordruckIndexName;
    listed.insert(list.list, list.list + list.count);
  }
  // Comparing the sets works both ways: no field of the year is missing from the lists, and no
  // list points to a record outside the year. A field on several lists does no harm.
  EXPECT_TRUE(listed == std::set(fields.felder().begin(), fields.felder().end()));
}

TEST_P(CatalogueYear, FieldCodesLieInTheRangeOfTheirCaseKind) {
  // Maps the case kind of a form to the lowest and highest code its fields may have, both ends
  // included. The ranges do not overlap, so a code belongs to one kind at most.
  const std::map<int, std::pair<int, int>> ranges = {
      {10, {100000, 2900000}},  {13, {2910000, 2919999}}, {20, {4000000, 4099999}},
      {21, {4100000, 4199999}}, {30, {8000000, 8999999}}, {50, {3000000, 3500000}},
      {77, {6000000, 6099999}},
  };
  std::map<int, int> kindBySortId;
  for (const t_formular& form : entries(*FormularData::getFormularContainer())) {
    if (form.jahr == expected.jahr) kindBySortId[form.sortId] = form.unterfallArt;
  }
  // A sort number used by two forms of the year would take up one entry in the map and leave it
  // too small.
  EXPECT_EQ(std::ssize(kindBySortId), expected.forms);

  for (const t_feld* field : fields.felder()) {
    // at() throws for a form that the year does not have or a kind without a range, which fails
    // the test instead of quietly adding an entry.
    const auto [low, high] = ranges.at(kindBySortId.at(field->vordruckSortId));
    ASSERT_TRUE(low <= field->feldkennung && field->feldkennung <= high) << field->feldkennung;
  }
}

TEST_P(CatalogueYear, FieldTextsAreSortedAndNameTheFormOfTheirField) {
  const auto texts = FeldData::getFeldtextContainer()->ofYear(position);
  const auto& range = FeldData::getFeldtextContainer()->indices[position];
  EXPECT_EQ(range.count, expected.fieldTexts);
  // The last index is inclusive: with 2002 texts, it lies 2001 after the first.
  EXPECT_EQ(range.last, range.first + range.count - 1);
  EXPECT_TRUE(strictlyAscending(texts, &t_feldtext::feldkennung));
  for (const t_feldtext& text : texts) {
    // sortIdOf gives 0 for a code without a field, so a text left behind without its field shows
    // up here as well.
    ASSERT_EQ(text.vordruckSortId, sortIdOf(text.feldkennung)) << text.feldkennung;
  }
}

TEST_P(CatalogueYear, BlocksAndTheirTextsAreSortedAndAgree) {
  const auto& texts = BlockData::getBlocktextContainer()->list[position];
  // The loop below uses one index for both lists, so a different length must end the test before
  // it starts.
  ASSERT_EQ(blocks.count, 45);
  ASSERT_EQ(texts.count, 45);

  int blockCount = 0;
  int textCount = 0;
  for (int i = 0; i < blocks.count; ++i) {
    const auto& form = blocks.vordrucke[i];
    const auto& textForm = texts.vordrucke[i];
    SCOPED_TRACE(form.vordruckName);
    EXPECT_EQ(textForm.sortId, form.sortId);
    // A form has texts exactly when it has blocks; the numbers themselves may differ.
    EXPECT_EQ(textForm.count == 0, form.count == 0);
    EXPECT_LE(form.count, 217);
    // string_view makes this a comparison of characters; the bare pointers would be compared by
    // address. Block numbers are therefore in text order, where "10" comes before "9".
    EXPECT_TRUE(strictlyAscending(
        entries(form), [](const t_block* block) { return string_view(block->blockNr); }));
    EXPECT_TRUE(strictlyAscending(entries(textForm), [](const t_blocktext* text) {
      return std::tuple(string_view(text->blockNr), string_view(text->zeilenindex), text->sort);
    }));
    blockCount += form.count;
    textCount += textForm.count;
  }
  EXPECT_EQ(blockCount, expected.blocks);
  EXPECT_EQ(textCount, expected.blockTexts);
}

TEST_P(CatalogueYear, KeyFiguresAreSortedAndNameTheFormOfTheirField) {
  const auto& copies = *KennzahlData::getIndexContainer()->list[position].lfdNrVordruckIndex;
  EXPECT_EQ(copies.count, expected.copies);

  int number = 0;
  int total = 0;
  std::set<char> marks;
  for (const t_kennzahl_index* copy : entries(copies)) {
    SCOPED_TRACE(copy->name);
    // The copies are numbered from 1 without gaps, so a copy's number is its position plus one.
    EXPECT_EQ(copy->lfdNrVordruck, ++number);
    EXPECT_TRUE(strictlyAscending(entries(*copy), [](const t_kennzahl* figure) {
      return std::pair(figure->feldkennung, figure->zeilenindex);
    }));
    for (const t_kennzahl* figure : entries(*copy)) {
      // The enum value of a figure serves directly as an index into the block forms of the year,
      // so the enum and that list must keep the same order. The form found this way has to be the
      // one its field stands on.
      const auto& form = blocks.vordrucke[static_cast<int>(figure->vordruckEnum)];
      ASSERT_EQ(form.sortId, sortIdOf(figure->feldkennung)) << figure->feldkennung;
      marks.insert(figure->eingefKZ);
    }
    total += copy->count;
  }
  EXPECT_EQ(total, expected.keyFigures);
  // Equality means that each of the five marks occurs in each year and that no other does, not
  // even a lower-case j.
  EXPECT_EQ(marks, (std::set{' ', 'E', 'J', 'P', 'S'}));
}

}  // namespace
