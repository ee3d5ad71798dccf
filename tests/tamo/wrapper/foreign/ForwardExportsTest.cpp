#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/CatalogueFields.h"
#include "support/LogCapture.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"
#include "tamo/wrapper/native/tamodata.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using ForeignForwards = ForeignCaller;

TEST_F(ForeignForwards, EachFlagAnswersForItsOwnField) {
  const auto flags = [&] {
    return std::vector{CheckDB_ESt_Steuerbescheidempfaenger(),
                       checkEStSteuerbescheidempfaenger(),
                       CheckDB_DorvexSig_Belege_vorhanden(),
                       checkDorvexSigBelegeVorhanden(),
                       CheckDB_DorvexSig_Verfahren(),
                       checkDorvexSigVerfahren(),
                       dbCheck_Einkommensteuer_Jahreserklaerung_exists(&key, "2008"),
                       dbCheck_Umsatzsteuer_Jahreserklaerung_exists(&key, "2008"),
                       dbCheck_Gewerbesteuererklaerung_exists(&key, "2008"),
                       dbCheck_Gewerbesteuerzerlegung_exists(&key, "2008"),
                       dbCheck_FEIN_exists(&key, "2008")};
  };
  const struct {
    const char* feldkennung;
    std::vector<int> flags;
  } cases[] = {
      {"0101800", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"0100012", {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
      {"3000013", {0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0}},
      {"4000013", {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}},
      {"4100013", {0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0}},
  };
  for (const auto& row : cases) {
    store({{row.feldkennung}});
    EXPECT_EQ(flags(), row.flags) << row.feldkennung;
  }
}

TEST_F(ForeignForwards, StringsReachTheFieldChecksUncutAndInOrder) {
  store({{"0202309", "a", "01", "00002"},
         {"0202309", "b", "03", "00002"},
         {"0202310", "c", "02", "00002"}});

  EXPECT_EQ(checkFieldExists(&key, "2008", "0202309", "03", "00002"), 1);
  EXPECT_EQ(checkFieldExists(&key, "20089", "0202309", "03", "00002"), 0);
  EXPECT_EQ(checkEndsDCount(&key, "2008", "00002", "0202309"), 2);
  EXPECT_EQ(checkZeilenindexFromEndsD4EstVl(&key, "2008", "00002"), 1);
  EXPECT_EQ(checkZeilenindexFromEndsD4EstKsoKapSo(&key, "2008", "0202309", "00002"), 0);
  EXPECT_EQ(checkLfdNrVordruckFromEndsD(&key, "2008", "N"), 0);
  EXPECT_EQ(checkLfdNrVordruckFromEndsD(&key, "2008", "V"), 1);
  EXPECT_EQ(wert("0202309", "03", "00002"), "b");
  EXPECT_EQ(wert("0202309", "02", "00002"), "");
}

TEST_F(ForeignForwards, ChecksOfTheCataloguesListsGetTheirCopyAndLine) {
  store({{fieldsOf("ESt1A_U_OB").at(0), "1", "02", "00003"},
         {fieldsOf("Kinder_Neu").at(0), "1", "01", "00002"}});

  EXPECT_EQ(checkFeldkennungFromEndsForDESt1AU(&key, "2008", "00003", "02"), 1);
  EXPECT_EQ(checkFeldkennungFromEndsForDESt1AU(&key, "2008", "00003", "01"), 0);
  EXPECT_EQ(getEndsDKinderFelderNeuesVerfahrenCount(&key, "2008x", "00002x"), 1);
}

TEST_F(ForeignForwards, HeaderChangesCutTheirTexts) {
  ASSERT_EQ(write({.faNr = "2653"}), 0);

  // The record that the header is read back through would cut a long number too; the report won't.
  updateTelenummerForEndsV(&key, "20089", "1234567890");
  std::string report;
  getErrorsAsXML(report);
  EXPECT_THAT(report, HasSubstr("Telenummer=\"12345678\""));

  VorgangBeiHessenAendern(&key, "019", "039");
  VorgangBeiHessenAendern(&key, "03", "02");
  EXPECT_EQ(vorsatz().Vorgang, "02");
  VorgangBeiHessenInVorgang04Aendern(&key);
  EXPECT_EQ(SetDB_Telenummer("ABC"), 0);

  DB_EndsV endsV{};
  EXPECT_EQ(GetDB_EndsV(&endsV, &key, "2007"), 4);
  EXPECT_EQ(GetDB_EndsV(&endsV, &key, "2008"), 0);
  EXPECT_STREQ(endsV.Vorgang, "04");
  EXPECT_STREQ(endsV.Telenummer, "ABC");
}

TEST_F(ForeignForwards, TheTransmissionStampIsLoggedWithItsArguments) {
  store({});
  const LogCapture log;
  EXPECT_EQ(Intern_SetDB_Uebermittlungszeitpunkt("20090316", "081500"), 0);

  EXPECT_THAT(
      log.lines("tamodatadll_foreign"),
      ElementsAre("beginMethod: Intern_SetDB_Uebermittlungszeitpunkt(Datum=20090316, Zeit=081500)",
                  "endMethod: Intern_SetDB_Uebermittlungszeitpunkt"));
  EXPECT_EQ(vorsatz().UebermittlungsDatum, "20090316");
  EXPECT_EQ(vorsatz().UebermittlungsZeit, "081500");
}

TEST_F(ForeignForwards, DataPartsAreNamedClearedAndDropped) {
  store({{"0202309"}});
  const DB_EndsD added{.StNr = "9198011310010",
                       .SteuerId1 = "",
                       .SteuerId2 = "",
                       .Jahr = "2008",
                       .Feldkennung = "0100001",
                       .ZeilenIndex = "01",
                       .LfdNrVordruck = "00001",
                       .VordruckName = "",
                       .PrivateKennNummer = "",
                       .Format = "",
                       .Laenge = "001",
                       .Wert = "X",
                       .SachBereich = "11",
                       .UnterSachBereich = "22",
                       .KennZahl = "33",
                       .LaengeKz = "001",
                       .WertKz = "X"};
  FillDB_EndsD(added);

  EXPECT_EQ(dbEndsD_InsVordrucke(&key, "2008"), 0);
  EXPECT_EQ(ChangeDB_EndsD_ResetKZ(&key, "2008", "11", "22", "33"), 0);
  SpezialbehandlungFuerLOHI();

  std::list<EstNdsDatenteilInfo*> parts;
  getRecordsFromTableEndsD(&key, "2008", &parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts.front()->VordruckName, "ESt1A");
  EXPECT_EQ(parts.front()->KennZahl, "");
  releaseRecordsFromTableEndsD(&parts);
}

TEST_F(ForeignForwards, ANewKeyIsReadNoFurtherThanItsTaxNumber) {
  SteuerFallSchluessel newKey{};
  std::ranges::fill(newKey.StNr, '7');
  std::ranges::fill(newKey.SteuerId1, '8');
  EXPECT_EQ(createOrdnungsbegriff(&key, "2008", &newKey), "7777777777777");

  store({});
  EXPECT_EQ(createOrdnungsbegriff(&key, "20089", &newKey), "7777777777777");
  EXPECT_EQ(vorsatz().SteuerSchluessel.StNr, "7777777777777");
}

TEST_F(ForeignForwards, EveryWayToRecordAnErrorReachesTheReport) {
  store({{"0100001", "X", "02", "00003"}});
  const struct {
    std::function<int()> record;
    int result;
  } cases[] = {
      {[&] { return FillDB_Errorcode(&key, "2008", "0100001", "02", "00003", 2); }, 0},
      {[&] { return insertError(&key, "2008", "0100001", "02", "00003", 2); }, 0},
      {[&] { return FillErrorcodeDB(&key, "2008", "0100001", "02", "00003", 2); }, 0},
      {[&] { return FillErrorcodeDBLoc(nullptr, -1, &key, "2008", "0100001", "02", "00003", 2); },
       0},
      {[&] { return FillDistinctErrorcodeDB(&key, "2008", "0100001", "02", "00003", 2); }, 2},
  };
  std::string report;
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    EXPECT_EQ(row.record(), row.result);
    EXPECT_EQ(FillDistinctErrorcodeDB(&key, "2008", "0100001", "02", "00003", 2), 0);
    EXPECT_EQ(getErrorsAsXML(report), 1);
    EXPECT_THAT(report, HasSubstr(R"(Feldkennung="0100001" LfdNrVordruck="00003" MZI="02")"));

    ResetErrorDB();
    EXPECT_EQ(getErrorsAsXML(report), 0);
    EXPECT_THAT(report, Not(HasSubstr("ErrorItem")));
  }
}

TEST_F(ForeignForwards, ReferenceDataNeedNoReturn) {
  Finanzamtsdaten office{};
  FinanzamtsdatenV2 officeV2{};
  EXPECT_EQ(Intern_GetDB_Finanzamtsdaten("0", &office), 4);
  EXPECT_EQ(Intern_GetDB_Finanzamtsdaten("1070", &office), 0);
  EXPECT_EQ(Intern_GetDB_Finanzamtsdaten_V2("1070", &officeV2), 0);
  EXPECT_STREQ(office.BufaNr, "1070");
  EXPECT_STREQ(officeV2.HauptBufaNr, "1040");

  EXPECT_EQ(dbCheck_Veranlagungsjahr_Supported("2008", "10"), 1);
  EXPECT_EQ(dbCheck_Veranlagungsjahr_Supported("2009", "10"), 0);

  char file[16];
  char product[18];
  EXPECT_EQ(GetKXDB_Version(nullptr, file, product), 0);
  EXPECT_STREQ(file, "2008, 12, 18, 0");
  EXPECT_STREQ(product, "2008, 4, 8, 19604");
}

TEST_F(ForeignForwards, APasswordIsScrambledAndRestoredButNeverLogged) {
  const LogCapture log;
  const std::string scrambled = db_crypt_PWD("geheim", "Schluessel", true);
  EXPECT_EQ(scrambled, _db_crypt_PWD("geheim", "Schluessel", 1));
  EXPECT_STREQ(db_crypt_PWD(scrambled.c_str(), "Schluessel", false), "geheim");
  EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("geheim"))));
}

