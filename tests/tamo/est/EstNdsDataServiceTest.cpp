/*
 * Checks the record service as a whole: storing headers and parts, naming forms, reading in
 * different orders, moving a return to another key, removing data and writing CSV. A return is a
 * header plus its parts, both found by tax case and year, and errors lie in a separate store under
 * the same key. Many tests therefore change one side and then look at the other. The fixture
 * supplies the services, the key and the store helper; parts are mostly identified by their values
 * in the results.
 */
#include "RecordStoreFixture.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RecordStore : public RecordStoreFixture {
 protected:
  // The error can be stored without a matching part or return, and several tests rely on that.
  void storeError() { errors.storeErrorCode(taxCase, jahr, "0100001", "1", "1", 9981); }
  std::vector<ErrorCode> errorCodes() { return errors.getErrorCodesByVorsatz(taxCase, jahr); }
  std::vector<EstNdsDatenteil> stored() { return service.getEstNdsByKey(key).Datenteile; }

  // The service throws plain strings. Another exception type would pass through and fail the test,
  // and a call that throws nothing returns a word that matches no expected message.
  template <class Call>
  static std::string thrownBy(Call call) {
    try {
      call();
    } catch (const std::string& message) {
      return message;
    }
    return "nothing";
  }
};

TEST_F(RecordStore, RefusesAPartWithoutItsHeader) {
  const LogCapture log(log4cxx::Level::kWarn);
  const std::string rest = ": #N#9198011310010#Id1##Id2#, Jahr: 2008 does not exist!";

  // The two entry points name the key differently in their message. Both must throw before
  // anything is stored, which the empty dump at the end confirms.
  EXPECT_EQ(thrownBy([&] { service.createEstNdsDatenteil(datenteil({"1"})); }),
            "Vorsatz - SteuerSchluessel" + rest);
  EXPECT_EQ(thrownBy([&] { service.storeEstNdsDatenteil(datenteil({"1"})); }),
            "Vorsatz - Stnr" + rest);
  // The Stnr message is missing here: storing throws it without logging it as a warning.
  EXPECT_THAT(log.lines(),
              ElementsAre("warn: Vorsatz ist leer", "warn: Vorsatz - SteuerSchluessel" + rest));
  EXPECT_EQ(service.dumpAllDatenteileAsCSV(), "");
}

TEST_F(RecordStore, APartOfAnotherReturnRaisesTheFlagsButIsFiledApart) {
  EstNds mixed = estNds({{"3000013"}});
  // The header stays at 2008 while its only part now says 2007. The header still gets the flag
  // from the part's field, but the part is filed under 2007.
  mixed.Datenteile[0].Jahr = "2007";
  service.storeEstNds(mixed);

  EXPECT_TRUE(service.getOneEstNdsVorsatz().flags.containsUst());
  EXPECT_THAT(stored(), IsEmpty());
  EXPECT_TRUE(service.checkFeldExists(taxCase, "2007", "3000013", "1", "1"));
  // Without a header for 2007 the part cannot be read as a return, although the field check just
  // found it.
  EXPECT_THAT(service.getEstNdsByKey({taxCase, "2007"}).Datenteile, IsEmpty());
  EXPECT_TRUE(service.viewEstNdsDatenteile({taxCase, "2007"}).empty());
}

