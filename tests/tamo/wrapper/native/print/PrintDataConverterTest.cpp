/*
 * Checks how print elements become the flat C records handed across the wrapper interface, by
 * comparing raw bytes. The helper passes a vector with one element to a converter, lets take()
 * copy the records and release the array, and turns the single record into bytes. Expected bytes
 * come from layOut(), given a size and pairs of offset and value, so a moved field, a wrong cut or
 * stray bytes in a gap all show up. The last test counts records and log lines instead.
 */
#include <gmock/gmock.h>

#include "TakeRecords.h"
#include "support/LogCapture.h"
#include "support/RecordBytes.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/wrapper/native/print/PrintDataConverter.h"

using testing::ElementsAre;

namespace {

using Converter = PrintDataConverter;

// The number has 14 digits, but the records hold 13 of them, so the expected bytes read
// 9198011310010.
const SteuerSchluessel kKey("91980113100109", "11111111111", "22222222222");
// Twelve letters against a ten-byte form name field: the records keep ABCDEFGHIJ.
const std::string kLongName = "ABCDEFGHIJKL";
const std::string kLongBlockNr(30, '7');

/// The bytes of the only record that a converter makes of the element.
template <class Record, class Element>
std::string converted(TamoWrapperArray* (*convert)(std::vector<Element>&), Element element) {
  // The converters take a non-const reference to a vector, so the element needs a named vector of
  // its own.
  std::vector<Element> elements{element};
  const std::vector<Record> records = take<Record>(convert(elements));
  // Any other count gives an empty string, which cannot equal the expected bytes, so a missing or
  // surplus record fails the comparison.
  return records.size() == 1 ? bytesOf(records[0]) : "";
}

Block blockOf(const std::string& blockNr, int lines) {
  Block block("2008", "ESt1A", blockNr);
  block.BlockOberNr = "1";
  block.ZeilenIndex = lines;
  return block;
}

// The year, form name, block number and last value of the block come from the usage, not from the
// block: the result has 2007 although blockOf() sets 2008. The block itself still supplies the
// upper number and the line count.
TEST(PrintDataConverter, WritesAUsedBlockFromItsUsageAndCutsLongTexts) {
  Blocktext text("2006", kLongName, "1020");
  text.Sort = 0xFFFFFFFF;
  text.VpeDfId = 15;
  text.Text = std::string(1100, 't');
  text.ZeilenIndex = "07";
  Formular formular(2005, -1);
  formular.VordruckName = kLongName;
  const PrintFormularBlock used(blockOf("1010", 1), {kKey, "20071", kLongName, kLongBlockNr, "123"},
                                text, formular);

  // Over-long usage values are cut to their fields: 20071 to 2007, thirty sevens to 28 and 123 to
  // 12.
  const std::string block = layOut(
      84,
      {{0, "2007"}, {5, std::string(28, '7')}, {34, "ABCDEFGHIJ"}, {44, "1"}, {76, 1}, {80, "12"}});
  // The unsigned sort value 0xFFFFFFFF has the same bits as -1. Of the 1100 letters 1023 remain,
  // at offsets 52 to 1074, and the byte after them stays zero.
  const std::string blocktext = layOut(1084, {{0, "2006"},
                                              {5, "1020"},
                                              {34, "ABCDEFGHIJ"},
                                              {44, -1},
                                              {48, 15},
                                              {52, std::string(1023, 't')},
                                              {1076, "07"}});
  // The three parts follow one another without a gap: 84, 1084 and 20 bytes. The form's -1 arrives
  // as 65535, which is its low sixteen bits.
  EXPECT_EQ(converted<DB_FormularBlock>(Converter::convFormularBlockVector2TamoWrapperArray, used),
            block + blocktext + layOut(20, {{0, "2005"}, {5, "ABCDEFGHIJ"}, {16, 65535}}));
}

// Field and text carry only a sort id for their form; the converter looks up the name in the
// catalogue. The ids are therefore fetched from the same catalogue rather than written here as
// numbers.
TEST(PrintDataConverter, WritesAFieldWithTheFormNamesOfTheCatalogue) {
  const auto sortIdOf = [](const char* name) {
    return getMasterDataService()->getFormularByJahrAndVordruckName("2008", name).SortId;
  };
  Feld feld("2008", "0100001");
  feld.VordruckSortId = sortIdOf("ESt1A");
  feld.BlockNr = "1010";
  feld.Zeile = 2;
  feld.Sonderzeile = "abc";
  feld.FeldNr = 3;
  feld.VpeDfId = 4;
  feld.Sort = 5;
  Feldtext text("2008", "0100002");
  text.VordruckSortId = sortIdOf("N");
  text.Sort = 6;
  text.VpeDfId = 7;
  text.Text = std::string(2100, 't');
  text.Druckwert = 'J';
  PrintFeld printFeld({kKey, "2001"}, {kKey, "2002", "0100003", "01", "00001"}, feld, text,
                      {2003, 824});

  // The record starts with 3601 bytes for the first key, followed by the field value up to 5710.
  // Two padding bytes then bring the field to 5712, the text follows at 5784 and the form at 7868.
  std::string bytes =
      converted<PrintFeldStruct>(Converter::convPrintFeldVector2TamoWrapperArray, printFeld);
  EXPECT_EQ(bytes.substr(50, 4), "2001");
  EXPECT_EQ(bytes.substr(3601 + 43, 7), "0100003");
  // Comparing through to the end also fixes the total size: 5710 + 2 + 72 + 2084 + 20 = 7888
  // bytes.
  EXPECT_EQ(bytes.substr(5710), layOut(2, {}) +
                                    layOut(72, {{0, "2008"},
                                                {5, "0100001"},
                                                {13, "1010"},
                                                {42, "ESt1A"},
                                                {52, 2},
                                                {56, "ab"},
                                                {60, 3},
                                                {64, 4},
                                                {68, 5}}) +
                                    layOut(2084, {{0, "2008"},
                                                  {5, "0100002"},
                                                  {13, "N"},
                                                  {24, 6},
                                                  {28, 7},
                                                  {32, std::string(2048, 't')},
                                                  {2081, "J"}}) +
                                    layOut(20, {{0, "2003"}, {16, 824}}));

  // Without a year there is no form name to write, and a default text must leave its whole part
  // zero.
  printFeld.Feld.Jahr = "";
  printFeld.Feldtext = Feldtext();
  bytes = converted<PrintFeldStruct>(Converter::convPrintFeldVector2TamoWrapperArray, printFeld);
  // Offset 42 within the field is where ESt1A stood before.
  EXPECT_EQ(bytes.substr(5712 + 42, 10), layOut(10, {}));
  EXPECT_EQ(bytes.substr(5784, 2084), layOut(2084, {}));
}

// Of the three parts of the key only the first is written. The other two would show up as bytes
// where layOut() expects zeros.
TEST(PrintDataConverter, WritesBlockRowsAndFormCopiesWithTheTaxNumberAlone) {
  EXPECT_EQ(converted<DB_BlockZeile>(Converter::convBlockZeilenVector2TamoWrapperArray,
                                     PrintBlockZeile(kKey, "2008", kLongName, "1010", "03", 9)),
            layOut(68, {{0, "9198011310010"},
                        {14, "2008"},
                        {19, "ABCDEFGHIJ"},
                        {29, "1010"},
                        {58, "03"},
                        {64, 9}}));
  // The copy number 000027 is cut to five characters, which drops its last digit.
  EXPECT_EQ(
      converted<DB_Vordruck>(Converter::convPrintVodruckVector2TamoWrapperArray,
                             PrintVordruck(kKey, "2008", kLongName, "000027", 9)),
      layOut(40, {{0, "9198011310010"}, {14, "2008"}, {19, "ABCDEFGHIJ"}, {29, "00002"}, {36, 9}}));
}

// A block gives as many records as its line count says, numbered from 01. Counts of 1, 0, -5 and
// 10 give 1 + 0 + 0 + 10 = 11 records, so zero and negative counts add none and do not reduce the
// total.
TEST(PrintDataConverter, GivesEachLineOfEachBlockARecord) {
  std::vector<Block> bloecke{blockOf("a", 1), blockOf("b", 0), blockOf("c", -5), blockOf("d", 10)};
  const LogCapture log;
  std::string lines;
  for (const DB_Block& line :
       take<DB_Block>(Converter::convBlockVector2TamoWrapperArray(bloecke))) {
    lines.append(line.BlockNr).append(line.ZeilenIndex).append(" ");
  }
  EXPECT_EQ(lines, "a01 d01 d02 d03 d04 d05 d06 d07 d08 d09 d10 ");
  // The first message counts the blocks passed in, the other two the records made from them.
  EXPECT_THAT(
      log.lines("PrintDataConverter"),
      ElementsAre(
          "beginMethod: convBlockVector2TamoWrapperArray - Anzahl Bloecke: 4",
          "debug: convBlockVector2TamoWrapperArray - Calculated Blockzeilen: 11",
          "endMethod: convBlockVector2TamoWrapperArray - Anzahl konvertierter Bloecke: 11"));
}

}  // namespace