TEST_F(ForeignForwards, TheConnectionAlwaysHoldsAndNeverHasErrors) {
  closeDBConnection();
  EXPECT_TRUE(openDBConnection());
  EXPECT_TRUE(openDBConnection("any"));
  EXPECT_EQ(getDBErrorString(), "No errors at all.");

  const LogCapture log;
  std::string errors = "stale";
  getDatabaseErrors(errors);
  EXPECT_EQ(errors, "No errors available.");
  EXPECT_THAT(log.lines("_prn_foreign"),
              ElementsAre("beginMethod: getDatabaseErrors",
                          "endMethod: getDatabaseErrors returns : No errors available."));
}

TEST_F(ForeignForwards, ANullPointerIsLoggedAndChangesNothingEvenWithDebugOutput) {
  store({{"0100001"}});
  std::string text = "stale";
  std::list<std::string> copies;
  std::list<EstNdsVorsatzInfo*> headers;
  std::list<EstNdsDatenteilInfo*> parts;
  const std::function<void()> calls[] = {
      [&] { EXPECT_EQ(Intern_SetDB_Uebermittlungszeitpunkt(nullptr, "081500"), 0); },
      [&] { EXPECT_EQ(createOrdnungsbegriff(&key, "2008", nullptr), ""); },
      [&] { EXPECT_EQ(getVeranlagungsart(nullptr, "2008"), ""); },
      [&] { EXPECT_EQ(getEndsVBySteuerSchluesselAndJahr(nullptr, "2008", &headers), 0); },
      [&] { EXPECT_EQ(getRecordsFromTableEndsD(nullptr, "2008", &parts), 0); },
      [&] { EXPECT_EQ(getRecordsLfdNrVordruckFromEndsD(nullptr, "2008", "ESt1A", &copies), 0); },
      [&] { getWertFromTableEndsDField(nullptr, "2008", "0100001", "01", "00001", text); },
      [&] { getDatenteilInfosFromNutzdatenStruct(nullptr, nullptr); },
  };
  for (const auto& call : calls) {
    const LogCapture log;
    call();
    EXPECT_THAT(log.lines(), Contains(StartsWith("error: "))) << &call - calls;
  }

  EXPECT_EQ(text, "");
  EXPECT_TRUE(copies.empty() && headers.empty() && parts.empty());
  EXPECT_EQ(vorsatz().SteuerSchluessel.StNr, key.StNr);
  EXPECT_EQ(vorsatz().UebermittlungsZeit, "");
}

}  // namespace