TEST_F(RecordStore, NamesTheFormsAndReadsInTheirOrder) {
  // The field 0000007 brings its own form name, which naming must keep. The last part equals copy2
  // in number but not in text.
  store({{"6000021", "1", "1", "euer"},
         {"0100001", "1", "10", "copy10"},
         {"0100001", "1", "2", "copy2"},
         {"0000007", "1", "1", "unknown", "kept"},
         {"0100001", "01", "02", "tie"}});
  service.addVordruckName(taxCase, jahr);

  EXPECT_EQ(texts(stored(), &EstNdsDatenteil::VordruckName), "EUER ESt1A ESt1A kept ESt1A");
  // The copy is matched as text, so "02" is not found by "2".
  EXPECT_EQ(texts(service.getEstNdsDatenteileOfVordruck(key, "ESt1A", "2")), "copy2");

  // Storing the same key again replaces the part in its place, and its sort number is back at 0.
  service.storeEstNdsDatenteil(datenteil({"6000021", "1", "1", "euer", "EUER"}));
  // Sort numbers are filled in on the returned copy; the stored part still has 0 afterwards.
  // Copies compare as numbers, so 2 precedes 10, and "2" and "02" stay in stored order.
  const auto sorted = service.getEstNdsByKeyOrderByVordruckSortNr(key).Datenteile;
  EXPECT_EQ(texts(sorted), "unknown copy2 tie copy10 euer");
  EXPECT_EQ(sorted.back().VordruckSortNr, 771u);
  EXPECT_EQ(stored().front().VordruckSortNr, 0u);
}

TEST_F(RecordStore, FiltersTheFirstReturnByForm) {
  EXPECT_TRUE(service.getFirstEstNdsFilterVordruck("N").isNull);
  // Parts are sorted by subject area, key figure and field, as numbers. "a" has neither of the
  // first two and comes first, key figure 20 precedes 110, and "c" and "d" tie on all three. They
  // keep their stored order, although "d" has the lower copy number.
  store({{"1", "1", "2", "c", "N", "47", "110"},
         {"2", "1", "10", "b", "N", "47", "20"},
         {"3", "1", "3", "other", "KAP"},
         {"4", "1", "", "a", "N"},
         {"1", "1", "01", "d", "N", "47", "110"}});

  EXPECT_EQ(texts(service.getFirstEstNdsFilterVordruck("N").Datenteile), "a b c d");
  // Copy numbers come back in text order, and the empty one of "a" is left out.
  EXPECT_THAT(service.getLfdNrsVordruckByKeyAndVordruckName(key, "N"),
              ElementsAre("01", "10", "2"));
}

TEST_F(RecordStore, RecordsADoubletOnlyForAPartWithoutAnError) {
  // The two parts of field 0100004 differ in their line, so they are no doublets.
  store({{"0100001"}, {"0100004"}, {"0100004", "2"}});
  EXPECT_FALSE(service.checkDatenteileForDoublets(taxCase, jahr));
  store({{"0100001"}, {"0100004"}, {"0100004"}});
  storeError();

  // 0100001 already has 9981 and gets no second error. The 9980 that the first run records for
  // 0100004 keeps the second run from adding another, yet both runs report doublets.
  EXPECT_TRUE(service.checkDatenteileForDoublets(taxCase, jahr));
  EXPECT_TRUE(service.checkDatenteileForDoublets(taxCase, jahr));
  EXPECT_THAT(errorCodes(),
              ElementsAre(Field(&ErrorCode::Code, 9981), Field(&ErrorCode::Code, 9980)));
}

TEST_F(RecordStore, ResetsThePartsThatCarryTheKeyFigureNow) {
  store({{"1", "1", "1", "", "", "47", "110"},
         {"2", "1", "1", "", "", "47", "110"},
         {"3", "1", "1", "", "", "47", "110"},
         {"4", "1", "1", "", "", "48", "110"}});
  // Storing again moves parts between key figure groups: 2 and 3 leave 47/110 and 4 joins it. The
  // reset must therefore clear 1 and 4, and leave 120 and 110 in between.
  service.storeEstNdsDatenteil(datenteil({"2", "1", "1", "", "", "47", "120"}));
  service.storeEstNdsDatenteil(datenteil({"3", "1", "1", "", "", "48", "110"}));
  service.storeEstNdsDatenteil(datenteil({"4", "1", "1", "", "", "47", "110"}));

  service.resetKennzahl(taxCase, jahr, "47", "", "110");

  EXPECT_EQ(texts(stored(), &EstNdsDatenteil::KennZahl), " 120 110 ");
}

