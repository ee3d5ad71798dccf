#include <stdexcept>
#include <string>

#include "support/LogCapture.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"
#include "tamo/wrapper/native/tamodata.h"

using testing::ElementsAre;

namespace {

using ForeignInput = ForeignCaller;

TEST_F(ForeignInput, DumpPropertiesAreReadOnEveryCallAndCut) {
  const std::string longName(40, 'x');
  const struct {
    std::string properties, stNr, testmerker, faName;
  } cases[] = {
      {"DUMP.BUFANR=2653", "2653011310010", "700000004", "Amt"},
      {"DUMP.BUFANR=26531", "2653011310010", "700000004", "Amt"},
      {"DUMP.TEST=1234567890", "9198011310010", "123456789", "Amt"},
      {"DUMP.FANAME=" + longName, "9198011310010", "700000004", longName.substr(0, 31)},
      {"DUMP.BUFANR=265\nDUMP.TEST=12345678\nDUMP.FANAME=", "9198011310010", "700000004", "Amt"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.properties);
    configuration.write("tdf.dii", row.properties);
    store({{"0100004", "Amt"}});

    key = TaxReturn{.stNr = row.stNr}.key();
    EXPECT_EQ(vorsatz().SteuerSchluessel.StNr, row.stNr);
    EXPECT_EQ(vorsatz().Testmerker, row.testmerker);
    EXPECT_EQ(wert("0100004"), row.faName);
  }
}

TEST_F(ForeignInput, TextsAndRecordsThatWereReadGoBackIn) {
  store({{"0100004", "Amt"}});
  EingangsdatenStruct* texts = nullptr;
  NutzdatenStruct* records = nullptr;
  ASSERT_EQ(dbReadFields(&key, "2008", &texts), 0);
  ASSERT_EQ(dbReadAllFields(&key, "2008", &records), 0);

  ResetDB();
  const LogCapture log(log4cxx::Level::kError);
  EXPECT_EQ(dbWriteFields("V", texts->edsD), 104);
  EXPECT_EQ(dbWriteFields(texts->edsV, nullptr), 105);
  EXPECT_EQ(dbWriteAllFields(nullptr), 1);
  EXPECT_TRUE(vorsatz().isNull);

  EXPECT_EQ(dbWriteFields(texts->edsV, texts->edsD), 0);
  EXPECT_EQ(wert("0100004"), "Amt");

  ResetDB();
  EXPECT_EQ(dbWriteAllFields(records), 0);
  DB_EndsD secondLine = records->endsD[0];
  secondLine.ZeilenIndex[1] = '2';
  EXPECT_EQ(FillDB_EndsD(secondLine), 0);
  EXPECT_EQ(wert("0100004", "01"), "Amt");
  EXPECT_EQ(wert("0100004", "02"), "Amt");

  releaseEingangsdatenStruct(texts);
  releaseNutzdatenStruct(records);
}

TEST_F(ForeignInput, AnUpdateThatFailsSaysSo) {
  const LogCapture log(log4cxx::Level::kError);
  EstNdsDatenteilInfo datenteil(SteuerSchluesselInfo(&key), "2008", "0100004", "01", "00001");
  datenteil.Wert = "Neu";
  datenteil.Laenge = "003";
  EXPECT_EQ(updateEndsD(datenteil), 13);

  store({{"0100004", "Amt"}});
  EXPECT_EQ(updateEndsD(datenteil), 0);
  EXPECT_EQ(wert("0100004"), "Neu");

  datenteil.Laenge = "-1";
  EXPECT_THROW(updateEndsD(datenteil), std::length_error);
  EXPECT_EQ(wert("0100004"), "Neu");
}

TEST_F(ForeignInput, AnExceptionPassesWithoutAnEndMark) {
  const LogCapture log;
  EXPECT_THROW(FillDB_EndsD(DB_EndsD{}), std::string);
  EXPECT_THAT(log.lines("tamodatadll_foreign"), ElementsAre("beginMethod: FillDB_EndsD"));
}

TEST_F(ForeignInput, ResetDropsTheBlockUsageAndThenTheStores) {
  store({{"0100001"}});
  const LogCapture log;
  EXPECT_EQ(ResetDB(), 0);

  EXPECT_THAT(log.lines("_foreign"), ElementsAre("beginMethod: ResetDB", "beginMethod: resetBlock",
                                                 "endMethod: resetBlock", "endMethod: ResetDB"));
  EXPECT_TRUE(vorsatz().isNull);
}

// On Windows the linker puts an underscore before both names and must still keep them apart.
TEST_F(ForeignInput, LinkingToTheTwinDoesNotReachTheForeignExport) {
  const LogCapture log;
  _ResetDB();
  EXPECT_EQ(log.lines().at(0), "beginMethod: _ResetDB");
}

TEST_F(ForeignInput, ServicesAreThoseOfTheUtilityLibrary) {
  EXPECT_EQ(getPropertiesService(), UtilServiceFactory::getService(1));
  EXPECT_EQ(getGuiService(), UtilServiceFactory::getService(3));
}

}  // namespace
