/*
 * Checks the conversion of a tax return between `EstNdsInfo` and its two flat forms, the
 * fixed-width records of `NutzdatenStruct` and the pair of texts in `EingangsdatenStruct`. Some
 * tests write a return, inspect the result and read it back. Others hand the reader texts through
 * `fromTexts`, since a caller's texts follow different rules from the converter's own. The data
 * text has a head of 88 characters, then parts that each state the length of their value in
 * `Laenge`, then a CR.
 */
#include <gmock/gmock.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/CallersText.h"
#include "support/DataParts.h"
#include "support/LogCapture.h"
#include "support/Owned.h"
#include "support/RecordBytes.h"
#include "support/TaxReturn.h"
#include "tamo/wrapper/foreign/EstNdsInfoConverter.h"
#include "tamo/wrapper/native/CHeap.h"

// The layouts are shared with `EstNdsConverter` and tested there; these are the differences.
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using C = EstNdsInfoConverter;

// The second part has a tax number and year unlike the header's, so a test can tell from which of
// them a reader took the key.
EstNdsInfo twoParts() {
  EstNdsInfo nds(EstNdsVorsatzInfo("123", "2008"));
  nds.Datenteile = {{"123", "2008", "0100201", "01", "00001"},
                    {"9", "2007", "0100301", "02", "00003"}};
  nds.Datenteile[1].Laenge = "3";
  nds.Datenteile[1].Wert = "abc";
  return nds;
}

EstNdsInfo fromTexts(std::string_view edsV, std::string_view edsD) {
  // `texts` only points into these two copies, so they have to live until the conversion returns.
  const CallersText header(edsV), data(edsD);
  EingangsdatenStruct texts{header.get(), data.get()};
  return C::convEingangsdatenStruct2EstNdsInfo(&texts);
}

TEST(EstNdsInfoConverter, WritesBlankTerminatorsAndReadsDataPartsUnderTheirOwnKey) {
  EstNdsInfo nds = twoParts();

  const Owned<NutzdatenStruct> nutzdaten(C::convEstNdsInfo2NutzdatenStruct(nds));
  EstNdsInfo read = C::convNutzdatenStruct2EstNdsInfo(nutzdaten.get());

  EXPECT_EQ(bytesOf(nutzdaten->endsV.Jahr), "2008 ");
  EXPECT_EQ(bytesOf(*nutzdaten).substr(3600, 4), "    ");
  // Reads the byte right behind the record, so the converter has to allocate more than
  // `sizeof(NutzdatenStruct)` and put a NUL there.
  EXPECT_EQ(*reinterpret_cast<const char*>(nutzdaten.get() + 1), '\0');
  EXPECT_EQ(bytesOf(nutzdaten->endsD[0].WertKz), padded("", 1000) + " ");
  EXPECT_EQ(bytesOf(nutzdaten->endsD[1].WertKz), padded("", 1001));
  EXPECT_THAT(EstNdsInfo::diff(read, nds), IsEmpty());

  // A negative count reads as a null return, while a return without parts is written with the
  // count 0.
  nutzdaten->anzahl = -1;
  EXPECT_TRUE(C::convNutzdatenStruct2EstNdsInfo(nutzdaten.get()).isNull);
  nds.Datenteile.clear();
  EXPECT_EQ(Owned<NutzdatenStruct>(C::convEstNdsInfo2NutzdatenStruct(nds))->anzahl, 0);
}

TEST(EstNdsInfoConverter, WritesASingleDataPartIntoAZeroedRecord) {
  EstNdsDatenteilInfo part = twoParts().Datenteile[1];

  const tamo::CPtr<DB_EndsD> record(C::convEstNdsDatenteilInfo2dbEndsD(part));

  EXPECT_STREQ(record->StNr, "9            ");
  EXPECT_THAT(EstNdsDatenteilInfo::diff(C::convDbEndsD2EstNdsDatenteilInfo(record.get()), part),
              IsEmpty());
}

TEST(EstNdsInfoConverter, KeepsATestmerkerOfZerosAndTreatsPaddingInItsOwnWay) {
  EstNdsInfo nds = twoParts();
  nds.Vorsatz.Testmerker = "000000000";
  nds.Vorsatz.AdrRueck = " here ";
  nds.Datenteile[1].PrivateKennNummer = "own";

  const Owned<EingangsdatenStruct> texts(C::convEstNdsInfo2EingangsdatenStruct(nds));
  const EstNdsInfo read = C::convEingangsdatenStruct2EstNdsInfo(texts.get());

  // 88 for the head, 27 for the part without a value, 30 for the part with the three characters of
  // "abc", and 3 for the end of the text.
  EXPECT_EQ(C::getDatenteilLength(nds.Datenteile), 88 + 27 + 30 + 3);
  EXPECT_EQ(read.Vorsatz.Testmerker, "000000000");
  EXPECT_EQ(read.Vorsatz.AdrRueck, "here");
  ASSERT_EQ(read.Datenteile.size(), 2u);
  // The part was written with 2007 but comes back from the texts with the header's year. Blanks
  // around `AdrRueck` are trimmed, whereas `PrivateKennNummer` keeps its padding.
  EXPECT_EQ(read.Datenteile[1].Jahr, "2008");
  EXPECT_EQ(read.Datenteile[1].PrivateKennNummer, padded("own", 10));
  EXPECT_EQ(read.Datenteile[1].Wert, "abc");
}