TEST_F(RecordStore, AMovedReturnKeepsItsFlagsAndLeavesItsErrors) {
  EstNds original = estNds({{"0100001"}});
  // The flag is set by hand and no stored field implies it, so it can reach the new key only by
  // being carried over.
  original.Vorsatz.flags.kst = true;
  service.storeEstNds(original);
  storeError();

  service.changeSteuerSchluessel(key, SteuerSchluessel("2"));

  EXPECT_TRUE(service.getEstNdsByKey(key).isNull);
  EXPECT_TRUE(service.getEstNdsVorsatzByKey({SteuerSchluessel("2"), jahr}).flags.containsKst());
  EXPECT_THAT(errorCodes(), SizeIs(1));
}

TEST_F(RecordStore, ANewTelenummerMovesOnlyAReturnUnderAnOrderNumber) {
  // The number changes just for the capital "O": its last three digits give way to the first three
  // characters of "ABCDE". In the other cases the Telenummer is still stored.
  for (const auto& [art, stNr] :
       {std::pair{"S", "9198011310010"}, {"o", "9198011310010"}, {"O", "9198011310ABC"}}) {
    SCOPED_TRACE(art);
    service.removeAll();
    EstNds original = estNds({{"1", "1", "1", "a"}});
    original.Vorsatz.OrdNrArt = art;
    // No header exists yet, so this call has no effect and creates nothing.
    service.setTelenummer(key, "lost");
    service.storeEstNds(original);

    service.setTelenummer(key, "ABCDE");

    // The key may have changed, so the return is fetched as the first one and its parts are read
    // by its own key.
    const EstNdsVorsatz first = service.getFirstEstNdsVorsatz();
    EXPECT_EQ(first.SteuerSchluessel.getSteuerNr(), stNr);
    EXPECT_EQ(first.Telenummer, "ABCDE");
    EXPECT_EQ(texts(service.getEstNdsByKey(first.getKey()).Datenteile), "a");
  }
}

TEST_F(RecordStore, ChangesTheVorgangOfOneTaxCaseInOneState) {
  const struct {
    // The last two columns are the values expected after the first and after the second change.
    const char *stNr, *jahr, *faNr, *vorgang, *whereItWas01, *everywhere;
  } headers[] = {{"1", "2008", "2613", "01", "02", "04"},
                 {"1", "2007", "2613", "1", "1", "04"},
                 {"1", "2006", "9126", "01", "01", "01"},
                 {"1", "2005", "", "01", "01", "01"},
                 {"2", "2008", "2613", "01", "01", "01"}};
  for (const auto& h : headers) {
    EstNdsVorsatz vorsatz(SteuerSchluessel(h.stNr), h.jahr);
    vorsatz.FaNr = h.faNr;
    vorsatz.Vorgang = h.vorgang;
    service.storeEstNdsVorsatz(vorsatz);
  }
  const auto vorgangOf = [&](const auto& h) {
    return service.getEstNdsVorsatzByKey({SteuerSchluessel(h.stNr), h.jahr}).Vorgang;
  };

  // With an old value given, it must match as text: "1" is not "01" and stays. The later call
  // names no old value and replaces both, but still leaves other offices, an empty office and the
  // other tax case alone.
  service.changeVorgang(SteuerSchluessel("1"), BUFA_LAND_HESSEN, "01", "02");
  for (const auto& h : headers) EXPECT_EQ(vorgangOf(h), h.whereItWas01) << h.stNr << "/" << h.jahr;
  service.changeVorgang(SteuerSchluessel("1"), BUFA_LAND_HESSEN, "04");
  for (const auto& h : headers) EXPECT_EQ(vorgangOf(h), h.everywhere) << h.stNr << "/" << h.jahr;
}

