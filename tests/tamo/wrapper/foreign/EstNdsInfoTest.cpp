#include <gmock/gmock.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "support/Printed.h"
#include "tamo/est/data/EstNdsVorsatz.h"
#include "tamo/wrapper/foreign/EstNdsInfo.h"

namespace {

using testing::ElementsAre;

EstNdsDatenteilInfo filledPart() {
  EstNdsDatenteilInfo d(" 1 ", "2008", "0100013", "02", "00003");
  d.VordruckName = "ESt1A";
  d.PrivateKennNummer = "P";
  d.Format = "X";
  d.setLaenge(5);
  d.Wert = "abc";
  d.SachBereich = "6";
  d.UnterSachBereich = "7";
  d.KennZahl = "8";
  d.setLaengeKz(-9);
  d.WertKz = "kz";
  return d;
}

EstNdsInfo filledReturn() {
  EstNdsInfo nds(EstNdsVorsatzInfo(SteuerSchluesselInfo("1", "2", "3"), "2008"));
  nds.setDatenteile({filledPart()});
  return nds;
}

TEST(SteuerSchluesselInfo, TrimsInEveryConstructorButNotInSettersOrAssignment) {
  const SteuerFallSchluessel record{" 1\r", "2 2", "\t3"};
  SteuerSchluesselInfo set;
  set.setSteuerNr(" 1");
  set.setSteuerId1("2 ");
  set.setSteuerId2(" 3");
  SteuerSchluesselInfo assigned;
  assigned = set;
  SteuerSchluesselInfo initialised;
  initialised.initial(" 1", "2 ", " 3");

  EXPECT_EQ(assigned.toString(), "#N# 1#Id1#2 #Id2# 3");
  EXPECT_EQ(SteuerSchluesselInfo(set).toString(), "#N#1#Id1#2#Id2#3");
  EXPECT_EQ(initialised.toString(), "#N#1#Id1#2#Id2#3");
  EXPECT_EQ(SteuerSchluesselInfo(" 2", "3 ").toString(), "#N##Id1#2#Id2#3");
  EXPECT_EQ(SteuerSchluesselInfo(&record).toString(), "#N#1#Id1#2 2#Id2#3");
  EXPECT_EQ(SteuerSchluesselInfo(static_cast<SteuerFallSchluessel*>(nullptr)).toString(),
            "#N##Id1##Id2#");
}

TEST(EstNdsVorsatzInfo, HasTheTextsOfItsTwinWithoutATransferTicket) {
  EstNdsVorsatz twin(SteuerSchluessel("1"), "2008");
  EstNdsVorsatzInfo info(" 1 ", "2008");
  twin.AdrRueck = "a b";
  info.setAdrRueck(" a b\r\n");

  EXPECT_EQ(info.getNdsVOhneLaenge(), twin.getNdsVOhneLaenge());
  EXPECT_EQ(info.getNdsVOrgansiationsTeil(), twin.getNdsVOrgansiationsTeil());
  EXPECT_EQ(printed(info),
            twin.toString().substr(0, twin.toString().find(", TransferTicket")) + "}\n");
}

TEST(EstNdsDatenteilInfo, ComparesTheValuesLengthWithLaengeAsANumber) {
  const struct {
    std::string laenge, wert, delivered;
  } cases[] = {
      {"003", "abc", "abc"}, {"3", "abc", "abc"}, {"2", "abc", "\1\1"}, {"2", "", "\1\1"},
      {"0", "abc", "abc"},   {"", "abc", "abc"},  {"2x", "abc", "abc"},
  };
  EstNdsDatenteilInfo d;
  for (const auto& c : cases) {
    d.Laenge = c.laenge;
    d.Wert = c.wert;
    EXPECT_EQ(d.getWert(), c.delivered) << c.laenge;
  }

  d.Laenge = "-1";
  std::ostringstream out;
  EXPECT_THROW(out << d, std::length_error);
  EXPECT_EQ(out.str(), "");
}

TEST(EstNdsDatenteilInfo, ReadsEachNumberFromItsOwnFieldAlone) {
  EstNdsDatenteilInfo d = filledPart();
  EXPECT_EQ(d.getLaengeAsInt(), 5);
  d.Laenge = "";
  EXPECT_THAT((std::array{d.FeldkennungAsLong, d.getJahrAsInt(), d.getZeilenIndexAsInt(),
                          d.getLfdNrVordruckAsInt(), d.getLaengeAsInt(), d.getLaengeKzAsInt()}),
              ElementsAre(100013, 2008, 2, 3, 0, -9));
}

TEST(EstNdsDatenteilInfo, TakesANewKeyUntrimmedButShowsItTrimmed) {
  SteuerSchluesselInfo key;
  key.StNr = " 9 ";
  EstNdsDatenteilInfo source = filledPart();
  source.FeldKennung = "0200001";
  source.LaengeKz = "9";

  EstNdsDatenteilInfo moved(source, key);

  EXPECT_EQ(moved.SteuerSchluessel.StNr, " 9 ");
  EXPECT_EQ(moved.FeldkennungAsLong, 200001);
  EXPECT_EQ(moved.Wert, "\1\1\1\1\1");
  EXPECT_EQ(moved.getNdsDatenteil(),
            " 020000102X    5\1\1\1\1\1"
            "006000007008X    009kz");
  moved.Wert = "abc";
  EXPECT_EQ(
      printed(moved),
      "EstNdsDatenteilInfo:={SteuerSchluessel=#N#9#Id1##Id2#, Jahr=2008, FeldKennung=0200001, "
      "ZeilenIndex=02, LfdNrVordruck=00003, VordruckName=ESt1A, PrivateKennNummer=P, Format=X, "
      "Laenge=5, Wert=\1\1\1\1\1, SachBereich=6, UnterSachBereich=7, KennZahl=8, LaengeKz=9, "
      "WertKz=kz}\n");
}

TEST(EstNdsInfo, IsNullAsLongAsItsHeaderIs) {
  EXPECT_TRUE(EstNdsInfo().isNull);
  EXPECT_TRUE(EstNdsInfo(EstNdsVorsatzInfo()).isNull);
  EXPECT_TRUE(EstNdsInfo(EstNdsInfo(), "9").isNull);
  EXPECT_FALSE(EstNdsInfo(filledReturn(), "9").isNull);
}

TEST(EstNdsInfo, MovesToATaxNumberAndReportsTheDifferences) {
  EstNdsInfo source = filledReturn();
  EstNdsInfo moved(source, " 9 ");
  EstNdsInfo empty(source.getVorsatz());

  EXPECT_THAT(EstNdsInfo::diff(source, moved),
              ElementsAre("StNr1: 1 != StNr2: 9", "SteuerId1-1: 2 != SteuerId1-2: ",
                          "SteuerId2-1 : 3 != SteuerId2-2: ", "StNr1: 1 != StNr2: 9"));
  EXPECT_THAT(EstNdsInfo::diff(source, empty),
              ElementsAre("Different datenteile count - datenteile1: 1, - datenteile2: 0",
                          "\tFelder datenteil1: 0100013", "\tFelder datenteil2: "));
}

TEST(EstNdsInfo, ComparesTheTrimmedKeysOfDataPartsThatReplacedOthers) {
  EstNdsInfo source = filledReturn();
  EstNdsInfo changed = filledReturn();
  std::vector parts = changed.getDatenteile();
  parts[0].SteuerSchluessel.setSteuerNr(" 1 ");
  changed.setDatenteile(parts);

  EXPECT_THAT(EstNdsInfo::diff(source, changed), testing::IsEmpty());
}

TEST(EstNdsInfo, PrintsHeaderCountAndDataParts) {
  const EstNdsInfo nds = filledReturn();
  EXPECT_EQ(printed(nds), "EstNdsInfo:={\n\t" + printed(nds.getVorsatz()) +
                              "\n\t==>> COUNT Datenteile = 1\n\t\t" +
                              printed(nds.getDatenteile().at(0)) + "\n");
}

}  // namespace
