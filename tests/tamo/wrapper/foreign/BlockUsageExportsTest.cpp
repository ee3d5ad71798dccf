/*
 * Checks the exported functions for marking used blocks as a foreign caller would use them, on top
 * of the return that the `ForeignCaller` fixture stores. `usedLines` is the common probe: it
 * fetches the used blocks of ESt1A for 2008 and turns them into texts. Two tests also compare the
 * log, which shows the arguments as they were passed.
 */
#include <list>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using ForeignBlockUsage = ForeignCaller;

/// "<block> <line>" for each text of the used blocks of form ESt1A.
std::vector<std::string> usedLines() {
  std::list<DruckBlockBlocktextFormularInfo*> blocks;
  getDruckRecordsFromTableBlockBlocktexteFormular("2008", "ESt1A", &blocks);
  std::vector<std::string> lines;
  for (auto* block : blocks)
    lines.push_back(block->getBlockNr() + " " + block->getBlockZeilenindex());
  // The list holds pointers handed out by the export, so they go back through the matching release
  // function, once their texts have been copied.
  releaseDruckRecordsFromTableBlockBlocktexteFormular(&blocks);
  return lines;
}

TEST_F(ForeignBlockUsage, TextsAreCutButLoggedWhole) {
  store({{"0100001"}});
  const LogCapture log;

  setBlockVerwendung("20089", "ESt1A", "1020", "019");
  const std::vector<std::string> used = usedLines();
  deleteBlockVerwendungFormular("1999x", "ESt1A");

  EXPECT_THAT(used, testing::Contains("1020 01"));
  EXPECT_THAT(usedLines(), IsEmpty());
  EXPECT_THAT(
      log.lines("_prn_foreign"),
      testing::IsSupersetOf(
          {"beginMethod: setBlockVerwendung(Jahr:={20089}, VordruckName:={ESt1A}, BlockNr:={1020}, "
           "Zeilenindex:={019})",
           "endMethod: setBlockVerwendung",
           "beginMethod: deleteBlockVerwendungFormular(Jahr:={1999x}, VordruckName:={ESt1A})",
           "endMethod: deleteBlockVerwendungFormular"}));
}

TEST_F(ForeignBlockUsage, BothResetsDropAllMarks) {
  store({{"0100001"}});
  for (const auto reset : {resetBlock, resetBlockVerwendung}) {
    // Set anew in each pass, since the previous reset has removed the mark.
    setBlockVerwendung("2008", "ESt1A", "1020", "01");
    EXPECT_THAT(usedLines(), Not(IsEmpty()));
    reset();
    EXPECT_THAT(usedLines(), IsEmpty());
  }
}

TEST_F(ForeignBlockUsage, TheKindOfReturnIsEmptyOnlyWithoutAReturn) {
  EXPECT_EQ(getVeranlagungsart(&key, "2008"), "");
  // A return without any parts is enough to get "10"; the empty text stands for no return at all.
  store({});

  const LogCapture log;
  EXPECT_EQ(getVeranlagungsart(&key, "19999"), "10");
  EXPECT_THAT(log.lines("_prn_foreign"),
              ElementsAre("beginMethod: getVeranlagungsart(steuerSchluessel:={" +
                              SteuerSchluesselInfo(&key).toString() + "}, Jahr:={19999})",
                          "endMethod: getVeranlagungsart returns :={10}"));
}

}  // namespace
