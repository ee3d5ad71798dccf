/*
 * Checks how the print service marks blocks as used on a form and gives those marks back. Tests
 * write through `print`, then read either the raw usage table, by `recorded`, or the joined query,
 * which adds form, block and texts. The service comes from a getter instead of being built here,
 * so the fixture empties it before each test to start without marks.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Printed.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/print/data/PrintDataService.h"
#include "tamo/print/data/impl/BlockVerwendungTabelle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const SteuerSchluessel kCase("1");

class BlockUsage : public testing::Test {
 protected:
  BlockUsage() { print.removeAll(); }

  /// "form/block/line" for each usage of the return.
  static std::vector<std::string> recorded(const std::string& jahr) {
    std::vector<std::string> lines;
    for (const auto& usage : getBlockVerwendungTabelle()->findByVorsatzKey({kCase, jahr})) {
      lines.push_back(usage.VordruckName + "/" + usage.BlockNummer + "/" + usage.ZeilenIndex);
    }
    return lines;
  }

  // Initialised before the constructor body runs, so `removeAll` there already has a service to
  // call.
  PrintDataService& print = *getPrintDataService();
};

TEST_F(BlockUsage, IsRecordedOnceAndDroppedByFormOrReturn) {
  // The second "2" adds nothing, as equal usages are kept once. Lines come back in text order,
  // "10" before "2", and "n" is a form of its own after "N".
  for (const char* line : {"2", "10", "2"}) print.addBlockVerwendung(kCase, "2008", "N", "1", line);
  print.addBlockVerwendung(kCase, "2008", "n", "1", "2");
  print.addBlockVerwendung(kCase, "2007", "N", "7", "2");
  EXPECT_THAT(recorded("2008"), ElementsAre("N/1/10", "N/1/2", "n/1/2"));

  // No usage has the year 2006, so this must leave the 2008 usage of "n" in place: year and form
  // have to match together.
  print.removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(kCase, "2006", "n");
  print.removeBlockVerwendungenBySteuerSchluesselJahrAndVordruckName(kCase, "2008", "N");
  EXPECT_THAT(recorded("2008"), ElementsAre("n/1/2"));

  print.removeBlockVerwendungenBySteuerSchluesselAndJahr(kCase, "2008");
  EXPECT_THAT(recorded("2008"), IsEmpty());
  EXPECT_THAT(recorded("2007"), ElementsAre("N/7/2"));

  print.removeAll();
  EXPECT_THAT(recorded("2007"), IsEmpty());
}

TEST_F(BlockUsage, IsJoinedWithItsBlockAndTheTextsOfItsLine) {
  // Only the first three usages can be listed: "no block" has no block to join, and the last two
  // belong to another form and another year.
  print.addBlockVerwendung(kCase, "2008", "ESt1A", "1020010", "99");
  print.addBlockVerwendung(kCase, "2008", "ESt1A", "1020", "01");
  print.addBlockVerwendung(kCase, "2008", "ESt1A", "1020", "1");
  print.addBlockVerwendung(kCase, "2008", "ESt1A", "no block", "01");
  print.addBlockVerwendung(kCase, "2008", "N", "1", "01");
  print.addBlockVerwendung(kCase, "2007", "ESt1A", "1", "01");

  std::vector<std::string> lines;
  for (const auto& used : print.getVerwendeteBloeckeOfFormular(kCase, "2008", "ESt1A")) {
    EXPECT_EQ(used.Formular.getStringKey(), "2008#ESt1A");
    EXPECT_FALSE(used.Blocktext.isNull);
    lines.push_back(used.Block.BlockNr + "/" + used.BlockVerwendung.ZeilenIndex + " " +
                    used.Blocktext.Text.substr(0, 10));
  }
  EXPECT_THAT(lines,
              ElementsAre("1020/1 ", "1020/01 Soweit im ", "1020/01 Allgemeine", "1020010/99 "));
}

TEST_F(BlockUsage, OfAnUnknownFormOrYearIsNotListed) {
  for (const auto& [jahr, form] : {std::pair("2008", "est1a"), std::pair("2009", "ESt1A")}) {
    print.addBlockVerwendung(kCase, jahr, form, "1", "01");
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_THAT(print.getVerwendeteBloeckeOfFormular(kCase, jahr, form), IsEmpty());
    EXPECT_THAT(log.lines(), IsEmpty());
  }
}

TEST_F(BlockUsage, PrintsItsMembers) {
  EXPECT_EQ(printed(BlockVerwendung(kCase, "2008", "N", "1010", "02")),
            "BlockVerwendung:={SteuerSchluessel=#N#1#Id1##Id2#, Jahr=2008, VordruckName=N, "
            "BlockNummer=1010, ZeilenIndex=02}\n");
}

}  // namespace