TEST_F(RecordStore, DropsTheFieldsAboveALimitAndAllErrors) {
  store({{"0103101"}, {"0103100"}, {"3000013"}, {"x"}});
  storeError();
  // A limit that is not wholly a number, even by one blank, makes the call do nothing, so the
  // errors stay too.
  for (const char* limit : {"", "abc", " 103100", "103100 "})
    service.removeFeldBiggerThan(key, limit);
  EXPECT_THAT(stored(), SizeIs(4));
  EXPECT_THAT(errorCodes(), SizeIs(1));

  // The limit itself is kept, and so is "x", which is no number. The errors of the return go
  // altogether, even the one on a field below the limit, and the flag outlives the field that
  // raised it.
  service.removeFeldBiggerThan(key, "0103100");

  EXPECT_EQ(texts(stored(), &EstNdsDatenteil::Feldkennung), "0103100 x");
  EXPECT_TRUE(service.getEstNdsVorsatzByKey(key).flags.containsUst());
  EXPECT_THAT(errorCodes(), IsEmpty());
}

TEST_F(RecordStore, ErrorsOutliveRemoveAllButNotTheRemovalOfTheirReturn) {
  storeError();
  service.removeAll();
  // With no return stored, this call leaves the errors alone; removeEstNds clears them even then.
  service.removeFeldBiggerThan(key, "0");
  EXPECT_THAT(errorCodes(), SizeIs(1));
  service.removeEstNds(key);
  EXPECT_THAT(errorCodes(), IsEmpty());
}

TEST_F(RecordStore, DumpsHeadersAsCsv) {
  EstNdsVorsatz v(SteuerSchluessel("4"), "5");
  // The values count up in output order, so a swapped column shows at once. Tax case and year are
  // 4 and 5, and the loop starts at 6. The transmission date and time are set after storing and
  // stand between 7 and 8.
  int column = 5;
  v.VersionsNr = "1", v.FaNr = "2", v.OrdNrArt = "3", v.TransferTicket = "not written";
  for (std::string* field :
       {&v.UnterfallArt, &v.Vorgang, &v.ErstellDatum, &v.ErstellZeit, &v.IdNr, &v.AbsName,
        &v.AbsStr, &v.AbsPlz, &v.AbsOrt, &v.Copyright, &v.Testmerker, &v.Telenummer,
        &v.ProgrammVersionKX, &v.ProgrammVersionEX, &v.ArtAdrRueck, &v.AdrRueck, &v.OeffSchl}) {
    *field = std::to_string(++column);
  }
  service.storeEstNdsVorsatz(v);
  service.setUebermittlungsZeitpunkt(v.getKey(), "date", "time");

  EXPECT_EQ(service.dumpAllVorsaetzeAsCSV(),
            R"("1";"2";"3";"#N#4#Id1##Id2#";"5";"6";"7";"date";"time";"8";"9";"10";"11";"12";)"
            R"("13";"14";"15";"16";"17";"18";"19";"20";"21";"22")"
            "\n");
}

TEST_F(RecordStore, DumpsPartsAsCsvWithTheirQuotesDoubled) {
  EstNds two =
      estNds({{"f", "z", "2", "too long", "N"}, {"f", "z", "10", R"("a";b)", "N", "sb", "kz"}});
  // The declared length 2 does not fit "too long", so the dump shows two \1 characters in its
  // place.
  two.Datenteile[0].Laenge = "002";
  EstNdsDatenteil& d = two.Datenteile[1];
  d.PrivateKennNummer = "p", d.Format = "X", d.Laenge = "005";
  d.UnterSachBereich = "usb", d.LaengeKz = "lkz", d.WertKz = "wkz";
  service.storeEstNds(two);

  const std::string start = R"("#N#9198011310010#Id1##Id2#";"2008";"f";"z";)";
  // Rows follow the key as text, which puts copy 10 before copy 2. The \1 characters need an
  // ordinary literal, as a raw one would keep the backslashes.
  EXPECT_EQ(service.dumpAllDatenteileAsCSV(),
            start + R"("10";"N";"p";"X";"005";"""a"";b";"sb";"usb";"kz";"lkz";"wkz")" + "\n" +
                start + R"("2";"N";"";"";"002";")" + "\1\1" + R"(";"";"";"";"";"")" + "\n");
}

}  // namespace
