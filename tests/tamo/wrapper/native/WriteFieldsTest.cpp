#include <cstdlib>
#include <functional>

#include "NativeFixture.h"
#include "support/LogCapture.h"
#include "tamo/print/data/PrintDataService.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

namespace {

class WriteFields : public NativeFixture {
 protected:
  /// Passes each text in a block of just its size, so that the sanitizers see a read behind it.
  static int write(const std::string& edsV, const std::string& edsD, const char* faNr = nullptr,
                   const char* testmerker = nullptr, const char* wert = nullptr) {
    const std::vector<char> header(edsV.c_str(), edsV.c_str() + edsV.size() + 1);
    const std::vector<char> data(edsD.c_str(), edsD.c_str() + edsD.size() + 1);
    return _WriteFields(header.data(), data.data(), faNr, testmerker, wert);
  }

  static std::string with(std::string text, std::size_t position, const std::string& piece) {
    return text.replace(position, piece.size(), piece);
  }

  void markBlock() const {
    getPrintDataService()->addBlockVerwendung(SteuerSchluessel(&key), "2008", "ESt1A", "1010",
                                              "01");
  }

  bool isBlockMarked() const {
    return !getPrintDataService()
                ->getVerwendeteBloeckeOfFormular(SteuerSchluessel(&key), "2008", "ESt1A")
                .empty();
  }

