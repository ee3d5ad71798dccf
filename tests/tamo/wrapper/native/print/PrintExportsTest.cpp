/*
 * Calls the exported print functions as a C caller would and checks their records, return codes
 * and log lines. Most tests store a return through the fixture, query it with listed() and compare
 * fields; take() releases the array after copying. The queries depend on shared state: the stored
 * return and the marks that say which blocks are used. Others read only the catalogue and work
 * with nothing stored. The last test passes null pointers and expects a logged error instead of a
 * result.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "TakeRecords.h"
#include "support/LogCapture.h"
#include "support/RecordBytes.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamo/wrapper/native/print/PrintFixture.h"
#include "tamo/wrapper/native/tamodata.h"

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using NativePrint = PrintFixture;

// Appends the address of the result pointer as the last argument, where the exports expect it. The
// pointer starts as null, so an export that returns 0 without handing out an array is reported by
// take(). Only the record type has to be named; the rest is deduced.
template <class Record, class Export, class... Arguments>
std::vector<Record> listed(Export* query, Arguments... arguments) {
  TamoWrapperArray* array = nullptr;
  EXPECT_EQ(query(arguments..., &array), 0);
  return take<Record>(array);
}

// Joins form name and copy number into one string, such as Kinder 00002, so that a test can
// compare content and order together.
template <class Export>
std::vector<std::string> formCopies(Export* query) {
  std::vector<std::string> copies;
  for (const DB_Vordruck& copy : listed<DB_Vordruck>(query)) {
    copies.push_back(std::string(copy.VordruckName) + " " + copy.LfdNrVordruck);
  }
  return copies;
}

// Lists the blocks marked as used on form ESt1A for the given year; an empty list means that no
// mark is held under that year.
std::vector<DB_FormularBlock> usedBlocks(const char* jahr) {
  return listed<DB_FormularBlock>(_getDruckRecordsFromTableBlockBlocktexteFormular, jahr, "ESt1A");
}

// The three stored parts are split over two queries: 0100001 appears only in the usual list and
// the special field only in the other. The third, 0100070, which is stored without a value,
// appears in neither.
TEST_F(NativePrint, ListsUsualAndSpecialFieldsApart) {
  const std::string special = specialField();
  store({.parts = {{special}, {"0100001", "X"}, {"0100070"}}});

  const auto usual =
      listed<PrintFeldStruct>(_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext);
  ASSERT_THAT(usual, SizeIs(1));
  EXPECT_STREQ(usual[0].endsV.StNr, "9198011310010");
  EXPECT_STREQ(usual[0].endsD.Wert, "X");
  EXPECT_STREQ(usual[0].feld.BlockNr, "1010");
  // The umlaut is the single byte E4, so the text leaves the interface in a one-byte encoding and
  // not as UTF-8.
  EXPECT_STREQ(usual[0].feldtext.Text, "Einkommensteuererkl\xE4rung");
  EXPECT_STREQ(usual[0].formular.VordruckName, "ESt1A");

  const auto apart = listed<PrintFeldStruct>(
      _getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext);
  ASSERT_THAT(apart, SizeIs(1));
  EXPECT_EQ(apart[0].endsD.Feldkennung, special);
}

// The fixture stores copy 00002 of Kinder first, then ESt1A, then copy 00001. The expected order
// therefore shows that the list is sorted and does not follow the order of storing.
TEST_F(NativePrint, ListsAllFormCopiesOrThoseOfKinder) {
  store(withChildren());
  EXPECT_THAT(formCopies(_getDruckRecordsFromTableEndsDDistinct),
              ElementsAre("ESt1A 00001", "Kinder 00001", "Kinder 00002"));
  EXPECT_THAT(formCopies(_getDruckRecordsFromTableEndsDKinder),
              ElementsAre("Kinder 00001", "Kinder 00002"));
}

// The number in the caller's key is compared without its surrounding blanks, so " 123 " finds the
// return stored as 123. Another number or year gives an empty array, not an error.
TEST_F(NativePrint, ListsTheBlockRowsOfTheReturnThatTheCallerNames) {
  store({.stNr = "123", .parts = {{"0100001"}}});
  const auto rows = [](const char* stNr, const char* jahr) {
    // The export receives a pointer to the key, so the key needs a variable that lives through the
    // call.
    const SteuerFallSchluessel key = TaxReturn{.stNr = stNr}.key();
    return listed<DB_BlockZeile>(_getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl, &key,
                                 jahr, "ESt1A", "00001");
  };
  ASSERT_THAT(rows(" 123 ", "2008"), SizeIs(1));
  EXPECT_STREQ(rows("123", "2008")[0].BlockNr, "1010");
  EXPECT_THAT(rows("124", "2008"), IsEmpty());
  EXPECT_THAT(rows("123", "2007"), IsEmpty());
}

// Nothing is stored here, so these queries must draw on the catalogue alone. A year without data,
// 2009, still hands out an array, with no records in it.
TEST_F(NativePrint, ListsMasterDataWithoutAReturn) {
  const auto formats = listed<DB_VpeDf>(_getDruckRecordsFromTableVpeDf);
  ASSERT_THAT(formats, SizeIs(26));
  EXPECT_EQ(
      bytesOf(formats[0]),
      layOut(52,
             {{0, "Helvetica"}, {21, "L"}, {24, "B"}, {27, "U"}, {30, "S 13"}, {41, "C Black"}}));
  // at(0) throws on an empty list, which fails the test instead of reading past the end.
  EXPECT_EQ(bytesOf(listed<DB_Block>(_getDruckRecordsFromTableBlock, "2008", "ESt1A").at(0)),
            layOut(84, {{0, "2008"}, {5, "1"}, {34, "ESt1A"}, {44, "1"}, {76, 1}, {80, "01"}}));
  EXPECT_EQ(
      listed<DB_Blocktexte>(_getDruckRecordsFromTableBlocktexte, "2008", "ESt1A").at(0).VpeDfID,
      19);
  EXPECT_THAT(listed<DB_Block>(_getDruckRecordsFromTableBlock, "2009", "ESt1A"), IsEmpty());
}

// With nothing stored the exports behave in two ways: the field queries hand out an empty array,
// while the three below leave the caller's pointer untouched. The return code is 0 in both cases,
// so a caller must set the pointer before the call to tell them apart.
TEST_F(NativePrint, HandsOutAnEmptyArrayOrNothingWithoutAReturn) {
  EXPECT_THAT(listed<PrintFeldStruct>(_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext),
              IsEmpty());
  EXPECT_THAT(listed<PrintFeldStruct>(
                  _getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext),
              IsEmpty());

  // A pointer to a local array serves as the marker: if it is unchanged at the end, none of the
  // three calls wrote to it. It must not go to take(), which would release it.
  TamoWrapperArray callers{};
  TamoWrapperArray* array = &callers;
  EXPECT_EQ(_getDruckRecordsFromTableBlockBlocktexteFormular("2008", "ESt1A", &array), 0);
  EXPECT_EQ(_getDruckRecordsFromTableEndsDDistinct(&array), 0);
  EXPECT_EQ(_getDruckRecordsFromTableEndsDKinder(&array), 0);
  EXPECT_EQ(array, &callers);

  DB_EndsV endsV{};
  EXPECT_EQ(_getDruckRecordsFromTableEndsV(&endsV), 0);
  EXPECT_EQ(bytesOf(endsV), layOut(3601, {}));
}

// A return can be stored with a year but no tax number. The query still fills in the year, and the
// number stays zero.
TEST_F(NativePrint, LeavesStNrZeroForAStoredTaxNumberThatBeginsWithNul) {
  NutzdatenStruct nutzdaten{};
  std::strcpy(nutzdaten.endsV.Jahr, "2008");
  ASSERT_EQ(_WriteAllFields(&nutzdaten), 0);

  DB_EndsV endsV{};
  EXPECT_EQ(_getDruckRecordsFromTableEndsV(&endsV), 0);
  EXPECT_STREQ(endsV.Jahr, "2008");
  // Looks at the whole array; a string comparison would stop at the first zero byte and miss
  // anything after it.
  EXPECT_THAT(endsV.StNr, Each('\0'));

  // The header has a release function of its own and does not go through take().
  EingangsdatenStruct* header = nullptr;
  EXPECT_EQ(_getFirstEndsV(&header), 1);
  _releaseEingangsdatenStruct(header);
}

// Marking uses the year that the caller names, deleting uses the year of the stored return. With a
// 2007 return, a delete call for 2008 removes the 2007 mark and keeps the 2008 one.
TEST_F(NativePrint, MarksBlocksUnderTheCallersYearAndDeletesThemUnderTheStoredOne) {
  store({.jahr = "2007"});
  // Marked twice on purpose: the count of 1 further down shows that a repeated mark adds no second
  // record.
  _setBlockVerwendung("2008", "ESt1A", "1", "01");
  _setBlockVerwendung("2008", "ESt1A", "1", "01");
  EXPECT_THAT(usedBlocks("2007"), IsEmpty());
  _setBlockVerwendung("2007", "ESt1A", "1", "01");
  EXPECT_THAT(usedBlocks("2007"), testing::Not(IsEmpty()));

  _deleteBlockVerwendungFormular("2008", "ESt1A");
  EXPECT_THAT(usedBlocks("2007"), IsEmpty());
  EXPECT_THAT(usedBlocks("2008"), SizeIs(1));
  // Unlike the deletion by form, this also clears marks under a year other than the stored one.
  _resetBlock();
  EXPECT_THAT(usedBlocks("2008"), IsEmpty());
}

// Neither key nor year selects the return: the query for 1999 gets the same answer as the one for
// 2008. Without a stored return the answer is null.
TEST_F(NativePrint, AnswersTheVeranlagungsartOfTheStoredReturnForAnyKey) {
  EXPECT_EQ(_getVeranlagungsart(&key, "2008"), nullptr);

  store({.unterfallArt = "10"});
  EXPECT_STREQ(_getVeranlagungsart(&key, "2008"), "10");
  const LogCapture log;
  const char* answer = _getVeranlagungsart(&key, "1999");
  EXPECT_THAT(
      log.lines("TamoDataDll_prn"),
      ElementsAre("beginMethod: _getVeranlagungsart(SteuerSchluessel=" +
                      SteuerSchluessel(&key).toString() + ", Jahr=1999",
                  "beginMethod: _getVeranlagungsart::vorsatz is empty!",
                  "beginMethod: _getVeranlagungsart::vorsatz first One exist - Veranlagungsart: 10",
                  "endMethod: _getVeranlagungsart"));
  // The returned text must stay readable after the database is reset, so it may not point into
  // data that the reset frees.
  _ResetDB();
  EXPECT_STREQ(answer, "10");
}

TEST_F(NativePrint, LogsEachPrintableField) {
  store({.parts = {{"0100001"}}});
  // Starts after storing, so only messages of the query are captured. The list itself is not
  // needed, but listed() still releases it.
  const LogCapture log;
  listed<PrintFeldStruct>(_getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext);
  EXPECT_THAT(log.lines("TamoDataDll_prn"),
              ElementsAre("beginMethod: _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext",
                          testing::AllOf(StartsWith("debug: EstNdsDatenteil:={"),
                                         testing::EndsWith("}\n\n")),
                          "endMethod: _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext"));
}

// A null argument must end the call with exactly three messages: begin, one error and end. A
// return is stored first, so that missing data cannot be the reason for an empty result.
TEST_F(NativePrint, LogsAnErrorForEachNullPointerAndHandsOutNothing) {
  store({.parts = {{"0100001"}}});
  TamoWrapperArray* array = nullptr;
  const std::function<void()> calls[] = {
      [] { _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(nullptr); },
      [] { _getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(nullptr); },
      [&] {
        _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(nullptr, "2008", "ESt1A",
                                                                   "00001", &array);
      },
      [&] {
        _getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(&key, "2008", "ESt1A", nullptr,
                                                                   &array);
      },
      [] { _getDruckRecordsFromTableVpeDf(nullptr); },
      [&] { _getDruckRecordsFromTableBlocktexte(nullptr, "ESt1A", &array); },
      [&] { _getDruckRecordsFromTableBlock("2008", nullptr, &array); },
      [] { _getDruckRecordsFromTableBlockBlocktexteFormular("2008", "ESt1A", nullptr); },
      [] { _getDruckRecordsFromTableEndsDDistinct(nullptr); },
      [] { _getDruckRecordsFromTableEndsDKinder(nullptr); },
      [] { _getDruckRecordsFromTableEndsV(nullptr); },
      [] { EXPECT_EQ(_getVeranlagungsart(nullptr, nullptr), nullptr); },
      [] { _setBlockVerwendung("2008", "ESt1A", "1", nullptr); },
      [] { _deleteBlockVerwendungFormular("2008", nullptr); },
  };
  for (const auto& call : calls) {
    // A fresh capture for each call keeps the messages of one call out of the check of the next.
    // Two null arguments in one call, as for _getVeranlagungsart, still give a single error line.
    const LogCapture log;
    call();
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("beginMethod"), HasSubstr("is null"),
                                         StartsWith("endMethod")));
  }
  // The calls above that receive this pointer share it, so one check shows that none of them
  // handed out an array.
  EXPECT_EQ(array, nullptr);
}

}  // namespace
