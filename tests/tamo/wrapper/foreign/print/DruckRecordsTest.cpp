#include <gmock/gmock.h>

#include <stdexcept>

#include "support/Printed.h"
#include "support/RecordBytes.h"
#include "tamo/wrapper/foreign/print/DruckCombinations.h"
#include "tamo/wrapper/foreign/print/DruckVpeDfInfo.h"

namespace {

// Every slot holds a value of its own, and each form name fills its ten characters.
const auto kFeld = recordOf<DB_Feld>({{0, "2008"},
                                      {5, "0100001"},
                                      {13, "1010"},
                                      {42, "ABCDEFGHIJ"},
                                      {52, 65},
                                      {56, "abc"},
                                      {60, 3},
                                      {64, 4},
                                      {68, -1}});
const auto kFeldtext = recordOf<DB_Feldtexte>({{0, "2007"},
                                               {5, "0100002"},
                                               {13, "BCDEFGHIJK"},
                                               {24, 6},
                                               {28, 7},
                                               {32, " a, b} "},
                                               {2081, "J"}});
const auto kFormular = recordOf<DB_Formular>({{0, "2006"}, {5, "CDEFGHIJKL"}, {16, 824}});
const auto kBlock = recordOf<DB_Block>(
    {{0, "2005"}, {5, "12"}, {34, "DEFGHIJKLM"}, {44, "3"}, {76, -1}, {80, "01"}});
const auto kBlocktext = recordOf<DB_Blocktexte>({{0, "2004"},
                                                 {5, "13"},
                                                 {34, "EFGHIJKLMN"},
                                                 {44, -1},
                                                 {48, 15},
                                                 {52, "Text"},
                                                 {1076, "02"},
                                                 {1080, -1}});
const auto kKennzahl = recordOf<DB_Kennzahl>({{0, "2003"},
                                              {5, "0100003"},
                                              {13, "00002"},
                                              {19, "047"},
                                              {23, "123456"},
                                              {30, "110"},
                                              {34, "X"},
                                              {36, "J"},
                                              {38, "sonder"},
                                              {49, "12"},
                                              {53, "P"},
                                              {55, "9"}});
const auto kEndsV = recordOf<DB_EndsV>(
    {{12, "123"}, {26, "456"}, {38, "789"}, {50, "2002"}, {99, " Muster "}, {282, "KX123EX"}});
const auto kEndsD = recordOf<DB_EndsD>({{0, "123"},
                                        {38, "2001"},
                                        {43, "0100004"},
                                        {51, "03"},
                                        {54, "00004"},
                                        {60, "N"},
                                        {84, "002"},
                                        {88, "ab"},
                                        {1108, "cd"}});

const std::string kFeldLine =
    "FeldInfo:={Jahr=2008, Feldkennung=0100001, VordruckName=ABCDEFGHIJ, BlockNr=1010, Feld=3, "
    "Sonderzeile=abc, VpeDfId=4, Zeile=65, Sort=4294967295}\n";
const std::string kFeldtextLine =
    "FeldtextInfo:={Jahr=2007, Feldkennung=0100002, Vordruckname=BCDEFGHIJK, Druckwert=J, "
    "VpeDfId=7, Text= a, b} , Sort=6}\n";
const std::string kFormularLine = "FormularInfo:={Jahr=2006, Sort=824, VordruckName=CDEFGHIJKL}\n";
const std::string kBlockLine =
    "BlockInfo:={Jahr=2005, BlockNr=12, VordruckName=DEFGHIJKLM, ZeilenIndex=01, Verwendung=1, "
    "BlockOberNr=3}\n";
const std::string kBlocktextLine =
    "BlocktextInfo:={, Jahr=2004, BlockNr=13, VordruckName=EFGHIJKLMN, Sort=4294967295, "
    "VpeDfID=15, Text=Text, Zeilenindex=02, Verwendung=1}\n";

TEST(DruckRecords, PrintWhatTheyReadPartByPart) {
  const std::string vorsatz = printed<EstNdsVorsatzInfo>(DruckEndsVInfo(kEndsV));
  const std::string datenteil = printed<EstNdsDatenteilInfo>(DruckEndsDInfo(kEndsD));
  const std::string kennzahl =
      printed(KennzahlInfo("2003", "0100003", "00002", "047", "123456", "110", "X", true, "sonder",
                           "12", "P", "9", 0, 0));
  const std::string firstFour = vorsatz + datenteil + kFeldLine + kFormularLine;
  const struct {
    std::string text;
    std::string name;
    std::string parts;
  } cases[] = {
      {printed(DruckFeldInfo(kFeld)), "DruckFeldInfo", kFeldLine},
      {printed(DruckFeldtextInfo(kFeldtext)), "DruckFeldtextInfo", kFeldtextLine},
      {printed(DruckFormularInfo(kFormular)), "DruckFormularInfo", kFormularLine},
      {printed(DruckBlocktextInfo(kBlocktext)), "DruckBlocktextInfo", kBlocktextLine},
      {printed(DruckKennzahlInfo(kKennzahl)), "DruckKennzahlInfo", kennzahl},
      {printed(DruckEndsVInfo(kEndsV)), "DruckEndsVInfo", vorsatz},
      {printed(DruckEndsDInfo(kEndsD)), "DruckEndsDInfo", datenteil},
      {printed(DruckBlocktextFormularInfo(&kBlocktext, &kFormular)), "DruckBlocktextFormularInfo",
       kBlocktextLine + kFormularLine},
      {printed(DruckBlockBlocktextFormularInfo(&kBlock, &kBlocktext, &kFormular)),
       "DruckBlockBlocktextFormularInfo", kBlockLine + kBlocktextLine + kFormularLine},
      {printed(DruckEndsVEndsDFeldFormularFeldtextInfo(&kEndsV, &kEndsD, &kFeld, &kFormular,
                                                       &kFeldtext)),
       "DruckEndsVEndsDFeldFormularFeldtextInfo", firstFour + kFeldtextLine},
      {printed(DruckEndsVEndsDFeldFormularKennzahlInfo(&kEndsV, &kEndsD, &kFeld, &kFormular,
                                                       &kKennzahl)),
       "DruckEndsVEndsDFeldFormularKennzahlInfo", firstFour + kennzahl},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.name + ":={" + c.parts + "}\n");
}

TEST(DruckRecords, RebuildTheRecordThatTheyRead) {
  EXPECT_EQ(bytesOf(DruckFeldInfo(kFeld).getFeld()), bytesOf(kFeld));
  EXPECT_EQ(bytesOf(DruckFeldtextInfo(kFeldtext).getFeldtext()), bytesOf(kFeldtext));
  EXPECT_EQ(bytesOf(DruckFormularInfo(kFormular).getFormular()), bytesOf(kFormular));
  EXPECT_EQ(bytesOf(DruckBlockInfo(kBlock).getBlock()), bytesOf(kBlock));
  EXPECT_EQ(bytesOf(DruckBlocktextInfo(kBlocktext).getBlocktext()), bytesOf(kBlocktext));
  EXPECT_EQ(bytesOf(DruckKennzahlInfo(kKennzahl).getKennzahl()), bytesOf(kKennzahl));
  EXPECT_EQ(bytesOf(DruckEndsVInfo(kEndsV).getEndsV()), bytesOf(kEndsV));
  EXPECT_EQ(bytesOf(DruckEndsDInfo(kEndsD).getEndsD()), bytesOf(kEndsD));
}

TEST(DruckRecords, CutEachTextToItsOwnSlot) {
  DruckFeldInfo feld;
  feld.BlockNr = std::string(30, '7');
  feld.VordruckName = "ABCDEFGHIJK";
  EXPECT_EQ(bytesOf(feld.getFeld()), layOut(72, {{13, std::string(28, '7')}, {42, "ABCDEFGHIJ"}}));

  DruckFeldtextInfo text;
  text.Druckwert = "Nein";
  EXPECT_EQ(bytesOf(text.getFeldtext()), layOut(2084, {{2081, "N"}}));

  DruckKennzahlInfo kennzahl;
  kennzahl.MZI = "123";
  EXPECT_EQ(bytesOf(kennzahl.getKennzahl()), layOut(58, {{36, "N"}, {55, "12"}}));
}

TEST(DruckRecords, KeepTheirDefaultsForNullRecords) {
  EXPECT_EQ(
      printed(DruckEndsVEndsDFeldFormularFeldtextInfo(nullptr, nullptr, nullptr, nullptr, nullptr)),
      printed(DruckEndsVEndsDFeldFormularFeldtextInfo()));
  EXPECT_EQ(printed(DruckKennzahlInfo(nullptr)), printed(DruckKennzahlInfo()));
  DruckBlockBlocktextFormularInfo used(nullptr, nullptr, nullptr);
  EXPECT_EQ(bytesOf(used.getBlock()) + bytesOf(used.getBlocktext()), layOut(84 + 1084, {}));
  EXPECT_EQ(bytesOf(*DruckVpeDfInfo(nullptr).getVpeDf()), layOut(52, {}));
}

TEST(DruckRecords, ReadOnlyTheKnownMarksAsSet) {
  for (const int verwendung : {-2, -1, 0, 1, 2}) {
    const bool set = verwendung == 1 || verwendung == -1;
    DruckBlockInfo block(recordOf<DB_Block>({{76, verwendung}}));
    EXPECT_EQ(block.getBlock().Verwendung, set ? -1 : 0) << verwendung;
    EXPECT_EQ(
        DruckBlocktextInfo(recordOf<DB_Blocktexte>({{1080, verwendung}})).isBlocktextVerwendung(),
        set)
        << verwendung;
  }
  for (const char* mark : {"N", "j", "", "JA"}) {
    EXPECT_FALSE(DruckKennzahlInfo(recordOf<DB_Kennzahl>({{36, mark}})).fuehrende0) << mark;
  }
}

TEST(DruckRecords, TrimOnlyTheKeyAndStayNull) {
  const DruckEndsVInfo vorsatz(recordOf<DB_EndsV>(
      {{12, "\t1 2\r\n   "}, {26, "           "}, {282, "KX123EX"}, {309, " a "}}));
  EXPECT_EQ(vorsatz.SteuerSchluessel.StNr, "1 2");
  EXPECT_EQ(vorsatz.SteuerSchluessel.SteuerId1, "");
  EXPECT_EQ(vorsatz.ProgrammVersionKX, "KX123");
  EXPECT_EQ(vorsatz.AdrRueck, " a ");
  EXPECT_TRUE(vorsatz.isNull);

  const DruckEndsDInfo datenteil(recordOf<DB_EndsD>({{0, "123   "}, {43, "0100004"}}));
  EXPECT_EQ(datenteil.SteuerSchluessel.StNr, "123");
  EXPECT_EQ(datenteil.FeldkennungAsLong, 0);
  EXPECT_TRUE(datenteil.isNull);
  EXPECT_TRUE(DruckKennzahlInfo(kKennzahl).isNull);
}

TEST(DruckRecords, WriteAValueOfTheWrongLengthAsPlaceholder) {
  DruckEndsDInfo datenteil(kEndsD);
  datenteil.Laenge = "3";
  EXPECT_STREQ(datenteil.getEndsD().Wert, "\x01\x01\x01");
  datenteil.Laenge = "-1";
  EXPECT_THROW(datenteil.getEndsD(), std::length_error);
}

TEST(DruckVpeDfInfo, HoldsItsOwnCopyOfTheWholeRecord) {
  const auto record = recordOf<DB_VpeDf>(
      {{0, "Arial"}, {10, "hidden"}, {21, "L"}, {24, "B"}, {27, "U"}, {30, "S 9"}, {41, "C Red"}});
  DruckVpeDfInfo format(&record);
  DruckVpeDfInfo copy(format);
  copy.getVpeDf()->Textausrichtung[0] = 'R';
  EXPECT_EQ(bytesOf(*format.getVpeDf()), bytesOf(record));

  std::ostringstream out;
  out << copy;
  EXPECT_EQ(out.str(),
            "DruckVpeDfInfo:={Schriftart=Arial, Textausrichtung=R, Fettdruck=B, Unterstrichen=U, "
            "Schriftgroesse=S 9, Farbe=C Red}\n");
}

}  // namespace