  const TaxReturn tax{.parts = {{"0100001", "X"}, {"0100004", "old"}}};
  const std::string edsV = tax.edsV();
  const std::string edsD = tax.edsD();
  const std::string head = edsD.substr(0, 88);
};

TEST_F(WriteFields, CutsTheHeaderAtItsColumns) {
  store({.stNr = " 123",
         .steuerId1 = "12345678901",
         .steuerId2 = " 22",
         .adrRueck = " a@b.example",
         .oeffSchl = " KEY 1"});

  const EstNdsVorsatz v = storedHeader();
  EXPECT_EQ(v.SteuerSchluessel.toString(), "#N#123#Id1#12345678901#Id2#22");
  EXPECT_THAT(
      (std::vector{v.VersionsNr, v.FaNr, v.OrdNrArt, v.UnterfallArt, v.Jahr, v.Vorgang,
                   v.ErstellDatum, v.ErstellZeit, v.IdNr, v.AbsPlz, v.ProgrammVersionEX,
                   v.Testmerker, v.ArtAdrRueck, v.AdrRueck, v.OeffSchl, v.Telenummer}),
      ElementsAre("0001", "9198", "S", "10", "2008", "01", "20090315", "101500", "74931", "80331",
                  "1.0       ", "700000004", "INTERNET", "a@b.example", "KEY 1", ""));
  EXPECT_EQ(v.AbsName, "Erika Muster" + std::string(33, ' '));
  EXPECT_EQ(v.AbsStr, "Lindenweg 7" + std::string(19, ' '));
  EXPECT_EQ(v.AbsOrt, "M\xFCnchen" + std::string(22, ' '));
  EXPECT_EQ(v.Copyright, "(c) Muster" + std::string(40, ' '));
}

TEST_F(WriteFields, CutsTheDataPartsAndNamesTheirForms) {
  const std::string longest(999, 'v');
  store(
      {.parts = {{"0206920", " 7 ", "02", "00003", "private"}, {"0100001", ""}, {"abc", longest}}});

  EXPECT_THAT(storedValues(), ElementsAre(" 7 ", "", longest));
  const EstNdsDatenteil part = storedParts().at(0);
  EXPECT_EQ(part.getKey(),
            EstNdsDatenteilKey(SteuerSchluessel(&key), "2008", "0206920", "02", "00003"));
  EXPECT_THAT((std::vector{part.PrivateKennNummer, part.Laenge, part.VordruckName}),
              ElementsAre("private   ", "003", "N"));
}

TEST_F(WriteFields, KeepsAValueWhoseLengthHasAPlusSign) {
  ASSERT_EQ(write(edsV, head + "01000010100001private   +03abc\r\n"), 0);
  EXPECT_EQ(storedParts().at(0).getWert(), "abc");
}

TEST_F(WriteFields, ReplacesWhatAllThreeStoresHeld) {
  store(tax);
  addError("0100001", 2);
  markBlock();
  store({.jahr = "2009", .parts = {{"0100001", "new"}}});

  EXPECT_EQ(storedHeader().Jahr, "2009");
  EXPECT_THAT(storedValues(), ElementsAre("new"));
  EXPECT_THAT(storedErrors(), IsEmpty());
  EXPECT_FALSE(isBlockMarked());
}

TEST_F(WriteFields, AppliesTheTaxOfficeAndDropsAFillerFromTheTaxNumber) {
  const struct {
    const char *ordNrArt, *stNr, *faNrOverride;
    const char *storedStNr, *storedFaNr;
  } cases[] = {
      {"S", "9198011310010", "2613", "2613011310010", "2613"},
      {" ", "9198011310010", "2613", "9198011310010", "2613"},
      {"S", "9198011310010", "0000", "9198011310010", "9198"},
      {"S", "9198011310010", "261", "9198011310010", "9198"},
      {"S", "9198", "2613", "2613", "2613"},
      {" ", "91", "2613", "91", "2613"},
      {"O", "104001131001_", "", "104001131001", "9198"},
      {"O", "1040011310017", "", "1040011310017", "9198"},
      {" ", "104001131001_", "", "104001131001_", "9198"},
      {"O", "919801131001_", "", "919801131001_", "9198"},
      {"O", "919801131001_", "1040", "104001131001", "1040"},
      {"S", "104001131001", "", "104001131001", "9198"},
      {"S", "10x", "", "10x", "9198"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ordNrArt << '|' << c.stNr << '|' << c.faNrOverride);
    ASSERT_EQ(write(TaxReturn{.stNr = c.stNr, .ordNrArt = c.ordNrArt}.edsV(), edsD, c.faNrOverride),
              0);
    EXPECT_EQ(storedHeader().SteuerSchluessel.getSteuerNr(), c.storedStNr);
    EXPECT_EQ(storedHeader().FaNr, c.storedFaNr);
  }
}

TEST_F(WriteFields, PrefersTheCallersTestMarker) {
  const struct {
    const char *inText, *fromCaller, *stored;
  } cases[] = {
      {"", "000000000", "000000000"},
      {"700000004", "000000000", "700000004"},
      {"700000004", "12345678", "700000004"},
      {"no number", "unchecked", "unchecked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inText << '|' << c.fromCaller);
    ASSERT_EQ(write(TaxReturn{.testmerker = c.inText}.edsV(), edsD, "", c.fromCaller), 0);
    EXPECT_EQ(storedHeader().Testmerker, c.stored);
  }
}

TEST_F(WriteFields, ReplacesEveryValueOfField0100004) {
  const TaxReturn twice{.parts = {{"0100004", "old"}, {"0100001", "X"}, {"0100004", ""}}};
  for (const std::string& wert : {std::string("fifteen letters"), std::string(999, 'v')}) {
    ASSERT_EQ(write(edsV, twice.edsD(), "", "", wert.c_str()), 0);
    EXPECT_THAT(storedValues(), ElementsAre(wert, "X", wert));
    EXPECT_EQ(storedParts().at(0).Laenge, wert.size() == 15 ? "015" : "999");
  }
}

TEST_F(WriteFields, EndsThePublicKeyAtTheLineEnd) {
  const std::string before = edsV.substr(0, 615);
  const struct {
    const char* what;
    std::string edsV;
    std::string oeffSchl;
  } cases[] = {
      {"no key at all", before + "\r\n", ""},
      {"a short text", before + "KEY\n", "KEY"},
      {"a key that fills its column", before + std::string(2100, 'k') + "\r\n",
       std::string(2100, 'k')},
      {"more behind the line end", edsV + "\1\1\1", ""},
      {"forbidden characters in the last two columns", with(edsV, 2713, "\1\2"), "\1\2"},
      {"no answer wanted",
       before + "keine r\xFC"
                "ck\xFC"
                "bermittlung, danke",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(write(c.edsV, edsD), 0);
    EXPECT_EQ(storedHeader().OeffSchl, c.oeffSchl);
  }
}

TEST_F(WriteFields, ForbidsTheSameCharactersInBothTexts) {
  const std::string beyondControls =
      "\x7F\x8A\x8C\x8E\x9A\x9C\x9E\x9F\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE";
  for (int byte = 1; byte <= 255; ++byte) {
    SCOPED_TRACE(byte);
    const std::string c(1, static_cast<char>(byte));
    const bool forbidden =
        (byte < 32 && byte != 0x15) || beyondControls.find(c) != std::string::npos;
    EXPECT_EQ(write(with(edsV, 40, c), edsD), forbidden ? 104 : 0);
    EXPECT_EQ(write(edsV, with(edsD, 40, c)), forbidden ? 105 : 0);
  }
}

TEST_F(WriteFields, LeavesAllThreeStoresAloneWhenItRejects) {
  store({.parts = {{"0100001", "before"}}});
  addError("0100001", 2);
  markBlock();
  const std::string before = everythingStored();

  const std::string columns = head + "01000010100001          ";
  const struct {
    const char* what;
    std::string edsV, edsD;
    int result;
    const char* faNr = "";
    std::string wert = "";
  } cases[] = {
      {"a forbidden character before the last two columns", with(edsV, 2712, "\1"), edsD, 104},
      {"a line end in the return address", with(edsV, 300, "\n"), edsD, 104},
      {"a header that ends with its return address", edsV.substr(0, 563) + "\r\n", edsD, 104},
      {"a line end just before the public key", edsV.substr(0, 613) + "\r\n", edsD, 104},
      {"a line end behind its column", edsV.substr(0, 2715) + "  \r\n", edsD, 104},
      {"a test marker that is no number", with(edsV, 260, " "), edsD, 104},
      {"a tax number too short for its office", TaxReturn{.stNr = "123"}.edsV(), edsD, 104, "2613"},
      {"two characters behind the CR", edsV, edsD + " ", 105},
      {"a line feed for the CR", edsV, head + "\n", 105},
      {"a length of letters", edsV, columns + "abc\r\n", 105},
      {"a length between blanks", edsV, columns + " 1 X\r\n", 105},
      {"a negative length", edsV, columns + "-27\r\n", 105},
      {"a value that takes in the CR", edsV, columns + "002X\r\n", 105},
      {"a value that reaches past the text", edsV, columns + "999X\r\n", 105},
      {"a replacement of 1000 characters", edsV, edsD, 105, "", std::string(1000, 'v')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(write(c.edsV, c.edsD, c.faNr, "", c.wert.c_str()), c.result) << c.what;
  }
  for (std::size_t length = 0; length <= edsV.find('\r'); ++length) {
    EXPECT_EQ(write(edsV.substr(0, length), edsD), 104) << "header cut to " << length;
  }
  for (std::size_t length = 0; length <= edsD.find('\r'); ++length) {
    EXPECT_EQ(write(edsV, edsD.substr(0, length)), 105) << "data cut to " << length;
  }

  EXPECT_EQ(everythingStored(), before);
  EXPECT_TRUE(isBlockMarked());
}

TEST_F(WriteFields, TakesADataTextWithoutPartsThatEndsWithItsCr) {
  EXPECT_EQ(write(edsV, head + "\r"), 0);
  EXPECT_FALSE(storedHeader().isNull);
  EXPECT_THAT(storedParts(), IsEmpty());
}

TEST_F(WriteFields, TakesBackItsOwnTextsWithTheirPadding) {
  store({.adrRueck = "a@b.example", .oeffSchl = "KEY", .parts = {{"0100001", "X"}}});
  DB_EndsD padded = record({"0100004", "value", "1", "2"});
  std::strcpy(padded.PrivateKennNummer, "short");
  _FillDB_EndsD(padded);
  DB_EndsD withoutLength = record({"0100012", ""});
  withoutLength.Laenge[0] = '\0';
  _FillDB_EndsD(withoutLength);
  _dbEndsD_InsVordrucke(&key, "2008");
  const std::string before = everythingStored();

  EingangsdatenStruct* texts = nullptr;
  _ReadFields(&key, "2008", &texts);
  const Owned<EingangsdatenStruct> owner(texts);
  _ResetDB();

  EXPECT_EQ(_WriteFields(texts->edsV, texts->edsD, "", "", ""), 0);
  EXPECT_EQ(everythingStored(), before);

  const std::string copy(texts->edsV, 2717);
  EXPECT_EQ(write(copy, edsD), 104) << "any other text ends at its first NUL";
}

TEST_F(WriteFields, ChecksItsOwnTextsBehindTheirPaddingToo) {
  store(tax);
  EstNdsVorsatz vorsatz = storedHeader();
  vorsatz.AbsName = "short";
  vorsatz.AdrRueck = "two\nlines";
  getEstNdsDataService()->storeEstNdsVorsatz(vorsatz);
  _FillDB_EndsD(record({"0100012", "two\nlines", "1"}));

  EingangsdatenStruct* texts = nullptr;
  _ReadFields(&key, "2008", &texts);
  const Owned<EingangsdatenStruct> owner(texts);

  EXPECT_EQ(_WriteFields(texts->edsV, edsD.c_str(), "", "", ""), 104);
  EXPECT_EQ(_WriteFields(edsV.c_str(), texts->edsD, "", "", ""), 105);
}

TEST_F(WriteFields, TakesBackOnlyThePaddingOfItsOwnTextsAndHoldsItsOtherRules) {
  const auto addPart = [this](const std::string& laenge, const std::string& wert) {
    store(tax);
    EstNdsDatenteil part(SteuerSchluessel(&key), "2008", "0100012", "01", "00001");
    part.Laenge = laenge;
    part.Wert = wert;
    getEstNdsDataService()->createEstNdsDatenteil(part);
  };
  const struct {
    const char* what;
    std::function<void()> store;
    int code;
  } cases[] = {
      {"the padding alone", [&] { addPart("002", "ab"); }, 0},
      {"a Laenge of one digit", [&] { addPart("2", "ab"); }, 105},
      {"a test marker that is no number", [&] { write(edsV, edsD, "", "12345678X", ""); }, 104},
      {"a line break in field 0100004", [&] { write(edsV, edsD, "", "", "A\nB"); }, 105},
      {"a value that holds a NUL, which is handed out up to it", [&] { addPart("003", "a\0b"s); },
       0},
  };
  for (const auto& c : cases) {
    _ResetDB();
    c.store();
    EingangsdatenStruct* texts = nullptr;
    _ReadFields(&key, "2008", &texts);
    const Owned<EingangsdatenStruct> owner(texts);
    ASSERT_NE(texts, nullptr) << c.what;
    EXPECT_EQ(_WriteFields(texts->edsV, texts->edsD, "", "", ""), c.code) << c.what;
  }
  EXPECT_THAT(storedValues(), ElementsAre("X", "old", "a")) << "the last case";

  // That value came back under its old `Laenge`, so it now reads as the mark of a broken value,
  // which the next round trip refuses.
  const EstNdsDatenteil cut = storedParts().at(2);
  EXPECT_EQ(cut.Laenge, "003");
  EXPECT_EQ(cut.getWert(), "\x01\x01\x01");
  EingangsdatenStruct* texts = nullptr;
  _ReadFields(&key, "2008", &texts);
  const Owned<EingangsdatenStruct> owner(texts);
  EXPECT_EQ(_WriteFields(texts->edsV, texts->edsD, "", "", ""), 105);
}

TEST_F(WriteFields, ForgetsTheLengthOfATextThatWasReleased) {
  store(tax);
  EingangsdatenStruct* texts = nullptr;
  _ReadFields(&key, "2008", &texts);
  _releaseEingangsdatenStruct(texts);

  // The C heap is likely to give this block the address of the released text.
  const Owned<char> reused(static_cast<char*>(std::calloc(edsD.size() + 1, 1)));
  with(edsD, 40, {'\0'}).copy(reused.get(), edsD.size());
  EXPECT_EQ(_WriteFields(edsV.c_str(), reused.get(), "", "", ""), 105);
}

TEST_F(WriteFields, LogsItsStepsUpToARejection) {
  const auto step = [](const std::string& text, const std::string& code = "99") {
    return "debug: Method-Name: WriteFields, Action: 99, Text: " + text + ", Return-Code: " + code +
           "\n";
  };
  const LogCapture log;
  write(edsV, with(edsD, 40, "\1"));

  EXPECT_THAT(
      log.lines("TamoDataDll"),
      ElementsAre("beginMethod: _WriteFields", step("Beginn Steuerzeichen-Ueberpruefung EDS-V"),
                  step("Ende Steuerzeichen-Ueberpruefung EDS-V"),
                  step("Beginn Steuerzeichen-Ueberpruefung EDS-D"),
                  step("Fehler: Steuerzeichen im EDS-D", "105"),
                  step("Ende Steuerzeichen-Ueberpruefung EDS-D"),
                  "endMethod: _WriteFields - returns: 105\n"));
}

}  // namespace