TEST(EstNdsInfoConverter, ReadsLaengeByItsLeadingDigitsAndStopsAtTheEndOfTheText) {
  // "abc" has no leading digits and counts as 0, so the next part starts right behind it; " 2x"
  // counts as 2 and takes "yz". `Laenge` itself keeps the raw text. No CR follows, and both parts
  // are still read.
  const std::string edsD = std::string(88, ' ') + kPartColumns + "abc" + kPartColumns + " 2xyz";

  std::vector<std::string> read;
  for (const auto& part : fromTexts(TaxReturn{}.edsV(), edsD).Datenteile) {
    read.push_back(part.Laenge + "|" + part.Wert);
  }

  EXPECT_THAT(read, ElementsAre("abc|", " 2x|yz"));
}

TEST(EstNdsInfoConverter, ReadsItsOwnTextsToTheirLengthAndACallersToItsFirstNul) {
  EstNdsInfo nds = twoParts();
  nds.Datenteile[0].FeldKennung = "";

  const Owned<EingangsdatenStruct> texts(C::convEstNdsInfo2EingangsdatenStruct(nds));
  // A NUL inside the converter's own texts does not end them for the reader, so the second part is
  // still found.
  const EstNdsInfo own = C::convEingangsdatenStruct2EstNdsInfo(texts.get());
  const std::string head = TaxReturn{}.edsD().substr(0, 88);
  // The header stops after 31 characters, which cover the year but not the name, and the missing
  // field comes out empty. The second part breaks off before its `Laenge` and is not read.
  const EstNdsInfo callers =
      fromTexts(TaxReturn{}.edsV().substr(0, 31), head + kPartColumns + "002ab" + kPartColumns);

  ASSERT_EQ(own.Datenteile.size(), 2u);
  EXPECT_EQ(own.Datenteile[1].Wert, "abc");
  EXPECT_EQ(callers.Vorsatz.Jahr, "2008");
  EXPECT_EQ(callers.Vorsatz.AbsName, "");
  ASSERT_EQ(callers.Datenteile.size(), 1u);
  EXPECT_EQ(callers.Datenteile[0].Wert, "ab");
}

TEST(EstNdsInfoConverter, WarnsOfACopyOfItsOwnTextsThatEndsAtTheirFirstNul) {
  EstNdsInfo nds = twoParts();
  nds.Vorsatz.VersionsNr = "1";
  const Owned<EingangsdatenStruct> texts(C::convEstNdsInfo2EingangsdatenStruct(nds));
  // Built with explicit lengths, so the copies contain the inner NULs too. The reader takes them
  // for a caller's texts and stops at the first NUL, at position 2 in both, whereas it reads the
  // originals in full without a warning.
  const std::string edsV(texts->edsV, 2717);
  const std::string edsD(texts->edsD, C::getDatenteilLength(nds.Datenteile) - 1);
  const LogCapture log(log4cxx::Level::kWarn);

  EXPECT_EQ(C::convEingangsdatenStruct2EstNdsInfo(texts.get()).Datenteile.size(), 2u);
  EXPECT_THAT(log.lines(), IsEmpty());

  EXPECT_THAT(fromTexts(edsV, edsD).Datenteile, IsEmpty());
  const std::string reader = "warn: EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo: the ";
  EXPECT_THAT(log.lines(),
              ElementsAre(reader + "header text ends at position 2, before position 2715",
                          reader + "data text ends at position 2, before the CR after its parts"));
}

TEST(EstNdsInfoConverter, WarnsWhereALaengePutsTheDataPartsOfACallersTextOutOfStep) {
  const std::string head = TaxReturn{}.edsD().substr(0, 88);
  const std::string reader = "warn: EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo: ";
  // A part takes 27 characters plus its value. In the second case "abc" counts as 0, so another
  // part or the CR is due at 88 + 27 = 115, where "xy" stands. In the third, 999 characters are
  // claimed but the CR comes after two, at 88 + 27 + 2 = 117, so the part is dropped. The first
  // case has "abc" as well, but a part does follow, so nothing is logged.
  const struct {
    std::string parts;
    std::size_t read;
    std::vector<std::string> warnings;
  } cases[] = {
      {kPartColumns + "abc" + kPartColumns + "001a\r\n", 2, {}},
      {kPartColumns + "abcxy\r\n",
       1,
       {reader + "the data text has no CR at position 115, where a part would begin"}},
      {kPartColumns + "999ab\r\n",
       0,
       {reader + "the data text has a part at position 88 that runs past the CR at position 117"}},
  };
  for (const auto& c : cases) {
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_EQ(fromTexts(TaxReturn{}.edsV(), head + c.parts).Datenteile.size(), c.read) << c.parts;
    EXPECT_EQ(log.lines(), c.warnings) << c.parts;
  }
}

