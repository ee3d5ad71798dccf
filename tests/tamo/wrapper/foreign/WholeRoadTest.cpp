#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "tamo/wrapper/foreign/ForeignCaller.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointee;
using testing::Property;
using testing::SizeIs;

namespace {

/// A configuration, and what it makes of the return.
struct Filing {
  const char* name;
  const char* properties;  ///< The content of tdf.dii; null for no such file.
  std::string stNr;
  std::string testmerker;
  std::string finanzamt;
};

void PrintTo(const Filing& filing, std::ostream* out) { *out << filing.name; }

auto hasWert(const std::string& wert) {
  return Pointee(Property(&EstNdsDatenteilInfo::getWert, wert));
}

class WholeRoad : public ForeignCaller, public testing::WithParamInterface<Filing> {};

// The sanitizer build shows that the releases leave nothing behind.
TEST_P(WholeRoad, AReturnIsHandedInCheckedReadBackAndPrinted) {
  const Filing& filing = GetParam();
  if (filing.properties) configuration.write("tdf.dii", filing.properties);
  key = TaxReturn{.stNr = filing.stNr}.key();

  // Input.
  ASSERT_TRUE(openDBConnection());
  ASSERT_EQ(write({.parts = {{"0202309", "480", "01", "00002"},
                             {"0100004", "Testamt"},
                             {"0100001", "X", "01", "00001", "Kreuz-0001"},
                             {"0202309", "120", "03", "00002"}}}),
            0);

  // Checks.
  EXPECT_EQ(dbCheck_Einkommensteuer_Jahreserklaerung_exists(&key, "2008"), 1);
  EXPECT_EQ(dbCheck_EndsD_Dubletten(&key, "2008"), 0);
  EXPECT_EQ(CheckDB_EndsD_ESt1A_Exists(&key, "2008"), 1);
  EXPECT_EQ(CheckDB_EndsD_N_Mann_Exists(&key, "2008"), 0);
  EXPECT_EQ(CheckDB_EndsD_N_Frau_Exists(&key, "2008"), 1);
  EXPECT_EQ(CheckDB_EndsD_VL_Frau_Count(&key, "2008"), 2);
  EXPECT_EQ(checkZeilenindexFromEndsD4EstVl(&key, "2008", "00002"), 0);
  EXPECT_EQ(getRecordsCountESt1AForDB2NDS(), 2);

  // Errors and their reports.
  std::string report;
  EXPECT_EQ(getErrorsAsXML(report), 0);
  insertError(&key, "2008", "0100001", "01", "00001", 9980);
  EXPECT_EQ(getErrorsAsXML(report), 1);
  EXPECT_THAT(report,
              AllOf(HasSubstr(R"(privateKennNummer="Kreuz-0001")"),
                    HasSubstr(R"(<ErrorItem code="9980")"), HasSubstr("Feld mehrfach vorhanden.")));
  std::string line(500, ' ');
  EXPECT_EQ(dbReadErrors(line.data()), 1);
  EXPECT_THAT(line, testing::StartsWith("0100001|01|00001|Kreuz-0001|"));

  // Read-back lists.
  std::list<EstNdsVorsatzInfo*> headers;
  ASSERT_EQ(getRecordsFromTableEndsV(&headers), 1);
  EXPECT_EQ(headers.front()->SteuerSchluessel.StNr, filing.stNr);
  EXPECT_EQ(headers.front()->Testmerker, filing.testmerker);

  std::list<EstNdsDatenteilInfo*> parts;
  EXPECT_EQ(getRecordsFromTableEndsD(&key, "2008", &parts), 1);
  EXPECT_THAT(parts,
              ElementsAre(hasWert("480"), hasWert(filing.finanzamt), hasWert("X"), hasWert("120")));

  std::list<std::string> copies;
  EXPECT_EQ(getRecordsLfdNrVordruckFromEndsD(&key, "2008", "N", &copies), 1);
  EXPECT_THAT(copies, ElementsAre("00002"));

  std::list<KennzahlInfo*> kennzahlen;
  EXPECT_EQ(getRecordsFromTableKennzahl("2008", "0100001", "00001", &kennzahlen), 1);

  // Print lists.
  EXPECT_EQ(getVeranlagungsart(&key, "2008"), "10");
  std::list<DruckEndsVInfo*> printHeaders;
  EXPECT_EQ(getDruckRecordsFromTableEndsV(&printHeaders), 0);
  ASSERT_THAT(printHeaders, SizeIs(1));
  EXPECT_EQ(printHeaders.front()->SteuerSchluessel.StNr, filing.stNr);

  std::list<DruckEndsDInfo*> forms;
  EXPECT_EQ(getDruckRecordsFromTableEndsDDistinct(&forms), 0);
  ASSERT_THAT(forms, SizeIs(2));
  EXPECT_EQ(forms.front()->VordruckName, "ESt1A");
  EXPECT_EQ(forms.back()->VordruckName, "N");
  EXPECT_EQ(forms.back()->getLfdNrVordruckAsInt(), 2);

  std::list<DruckEndsVEndsDFeldFormularFeldtextInfo*> fields;
  EXPECT_EQ(getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&fields), 0);
  EXPECT_THAT(
      fields,
      Contains(AllOf(hasWert("X"),
                     Pointee(testing::Field(&FeldtextInfo::Text, "Einkommensteuererkl\xE4rung")))));

  std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*> rows;
  EXPECT_EQ(getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl(&key, "2008", "ESt1A",
                                                                      "00001", &rows),
            0);
  for (auto* row : rows) setBlockVerwendung("2008", "ESt1A", row->BlockNr, row->ZeilenIndex);
  std::list<DruckBlockBlocktextFormularInfo*> blocks;
  EXPECT_EQ(getDruckRecordsFromTableBlockBlocktexteFormular("2008", "ESt1A", &blocks), 0);
  EXPECT_THAT(blocks, Contains(Pointee(Property(&BlockInfo::getBlockNr, "1010"))));

  // The lists are the caller's, so they outlive the stores.
  EXPECT_EQ(ResetDB(), 0);
  closeDBConnection();
  EXPECT_EQ(CheckDB_EndsD_ESt1A_Exists(&key, "2008"), 0);
  EXPECT_THAT(parts.front(), hasWert("480"));

  releaseRecordsFromTableEndsV(&headers);
  releaseRecordsFromTableEndsD(&parts);
  releaseRecordsLfdNrVordruckFromEndsD(&copies);
  releaseRecordsFromTableKennzahl(&kennzahlen);
  releaseDruckRecordsFromTableEndsV(&printHeaders);
  releaseDruckRecordsFromTableEndsD(&forms);
  releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext(&fields);
  releaseDruckRecordsFromTableEndsVEndsDFeldFormularKennzahl(&rows);
  releaseDruckRecordsFromTableBlockBlocktexteFormular(&blocks);
  EXPECT_THAT(
      (std::vector{headers.size(), parts.size(), copies.size(), kennzahlen.size(),
                   printHeaders.size(), forms.size(), fields.size(), rows.size(), blocks.size()}),
      testing::Each(0u));
}

INSTANTIATE_TEST_SUITE_P(
    , WholeRoad,
    testing::Values(Filing{"WithoutProperties", nullptr, "9198011310010", "700000004", "Testamt"},
                    Filing{"WithProperties",
                           "DUMP.BUFANR=2653\r\nDUMP.TEST=700000001\r\nDUMP.FANAME=Kassel\r\n",
                           "2653011310010", "700000001", "Kassel"}),
    testing::PrintToStringParamName());

}  // namespace
