#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Printed.h"
#include "support/RecordBytes.h"
#include "tamo/wrapper/foreign/print/PrintDataInfoConverter.h"
#include "tamo/wrapper/foreign/print/PrintExports.h"
#include "tamo/wrapper/native/print/PrintFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using ForeignPrint = PrintFixture;
using BlockRow = DruckEndsVEndsDFeldFormularKennzahlInfo;

TEST(PrintDataInfoConverter, SpreadsABlockRowOverItsParts) {
  DB_BlockZeile rows[] = {
      recordOf<DB_BlockZeile>(
          {{0, "123"}, {14, "2008"}, {19, "ABCDEFGHIJ"}, {29, "1010"}, {58, "03"}, {64, 9}}),
      {}};
  TamoWrapperArray array{2, rows};
  std::list<BlockRow*> list;
  PrintDataInfoConverter::convTamoWrapperArray2BlockZeilenList(&array, &list);

  BlockRow expected;
  expected.FeldInfo::Jahr = "2008";
  expected.FeldInfo::VordruckName = "ABCDEFGHIJ";
  expected.BlockNr = "1010";
  expected.ZeilenIndex = "03";
  expected.FormularInfo::Sort = 9;
  ASSERT_THAT(list, SizeIs(2));
  EXPECT_EQ(printed(*list.front()), printed(expected));
  EXPECT_EQ(printed(*list.back()), printed(BlockRow()));
  releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl(&list);
}

TEST(PrintDataInfoConverter, AppendsFormCopiesAndPassesOverArraysWithoutRecords) {
  auto copy =
      recordOf<DB_Vordruck>({{0, "123"}, {14, "2008"}, {19, "ABCDEFGHIJ"}, {29, "00002"}, {36, 9}});
  std::list<DruckEndsDInfo*> list{nullptr};
  for (TamoWrapperArray array : {TamoWrapperArray{-1, &copy}, TamoWrapperArray{1, nullptr}}) {
    PrintDataInfoConverter::convTamoWrapperArray2EndsDList(&array, &list);
  }

  TamoWrapperArray array{1, &copy};
  const LogCapture log;
  PrintDataInfoConverter::convTamoWrapperArray2EndsDList(nullptr, &list);
  PrintDataInfoConverter::convTamoWrapperArray2EndsDList(&array, nullptr);
  PrintDataInfoConverter::convTamoWrapperArray2EndsDList(&array, &list);
  EXPECT_THAT(
      log.lines(),
      ElementsAre(
          "debug: convTamoWrapperArray2EndsDList - TamoWrapperArray is NULL!", HasSubstr("is null"),
          "beginMethod: convTamoWrapperArray2EndsDList - Anzahl zu konvertierender Datenteile: 1",
          "endMethod: convTamoWrapperArray2EndsDList - Anzahl konvertierter Vordrucke: 2"));
  ASSERT_THAT(list, SizeIs(2));
  EXPECT_EQ(bytesOf(list.back()->getEndsD()),
            layOut(2109, {{0, "123"}, {38, "2008"}, {54, "00002"}, {60, "ABCDEFGHIJ"}}));
  releaseDruckRecordsFromTableEndsD(&list);
}

TEST_F(ForeignPrint, AppendsUsualAndSpecialFieldsToOneList) {
  const std::string special = specialField();
  store({.parts = {{special}, {"0100001", "X"}}});
  std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*> list;
  EXPECT_EQ(getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&list), 0);
  EXPECT_EQ(getDruckRecordsSonderbehandlungFromTableEndsVEndsDFeldFormularFeldtext(&list), 0);

  ASSERT_THAT(list, SizeIs(2));
  EXPECT_EQ(list.front()->FaNr, "9198");
  EXPECT_EQ(list.front()->getWert(), "X");
  EXPECT_EQ(list.front()->BlockNr, "1010");
  EXPECT_EQ(list.front()->FormularInfo::VordruckName, "ESt1A");
  EXPECT_EQ(list.front()->Text, "Einkommensteuererkl\xE4rung");
  EXPECT_EQ(list.back()->FeldKennung, special);
  releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext(&list);
  EXPECT_THAT(list, IsEmpty());
}

TEST_F(ForeignPrint, ListsFormCopiesWithTheirNumbers) {
  store(withChildren());
  std::list<DruckEndsDInfo*> list;
  getDruckRecordsFromTableEndsDDistinct(&list);
  getDruckRecordsFromTableEndsDKinder(&list);
  std::vector<std::string> copies;
  for (DruckEndsDInfo* copy : list)
    copies.push_back(copy->VordruckName + std::to_string(copy->getLfdNrVordruckAsInt()));
  EXPECT_THAT(copies, ElementsAre("ESt1A1", "Kinder1", "Kinder2", "Kinder1", "Kinder2"));
  releaseDruckRecordsFromTableEndsD(&list);
}

