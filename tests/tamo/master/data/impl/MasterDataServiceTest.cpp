/*
 * Tests the service through which callers reach all the tables. It adds to the plain lookups: it
 * checks the year, logs the start and end of a call, translates form names into sort numbers,
 * filters and sorts. The tests use the stored catalogue and, where messages matter, a log capture
 * that is set up just before the call in question.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "support/LogCapture.h"
#include "support/Printed.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class MasterData : public testing::Test {
 protected:
  // The service is obtained from the factory function and used by reference; the tests do not own
  // it.
  MasterDataService& service = *getMasterDataService();
};

TEST_F(MasterData, AnswersAnUnsupportedYearWithNothingAndOnlyThePrintQueriesComplain) {
  // The queries below capture these three by reference, so they have to outlive the table of
  // queries.
  std::set<long> felder{100001};
  std::vector<char> marks;
  tamo::FeldVordruckNameMap names{{"0100001", "ESt1A"}};
  // Wraps each query so that only the year is left open and only the number of results comes back,
  // which lets one loop test them all.
  const struct {
    std::string name;
    bool complains;
    std::function<std::size_t(const char*)> answers;
  } queries[] = {
      {"getFelderByJahrAndVordruckIndex", false,
       [&](auto jahr) { return service.getFelderByJahrAndVordruckIndex(jahr, "N").size(); }},
      {"getKennzahlByJahrLfdNrFeld", false,
       [&](auto jahr) { return service.getKennzahlByJahrLfdNrFeld(jahr, "1", "100001").size(); }},
      {"getVordruckNamenOfFelder", false,
       [&](auto jahr) { return service.getVordruckNamenOfFelder(jahr, felder).size(); }},
      {"getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck", true,
       [&](auto jahr) {
         return service
             .getKennzahlenByJahrFeldEingefuegtKZAndLfdNrVordruck(jahr, "1", felder, marks)
             .size();
       }},
      {"getFeldtexteByJahrFeldAndVordruckNameList", true,
       [&](auto jahr) {
         return service.getFeldtexteByJahrFeldAndVordruckNameList(jahr, names).size();
       }},
      {"getFelderByJahrFeldAndVordruckNameList", true,
       [&](auto jahr) {
         return service.getFelderByJahrFeldAndVordruckNameList(jahr, names).size();
       }},
      {"getBlocktexteByJahrAndVordruckName", true,
       [&](auto jahr) { return service.getBlocktexteByJahrAndVordruckName(jahr, "N").size(); }},
      {"getBlockMapByJahrAndVordruckName", true,
       [&](auto jahr) { return service.getBlockMapByJahrAndVordruckName(jahr, "N").size(); }},
      {"getBloeckeByJahrAndVordruckName", true,
       [&](auto jahr) { return service.getBloeckeByJahrAndVordruckName(jahr, "N").size(); }},
  };
  for (const auto& query : queries) {
    SCOPED_TRACE(query.name);
    // The supported year comes first to show that the arguments do find something; otherwise the 0
    // for 1997 would prove nothing. It runs before the capture is set up, so its messages are not
    // among the expected ones.
    EXPECT_GT(query.answers("2008"), 0u);

    const LogCapture log;
    EXPECT_EQ(query.answers("1997"), 0u);
    std::vector<std::string> expected{"beginMethod: " + query.name};
    // The complaint has to appear between the begin and end lines, so even a refused call logs its
    // end.
    if (query.complains) expected.push_back("error: Jahr: 1997 wird nicht unterst\xFCtzt!");
    expected.push_back("endMethod: " + query.name);
    EXPECT_EQ(log.lines("tamodata.tamo.error.data.impl.MasterDataServiceImpl"), expected);
  }
}

TEST_F(MasterData, NamesTheFormOfEachKnownField) {
  // The unknown code 999 is left out, which is why three codes give two forms.
  const auto forms = service.getVordruckNamenOfFelder("2008", {999, 100001, 6000021});
  EXPECT_THAT(forms, SizeIs(2));
  EXPECT_EQ(forms.at(100001).VordruckName, "ESt1A");
  EXPECT_EQ(forms.at(6000021).VordruckName, "EUER");
  EXPECT_EQ(forms.at(6000021).SortNr, 771);
}

TEST_F(MasterData, FindsFormsOfficesAndDescriptions) {
  const Formular form = service.getFormularByJahrAndVordruckName("2008", "USt2A");
  EXPECT_EQ(std::tie(form.isNull, form.Jahr, form.SortId, form.VordruckName, form.unterfallArt),
            std::tuple(false, 2008, 30, "USt2A", 50));
  // The same name is unknown in 1998, and the answer is a null form.
  EXPECT_TRUE(service.getFormularByJahrAndVordruckName("1998", "USt2A").isNull);
  EXPECT_EQ(service.getFormularByJahrAndSortId("2008", 30).getStringKey(), "2008#USt2A");
  EXPECT_EQ(service.getFinanzamtByBufaNr("1010").Name, "Saarlouis");
  EXPECT_THAT(service.getFeldTextByFeldkennung("0100005"), testing::EndsWith("Steuernummer"));
}

// The year and the kind have to be spelled exactly: "02008" and "013" are turned down although
// their numbers are supported. For 2007 there is no form of kind 13.
TEST_F(MasterData, SupportsAYearOnlyInFourAndTwoCharacters) {
  EXPECT_TRUE(service.checkVeranlagungsJahrSupported("2008", "13"));
  EXPECT_FALSE(service.checkVeranlagungsJahrSupported("2007", "13"));
  EXPECT_FALSE(service.checkVeranlagungsJahrSupported("02008", "13"));
  EXPECT_FALSE(service.checkVeranlagungsJahrSupported("2008", "013"));
}

// The field does have a row in copy 1, but it bears the mark J, and the service filters it out of
// this query.
TEST_F(MasterData, LeavesOutKeyFiguresMarkedJ) {
  EXPECT_THAT(service.getKennzahlByJahrLfdNrFeld("2008", "1", "0100070"), IsEmpty());
}

TEST_F(MasterData, GivesTheFieldsThatStandOnTheirNamedForm) {
  // Only two of the four entries fit. "100001" matches without its leading zero, while 0100004
  // asked for on N and 0100012 with an unknown form are dropped without spoiling the rest.
  tamo::FeldVordruckNameMap names{
      {"100001", "ESt1A"}, {"0100004", "N"}, {"0100012", "unknown"}, {"3000013", "USt2A"}};
  const FeldJahrKey withText("2008", "0100001");
  const FeldJahrKey withoutText("2008", "3000013");

  EXPECT_THAT(service.getFelderByJahrFeldAndVordruckNameList("2008", names),
              UnorderedElementsAre(Key(withText), Key(withoutText)));
  // 3000013 is found as a field but has no text, so it is missing here.
  EXPECT_THAT(
      service.getFeldtexteByJahrFeldAndVordruckNameList("2008", names),
      ElementsAre(Pair(withText, testing::Field(&Feldtext::Text, "Einkommensteuererkl\xE4rung"))));
}

TEST_F(MasterData, LetsTheSevenDigitSpellingOfACodeDecide) {
  // Both spellings mean the same field, which stands on ESt1A. If "100001" with N won, the result
  // would be empty, so a size of 1 shows that "0100001" wins in either order of insertion.
  for (tamo::FeldVordruckNameMap names :
       {tamo::FeldVordruckNameMap{{"0100001", "ESt1A"}, {"100001", "N"}},
        tamo::FeldVordruckNameMap{{"100001", "N"}, {"0100001", "ESt1A"}}}) {
    EXPECT_THAT(service.getFelderByJahrFeldAndVordruckNameList("2008", names), SizeIs(1));
  }
}

// One unreadable code empties the whole result, even though 0100001 alone would be found. Of the
// three bad codes only 01x is reported, the first in text order and not the first inserted.
TEST_F(MasterData, GivesNoFieldIfOneCodeIsNotANumber) {
  tamo::FeldVordruckNameMap names{
      {"0100001", "ESt1A"}, {"01y", "ESt1A"}, {"01x", "ESt1A"}, {"01z", "ESt1A"}};
  const LogCapture log(log4cxx::Level::kWarn);

  EXPECT_THAT(service.getFelderByJahrFeldAndVordruckNameList("2008", names), IsEmpty());
  EXPECT_THAT(
      log.lines(),
      ElementsAre("error: Could not map feldkennung to lang-value: 01x\n\t\tException is: bad "
                  "lexical cast: source type value could not be interpreted as target\n"));
}

TEST_F(MasterData, OrdersBlockTextsByBlockThenSortThenLine) {
  // The tables store these texts by block, line and sort; the service puts sort before line. The
  // tuple of references compares in just that order.
  const auto order = [](const Blocktext& text) {
    return std::tie(text.BlockNr, text.Sort, text.ZeilenIndex);
  };
  for (const char* name : {"ESt1A", "AUS", "N", "V"}) {
    EXPECT_TRUE(
        std::ranges::is_sorted(service.getBlocktexteByJahrAndVordruckName("1998", name), {}, order))
        << name;
  }
}

TEST(BlocktextOrder, ComparesBlocksAsTextsAndSortAsANumber) {
  const auto text = [](const char* blockNr, std::uint32_t sort) {
    Blocktext made("2008", "ESt1A", blockNr);
    made.Sort = sort;
    return made;
  };
  const orderByBlockNummerSortId before;
  // The block decides first and is compared as text, so "10" comes before "9" even with the higher
  // sort number. Within a block 2 comes before 10, as numbers do.
  EXPECT_TRUE(before(text("10", 10), text("9", 2)));
  EXPECT_TRUE(before(text("9", 2), text("9", 10)));
  // Equal elements must not count as less than each other, or the ordering would be unfit for
  // std::sort and the ordered containers.
  EXPECT_FALSE(before(text("9", 2), text("9", 2)));
}

TEST_F(MasterData, FilesEveryBlockUnderItsKey) {
  const auto blocks = service.getBlockMapByJahrAndVordruckName("2008", "ESt1A");
  EXPECT_THAT(blocks, SizeIs(211));
  // The key has to carry year and form as well as the block number, although all blocks in this
  // map share the first two.
  EXPECT_EQ(blocks.at({"2008", "ESt1A", "1020010"}).BlockOberNr, "1020");
}

TEST_F(MasterData, HandsOutCopiesOfAllCharacterFormats) {
  // Changes an element of a returned result and throws it away. The second call must still give
  // the original colour, otherwise callers could alter each other's data.
  service.getAllZeichenformate().at(11).Farbe = "changed";

  const auto formats = service.getAllZeichenformate();
  ASSERT_THAT(formats, SizeIs(26));
  // Index 11 holds the format with id 12.
  EXPECT_EQ(printed(formats[11]),
            "Zeichenformat:={Id=12, Schriftart=Helvetica, Textausrichtung=R, Fettdruck=BO, "
            "Unterstrichen=UO, Schriftgroesse=S 7, Farbe=C Black }\n");
}

}  // namespace