TEST(EstNdsInfoConverter, DropsADataPartWhoseLaengeTakesInTheCrThatEndsTheParts) {
  expectLaengeSlips("EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo",
                    [](const std::string& edsD) {
                      // Gives the shared check the value of each part, under a complete header so
                      // that the data text alone varies.
                      std::vector<std::string> werte;
                      for (const auto& part : fromTexts(TaxReturn{}.edsV(), edsD).Datenteile)
                        werte.push_back(part.Wert);
                      return werte;
                    });
}

TEST(EstNdsInfoConverter, ThrowsForANegativeLaengeBeforeAnythingIsWritten) {
  EstNdsInfo nds = twoParts();
  EstNdsDatenteilInfo& part = nds.Datenteile[1];
  part.Laenge = "-99";
  // Filled with a visible character, so that any byte written before the exception would show.
  auto record = filledWith<DB_EndsD>('#');

  EXPECT_THROW(C::convEstNdsDatenteilInfo2dbEndsDIntern(part, &record), std::length_error);
  EXPECT_EQ(bytesOf(record), std::string(sizeof record, '#'));
  EXPECT_THROW(C::convEstNdsDatenteilInfo2dbEndsD(part), std::length_error);
  EXPECT_THROW(C::convEstNdsInfo2NutzdatenStruct(nds), std::length_error);
  EXPECT_THROW(C::convEstNdsInfo2EingangsdatenStruct(nds), std::length_error);
  EXPECT_THROW(fromTexts(TaxReturn{}.edsV(), std::string(88, ' ') + kPartColumns + "-01\r\n"),
               std::length_error);
}

TEST(EstNdsInfoConverter, LogsAnErrorForANullTextOrDataPartRecord) {
  EstNdsDatenteilInfo part;
  const LogCapture log;

  // None of the three calls throws on null, and each logs exactly one error.
  EXPECT_EQ(C::createStlString(nullptr, 4), "");
  EXPECT_TRUE(C::convDbEndsD2EstNdsDatenteilInfo(nullptr).isNull);
  C::convEstNdsDatenteilInfo2dbEndsDIntern(part, nullptr);

  const auto error = testing::StartsWith("error: ");
  EXPECT_THAT(log.lines(), ElementsAre(error, error, error));
}

TEST(EstNdsInfoConverter, LogsTheStepsOfTheTextReaderAndTheTextsThatAreMissing) {
  const std::string name = "EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo";
  const auto line = [](const std::string& first, const std::string& second) {
    return "tamoLog: " + first + ":  (99) " + second + " (99)";
  };
  const std::string begin = line("Aufruf(inner)", name);
  std::string edsV = TaxReturn{}.edsV();
  EingangsdatenStruct neither{};
  EingangsdatenStruct headerOnly{edsV.data(), nullptr};
  const LogCapture log;

  // The element type is spelled out because a braced list that mixes `nullptr` with pointers has
  // no single type to deduce.
  for (EingangsdatenStruct* texts :
       std::array<EingangsdatenStruct*, 3>{nullptr, &neither, &headerOnly}) {
    EXPECT_TRUE(C::convEingangsdatenStruct2EstNdsInfo(texts).isNull);
  }
  EXPECT_FALSE(fromTexts(edsV, TaxReturn{}.edsD()).isNull);

  // A null struct logs only the first step. If both texts are missing, both are reported, not just
  // the first. The closing line appears only for the complete input.
  EXPECT_THAT(
      log.lines(".EstNdsInfoConverter"),
      ElementsAre(
          begin, begin, line(name, "vorsatzStruct==NULL"), line(name, "datenteilStruct==NULL"),
          begin, line(name, "datenteilStruct==NULL"), begin,
          line(name, "Begin Aufbau EstNdsVorsatzInfo"), line(name, "Ende Aufbau EstNdsVorsatzInfo"),
          line(name, "Begin Aufbau EstNdsInfo"), line(name, "Begin Aufbau EstNdsDatenteilInfo"),
          line(name, "Ende Aufbau EstNdsDatenteilInfo"), line(name, "Ende Aufbau EstNdsInfo"),
          line("BEENDET(inner)", name)));
}

}  // namespace