TEST_F(ForeignPrint, ListsMasterDataAndUsedBlocks) {
  std::list<DruckVpeDfInfo*> formats;
  getDruckRecordsFromTableVpeDf(&formats);
  ASSERT_THAT(formats, SizeIs(26));
  EXPECT_STREQ(formats.front()->getVpeDf()->Schriftgroesse, "S 13");
  releaseDruckRecordsFromTableVpeDf(&formats);

  std::list<DruckBlockInfo*> blocks;
  getDruckRecordsFromTableBlock("20081", "ESt1A", &blocks);
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(printed(*blocks.front()),
            "BlockInfo:={Jahr=2008, BlockNr=1, VordruckName=ESt1A, ZeilenIndex=01, Verwendung=1, "
            "BlockOberNr=1}\n");
  releaseDruckRecordsFromTableBlock(&blocks);

  std::list<DruckBlocktextInfo*> texts;
  getDruckRecordsFromTableBlocktexte("2008", "ESt1A", &texts);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front()->getBlocktextVpeDfID(), 19u);
  releaseDruckRecordsFromTableBlocktexte(&texts);

  store({});
  _setBlockVerwendung("2008", "ESt1A", "1020", "01");
  std::list<DruckBlockBlocktextFormularInfo*> used;
  getDruckRecordsFromTableBlockBlocktexteFormular("2008", "ESt1A", &used);
  ASSERT_THAT(used, SizeIs(2));
  EXPECT_EQ(used.back()->getBlockNr(), "1020");
  EXPECT_EQ(used.back()->getBlocktextText(), "Allgemeine Angaben");
  EXPECT_EQ(used.back()->FormularInfo::VordruckName, "ESt1A");
  releaseDruckRecordsFromTableBlockBlocktexteFormular(&used);
}

TEST_F(ForeignPrint, CutsTheTextsOfAQueryButLogsThemWhole) {
  store({.parts = {{"0100001"}}});
  std::list<BlockRow*> list{nullptr};
  const LogCapture log;
  EXPECT_EQ(getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(&key, "20081", "ESt1A",
                                                                      "000012", &list),
            0);
  releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl(&list);

  const std::string name = "getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl";
  EXPECT_THAT(log.lines("prn_foreign"),
              ElementsAre("beginMethod: " + name + "(Steuernummer:={" +
                              SteuerSchluesselInfo(&key).toString() +
                              "}, Jahr:={20081}, VordruckName:={ESt1A}, lfdNrVordruck:={000012})",
                          "debug: Anzahl gelesener Datensaetze vom Typ "
                          "DruckEndsVEndsDFeldFormularKennzahlInfo* : 2",
                          "endMethod: " + name + " returns := {0}",
                          "beginMethod: releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl",
                          "endMethod: releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl"));
}

TEST_F(ForeignPrint, ListsTheHeaderOfAStoredReturnEvenWithoutATaxNumber) {
  std::list<DruckEndsVInfo*> list;
  EXPECT_EQ(getDruckRecordsFromTableEndsV(&list), 0);
  EXPECT_THAT(list, IsEmpty());

  store({.stNr = "", .steuerId1 = "12345678901"});
  EXPECT_EQ(getDruckRecordsFromTableEndsV(&list), 0);
  ASSERT_THAT(list, SizeIs(1));
  EXPECT_EQ(list.front()->SteuerSchluessel.StNr, "");
  EXPECT_EQ(list.front()->SteuerSchluessel.SteuerId1, "12345678901");
  releaseDruckRecordsFromTableEndsV(&list);
}

TEST_F(ForeignPrint, Answers51WithoutAListAndCallsNothing) {
  const LogCapture log;
  EXPECT_EQ(getDruckRecordsFromTableBlock("2008", "N", nullptr), 51);
  EXPECT_EQ(getDruckRecordsFromTableEndsV(nullptr), 51);
  EXPECT_THAT(
      log.lines(),
      ElementsAre("beginMethod: getDruckRecordsFromTableBlock(Jahr:={2008}, VordruckName:={N})",
                  "endMethod: getDruckRecordsFromTableBlock returns := {51}",
                  "beginMethod: getDruckRecordsFromTableEndsV",
                  "endMethod: getDruckRecordsFromTableEndsV returns := {51}"));
  releaseDruckRecordsFromTableBlock(nullptr);
}

TEST_F(ForeignPrint, ListsNothingForANullKey) {
  store({.parts = {{"0100001"}}});
  std::list<BlockRow*> list;
  const LogCapture log;
  EXPECT_EQ(getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(nullptr, "2008", "ESt1A",
                                                                      "00001", &list),
            0);
  EXPECT_THAT(list, IsEmpty());
  EXPECT_THAT(log.lines(), Contains(HasSubstr("is null")));
}

}  // namespace
