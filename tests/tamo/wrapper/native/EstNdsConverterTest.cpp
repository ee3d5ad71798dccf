/*
 * Checks the conversions between an `EstNds` and its two outer forms: the `NutzdatenStruct` block
 * of fixed slots and the `EingangsdatenStruct` pair of header and data text. Most tests write a
 * return in one form, read it back and compare either the raw bytes or the fields. In the text
 * form the parts follow one another without separators, and `Laenge` alone says where the next
 * begins, so a bad one shifts the reading of all that follows. A text from a caller ends at its
 * first NUL, while texts the converter wrote itself are read whole, NUL bytes included.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "support/CallersText.h"
#include "support/DataParts.h"
#include "support/LogCapture.h"
#include "support/Owned.h"
#include "support/RecordBytes.h"
#include "support/TaxReturn.h"
#include "tamo/wrapper/native/EstNdsConverter.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using C = EstNdsConverter;
using D = EstNdsDatenteil;
using V = EstNdsVorsatz;

// All three texts are shorter than their slots, so the blanks that fill a key show up in the
// expected bytes.
const SteuerSchluessel kKey("123", "4", "5");

const std::string kTextReader = "EstNdsConverter::convEingangsdatenStruct2EstNds";

// Ties a text of the header or of a data part to its place in the raw record, so that one loop can
// set it, and another check it, through the member pointer.
template <class Class>
struct Slot {
  std::string Class::*member;
  std::size_t offset, width;
};

// One header with one data part, where `laenge` and `wert` need not agree. That lets a test write
// lengths that do not fit their value.
EstNds returnWith(const std::string& laenge, const std::string& wert) {
  EstNds nds(V(kKey, "2008"));
  D& part = nds.Datenteile.emplace_back(kKey, "2008", "0100201", "01", "00002");
  part.Laenge = laenge;
  part.Wert = wert;
  return nds;
}

// Reads two texts as a caller would hand them over. `header` and `data` stay alive until the
// reading is done, because the struct holds only pointers to them.
EstNds fromTexts(std::string_view edsV, std::string_view edsD) {
  const CallersText header(edsV), data(edsD);
  EingangsdatenStruct texts{header.get(), data.get()};
  return C::convEingangsdatenStruct2EstNds(&texts);
}

// Takes away the blanks before each comma, one at a time, so that expected texts need not spell
// out the fill of the columns.
std::string withoutFill(std::string text) {
  for (std::size_t at; (at = text.find(" ,")) != std::string::npos;) text.erase(at, 1);
  return text;
}

TEST(EstNdsConverter, CutsEachHeaderTextToItsSlotAndLeavesTheTerminators) {
  const Slot<V> slots[] = {{&V::VersionsNr, 0, 4},
                           {&V::FaNr, 5, 4},
                           {&V::OrdNrArt, 10, 1},
                           {&V::Jahr, 50, 4},
                           {&V::UnterfallArt, 55, 2},
                           {&V::Vorgang, 58, 2},
                           {&V::UebermittlungsDatum, 61, 8},
                           {&V::UebermittlungsZeit, 70, 6},
                           {&V::ErstellDatum, 77, 8},
                           {&V::ErstellZeit, 86, 6},
                           {&V::IdNr, 93, 5},
                           {&V::AbsName, 99, 45},
                           {&V::AbsStr, 145, 30},
                           {&V::AbsPlz, 176, 5},
                           {&V::AbsOrt, 182, 29},
                           {&V::Copyright, 212, 50},
                           {&V::Testmerker, 263, 9},
                           {&V::Telenummer, 273, 8},
                           {&V::ProgrammVersionKX, 282, 5},
                           {&V::ProgrammVersionEX, 287, 10},
                           {&V::ArtAdrRueck, 298, 10},
                           {&V::AdrRueck, 309, 290},
                           {&V::OeffSchl, 600, 3000}};
  // The record starts as '#' throughout and each text gets a letter of its own, two characters
  // longer than its slot. A text written too far or to the wrong place therefore shows up in the
  // byte comparison, and so does a terminator that was overwritten.
  V vorsatz(kKey, "");
  std::string expected(sizeof(DB_EndsV), '#');
  expected.replace(12, 38, "123          #4          #5          #");
  char letter = 'a';
  for (const auto& slot : slots) {
    vorsatz.*slot.member = std::string(slot.width + 2, letter);
    expected.replace(slot.offset, slot.width, slot.width, letter++);
  }

  // `anzahl` promises a part but the pointer to the parts is null. The header is still read and
  // the return simply has no parts.
  NutzdatenStruct nutzdaten{.endsV = filledWith<DB_EndsV>('#'), .anzahl = 1, .endsD = nullptr};
  C::convEstNdsVorsatz2DbEndsV(vorsatz, &nutzdaten.endsV);
  const EstNds read = C::convNutzdatenStruct2EstNds(&nutzdaten);

  EXPECT_EQ(bytesOf(nutzdaten.endsV), expected);
  EXPECT_FALSE(read.isNull);
  EXPECT_TRUE(read.Datenteile.empty());
  EXPECT_EQ(read.Vorsatz.SteuerSchluessel.toString(), kKey.toString());
  for (const auto& slot : slots) {
    EXPECT_EQ(read.Vorsatz.*slot.member, expected.substr(slot.offset, slot.width)) << slot.offset;
  }
}

TEST(EstNdsConverter, CutsEachTextOfADataPartToItsSlotAndLeavesTheTerminators) {
  const Slot<D> slots[] = {{&D::Jahr, 38, 4},
                           {&D::Feldkennung, 43, 7},
                           {&D::ZeilenIndex, 51, 2},
                           {&D::LfdNrVordruck, 54, 5},
                           {&D::VordruckName, 60, 10},
                           {&D::PrivateKennNummer, 71, 10},
                           {&D::Format, 82, 1},
                           {&D::Laenge, 84, 3},
                           {&D::Wert, 88, 1000},
                           {&D::SachBereich, 1089, 3},
                           {&D::UnterSachBereich, 1093, 6},
                           {&D::KennZahl, 1100, 3},
                           {&D::LaengeKz, 1104, 3},
                           {&D::WertKz, 1108, 1000}};
  // The same method as for the header, but on a single data part: letters that run two past the
  // slot, over a record full of '#'. `Laenge` holds letters here too, so it gives no number that
  // could limit the `Wert`, which fills its slot.
  D part(kKey, "", "", "", "");
  std::string expected(sizeof(DB_EndsD), '#');
  expected.replace(0, 38, "123          #4          #5          #");
  char letter = 'a';
  for (const auto& slot : slots) {
    part.*slot.member = std::string(slot.width + 2, letter);
    expected.replace(slot.offset, slot.width, slot.width, letter++);
  }

  auto record = filledWith<DB_EndsD>('#');
  C::convEstNdsDatenteil2DbEndsD(part, &record);
  const D read = C::convDbEndsD2EstNdsDatenteil(&record);

  EXPECT_EQ(bytesOf(record), expected);
  EXPECT_EQ(read.SteuerSchluessel.toString(), kKey.toString());
  for (const auto& slot : slots) {
    EXPECT_EQ(read.*slot.member, expected.substr(slot.offset, slot.width)) << slot.offset;
  }
}

// Year, field, line and copy are read over the full width of their slots, so their NUL fill comes
// back as part of the text: "08" returns with two NUL bytes behind it. The other texts end at the
// first NUL, which is why "N\0rest" is written and read as "N".
TEST(EstNdsConverter, FillsShortTextsWithNulAndReadsOnlyTheKeySlotsWhole) {
  D part(SteuerSchluessel("9"), "08", "12345", "1", "2");
  part.VordruckName = "N\0rest"s;
  part.Laenge = "002";
  // The value has three characters but `Laenge` allows two, so two bytes of value 1 are written in
  // place of a shortened "ab".
  part.Wert = "abc";
  auto record = filledWith<DB_EndsD>('#');

  C::convEstNdsDatenteil2DbEndsD(part, &record);
  const D read = C::convDbEndsD2EstNdsDatenteil(&record);

  EXPECT_EQ(bytesOf(record.VordruckName), padded("N", 10) + "#");
  EXPECT_THAT((std::array{read.Jahr, read.Feldkennung, read.ZeilenIndex, read.LfdNrVordruck,
                          read.VordruckName, read.Wert}),
              ElementsAre(padded("08", 4), padded("12345", 7), padded("1", 2), padded("2", 5), "N",
                          "\1\1"));
}

TEST(EstNdsConverter, ReadsTheDataPartsOfABlockUnderItsHeader) {
  EstNds nds = returnWith("003", "abc");
  nds.Vorsatz.AdrRueck = " a b\r\n";
  // This part has its own key and year. The block keeps the year 2007, but reading gives the part
  // the key and year of the header, as the last comparison shows.
  nds.Datenteile.emplace_back(SteuerSchluessel("9"), "2007", "12345", "02", "00003");

  const Owned<NutzdatenStruct> nutzdaten(C::convEstNds2NutzdatenStruct(nds));
  const EstNds read = C::convNutzdatenStruct2EstNds(nutzdaten.get());

  ASSERT_EQ(nutzdaten->anzahl, 2);
  EXPECT_STREQ(nutzdaten->endsV.Jahr, "2008");
  EXPECT_STREQ(nutzdaten->endsD[1].Jahr, "2007");
  // The blank in front and the line end behind are trimmed on reading, while the blank inside
  // stays.
  EXPECT_EQ(read.Vorsatz.AdrRueck, "a b");
  ASSERT_EQ(read.Datenteile.size(), 2u);
  EXPECT_THAT(D::diff(read.Datenteile[0], nds.Datenteile[0]), IsEmpty());
  EXPECT_THAT(D::diff(read.Datenteile[1], D(kKey, "2008", "12345", "02", "00003")), IsEmpty());
}

// A block of zeros is still a readable return whose key and year consist of NUL bytes. A negative
// count or a null pointer gives the null return instead.
TEST(EstNdsConverter, GivesTheNullReturnOnlyForWhatCannotBeRead) {
  NutzdatenStruct zeroed{};
  const EstNds read = C::convNutzdatenStruct2EstNds(&zeroed);
  EXPECT_FALSE(read.isNull);
  EXPECT_EQ(read.Vorsatz.SteuerSchluessel.getSteuerNr(), padded("", 13));
  EXPECT_EQ(read.Vorsatz.Jahr, padded("", 4));

  DB_EndsD record{};
  NutzdatenStruct negative{.endsV = {}, .anzahl = -1, .endsD = &record};
  EXPECT_TRUE(C::convNutzdatenStruct2EstNds(&negative).isNull);
  EXPECT_TRUE(C::convNutzdatenStruct2EstNds(nullptr).isNull);

  std::string text = TaxReturn{}.edsV();
  // One missing text is enough, whichever of the two it is.
  for (EingangsdatenStruct texts :
       {EingangsdatenStruct{text.data(), nullptr}, {nullptr, text.data()}}) {
    EXPECT_TRUE(C::convEingangsdatenStruct2EstNds(&texts).isNull);
  }
  EXPECT_TRUE(C::convEingangsdatenStruct2EstNds(nullptr).isNull);
}

TEST(EstNdsConverter, ReadsEachColumnAndWritesTheSameTextsAgain) {
  const TaxReturn tax{.steuerId1 = "11",
                      .steuerId2 = "22",
                      .adrRueck = std::string(290, 'a'),
                      .oeffSchl = "key",
                      .parts = {{"0100201", "Muster", "02", "00003", "own"}, {"0100301", ""}}};

  EstNds nds = fromTexts(tax.edsV(), tax.edsD());
  const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));

  EXPECT_EQ(withoutFill(nds.Vorsatz.toString()),
            "EstNdsVorsatzInfo:={SteuerSchluessel=#N#9198011310010#Id1#11#Id2#22, Jahr=2008, "
            "VersionsNr=0001, FaNr=9198, OrdNrArt=S, UnterfallArt=10, UebermittlungsDatum=, "
            "UebermittlungsZeit=, ErstellDatum=20090315, ErstellZeit=101500, IdNr=74931, "
            "AbsName=Erika Muster, AbsStr=Lindenweg 7, AbsPlz=80331, AbsOrt=M\xFCnchen, "
            "Copyright=(c) Muster, Testmerker=700000004, Telenummer=, ProgrammVersionKX=, "
            "ProgrammVersionEX=1.0, ArtAdrRueck=INTERNET, AdrRueck=" +
                tax.adrRueck + ", OeffSchl=key, TransferTicket=}");
  D first(nds.Vorsatz.SteuerSchluessel, "2008", "0100201", "02", "00003");
  first.PrivateKennNummer = "own       ";
  first.Laenge = "006";
  first.Wert = "Muster";
  EXPECT_THAT(D::diff(nds.Datenteile.at(0), first), IsEmpty());
  // Both sides are compared as text up to the first NUL. They can only be equal if the columns
  // kept their blanks when read and were written back at full width.
  EXPECT_EQ(texts->edsV, tax.edsV());
  EXPECT_EQ(texts->edsD, tax.edsD());
}

TEST(EstNdsConverter, PadsShortColumnsWithNulAndReadsThePaddingBack) {
  EstNds nds = returnWith("003", "abc");
  nds.Vorsatz.AbsName = "Muster";
  nds.Vorsatz.AdrRueck = " here";
  nds.Vorsatz.OeffSchl = std::string(2500, 'k');
  nds.Datenteile[0].PrivateKennNummer = "own";

  const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
  const EstNds read = C::convEingangsdatenStruct2EstNds(texts.get());

  // An empty Testmerker is the exception to the NUL fill: its nine positions are written as
  // blanks. Blanks, like nine zeros, are read back as an empty text.
  EXPECT_EQ(std::string(texts->edsV + 256, 9), "         ");
  // The key column starts at 615 and takes 2100 characters, so 400 of the 2500 are cut off and the
  // end mark follows at 2715.
  EXPECT_EQ(texts->edsV + 615, std::string(2100, 'k') + END_OF_EINGANGSDATENSATZ);
  EXPECT_EQ(read.Vorsatz.AbsName, padded("Muster", 45));
  // The column has 290 positions and loses its leading blank on reading. The NUL bytes behind
  // "here" are not trimmed, which leaves 289.
  EXPECT_EQ(read.Vorsatz.AdrRueck, padded("here", 289));
  EXPECT_EQ(read.Vorsatz.Testmerker, "");
  EXPECT_THAT(D::diff(read.Datenteile.at(0), nds.Datenteile[0]), IsEmpty());
  EXPECT_EQ(
      fromTexts(TaxReturn{.testmerker = "000000000"}.edsV(), TaxReturn{}.edsD()).Vorsatz.Testmerker,
      "");
}

// A sound `Laenge` shorter than the value gives bytes of value 1, so "002" with "abc" writes two
// of them. If the number is followed by something else, its leading digits still count: "2x"
// writes "ab", and "4x" writes "abc" and one NUL. An empty or negative `Laenge` writes no value at
// all.
TEST(EstNdsConverter, GivesAValueAsManyPositionsAsLaengeSays) {
  const struct {
    std::string laenge, wert, written;
  } cases[] = {
      {"003", "abc", "003abc"},    {"002", "abc", "002\1\1"}, {"000", "abc", "000"},
      {"-02", "abc", "-02"},       {"", "abc", "\0\0\0"s},    {"2x", "abc", "2x\0ab"s},
      {"4x", "abc", "4x\0abc\0"s},
  };
  for (const auto& c : cases) {
    EstNds nds = returnWith(c.laenge, c.wert);
    const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
    const std::string text(texts->edsD, C::getDatenteilLength(nds.Datenteile));
    // A part's field, line, copy and private number take 24 positions after the 88 of the head, so
    // the cut begins at `Laenge`. The counted length includes the closing NUL.
    EXPECT_EQ(text.substr(88 + 24), c.written + "\r\n\0"s) << c.laenge;
  }

  // Two values of 2147483647 positions each go past what an `int` can hold, so the sum has to be
  // refused before anything is allocated.
  EstNds huge = returnWith("2147483647", "");
  huge.Datenteile.push_back(huge.Datenteile[0]);
  EXPECT_THROW(C::convEstNds2EingangsdatenStruct(huge), std::length_error);
}

// "12x" is no number, so it is read as "000" and the next part begins right behind it. "-05" is
// kept but has no value, and "+01" counts as one position, the "z". The text has no CR LF at its
// end, so the reader has to stop where it ends.
TEST(EstNdsConverter, ReadsNoValueForABadLaengeAndStopsAtTheEndOfTheText) {
  const std::string& part = kPartColumns;
  const std::string edsD = std::string(88, ' ') + part + "12x" + part + "-05" + part + "+01z";

  std::vector<std::string> read;
  for (const D& d : fromTexts(TaxReturn{}.edsV(), edsD).Datenteile)
    read.push_back(d.Laenge + d.Wert);

  EXPECT_THAT(read, ElementsAre("000", "-05", "+01z"));
}

TEST(EstNdsConverter, StaysInsideItsOwnTextWhenALaengePutsItOutOfStep) {
  // To the reader "3x" is no length, so it takes the value for the next data part.
  const struct {
    std::string laenge, wert;
  } cases[] = {{"3x", "abc"}, {"27x", std::string(24, '1') + "999"}};
  // With "3x" the three characters and the line end are too short for another part. With "27x" the
  // 24 ones pass for the columns of a part and "999" for its `Laenge`, which points far beyond the
  // text. In both cases only the first part may come back.
  for (const auto& c : cases) {
    EstNds nds = returnWith(c.laenge, c.wert);
    const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
    EXPECT_EQ(C::convEingangsdatenStruct2EstNds(texts.get()).Datenteile.size(), 1u) << c.laenge;
  }
}

// The empty field is written as seven NUL bytes, so the data text has a NUL where its first part
// begins. Reading up to the first NUL would lose both parts.
TEST(EstNdsConverter, ReadsItsOwnTextsWholeThoughADataPartBeginsWithNul) {
  EstNds nds = returnWith("003", "abc");
  nds.Datenteile.insert(nds.Datenteile.begin(), D(kKey, "2008", "", "01", "00001"));

  const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
  const EstNds read = C::convEingangsdatenStruct2EstNds(texts.get());

  ASSERT_EQ(read.Datenteile.size(), 2u);
  EXPECT_EQ(read.Datenteile[0].Feldkennung, padded("", 7));
  EXPECT_THAT(D::diff(read.Datenteile[1], nds.Datenteile[1]), IsEmpty());
}

TEST(EstNdsConverter, EndsACallersTextAtItsFirstNul) {
  const std::string edsV = TaxReturn{.oeffSchl = "key"}.edsV();
  // The name column starts at 87, so a text cut at 100 still gives 13 characters of it, and the
  // columns behind come out empty.
  const V cut = fromTexts(edsV.substr(0, 100), TaxReturn{}.edsD()).Vorsatz;
  const V keyOnly = fromTexts(edsV.substr(0, 31), TaxReturn{}.edsD()).Vorsatz;
  // Full columns stand behind the NUL at position 31, and none of them may be read: the result has
  // to match the text that really ends there.
  const V stopped = fromTexts(edsV.substr(0, 31) + '\0' + edsV.substr(32), "").Vorsatz;

  EXPECT_EQ(cut.SteuerSchluessel.getSteuerNr(), "9198011310010");
  EXPECT_EQ(cut.AbsName, edsV.substr(87, 13));
  EXPECT_EQ(cut.OeffSchl, "");
  for (const V& header : {keyOnly, stopped}) {
    EXPECT_EQ(header.Jahr, "2008");
    EXPECT_EQ(header.Vorgang, "01");
    EXPECT_THAT((std::array{header.ErstellDatum, header.AbsName, header.Testmerker, header.AdrRueck,
                            header.OeffSchl}),
                testing::Each(IsEmpty()));
  }

  // Each data text whose parts do not end at a CR is named in one warning, which says where the
  // reading stopped. The last two cases come to their CR LF whole, but a `Laenge` puts the parts
  // out of step.
  const std::string head = TaxReturn{}.edsD().substr(0, 88);
  const std::string warning = "warn: " + kTextReader + ": the data text ";
  const std::string beforeCr = ", before the CR after its parts";
  const struct {
    std::string edsD;
    std::size_t parts;
    std::string warning;
  } cases[] = {
      {head.substr(0, 40), 0, "ends at position 40" + beforeCr},
      {head, 0, "ends at position 88" + beforeCr},
      {head + kPartColumns.substr(0, 20), 0,
       "ends at position 108, inside the part at position 88"},
      {head + kPartColumns + "003ab", 0, "ends at position 117, inside the part at position 88"},
      {head + kPartColumns + "002ab" + kPartColumns + "001", 1,
       "ends at position 144, inside the part at position 117"},
      {head + kPartColumns + "002ab" + '\0' + kPartColumns + "001a\r\n", 1,
       "ends at position 117" + beforeCr},
      {head + kPartColumns + "002ab" + kPartColumns + "001a", 2, "ends at position 145" + beforeCr},
      {head + kPartColumns + "002ab" + kPartColumns + "001a\r\n", 2, ""},
      {head + kPartColumns + "abc" + kPartColumns + "001a\r\n", 2, ""},
      {head + kPartColumns + "abcxy\r\n", 1, "has no CR at position 115, where a part would begin"},
      {head + kPartColumns + "999ab\r\n", 0,
       "has a part at position 88 that runs past the CR at position 117"},
      {head + kPartColumns + "003ab\r", 0,
       "has a part at position 88 that runs past the CR at position 117"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that a warning from an earlier one cannot be counted here.
    const LogCapture log(log4cxx::Level::kWarn);
    EXPECT_EQ(fromTexts(edsV, c.edsD).Datenteile.size(), c.parts) << c.edsD.substr(88);
    if (c.warning.empty()) {
      EXPECT_THAT(log.lines(), IsEmpty()) << c.edsD.substr(88);
    } else {
      EXPECT_THAT(log.lines(), ElementsAre(warning + c.warning)) << c.edsD.substr(88);
    }
  }
}

TEST(EstNdsConverter, DropsADataPartWhoseLaengeTakesInTheCrThatEndsTheParts) {
  // The shared cases get the reader as a function from a data text to the values it found, so a
  // dropped part shows up as a missing value.
  expectLaengeSlips(kTextReader, [](const std::string& edsD) {
    std::vector<std::string> werte;
    for (const D& d : fromTexts(TaxReturn{}.edsV(), edsD).Datenteile) werte.push_back(d.Wert);
    return werte;
  });
}

TEST(EstNdsConverter, WarnsOfACopyOfItsOwnTextsThatEndsAtTheirFirstNul) {
  EstNds nds = returnWith("003", "abc");
  // The short version number leaves a NUL early in the text, and as a C string each copy then ends
  // at position 2.
  nds.Vorsatz.VersionsNr = "1";
  const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
  // Byte for byte, as a caller saves the texts and reads them back.
  std::string edsV(texts->edsV, 2717);
  // The counted length includes the closing NUL, which is no part of the text a caller would save.
  std::string edsD(texts->edsD, C::getDatenteilLength(nds.Datenteile) - 1);
  const LogCapture log(log4cxx::Level::kWarn);

  const EstNds own = C::convEingangsdatenStruct2EstNds(texts.get());
  EXPECT_THAT(log.lines(), IsEmpty());
  EXPECT_EQ(own.Datenteile.size(), 1u);

  // These are the same bytes that were just read without a warning. As a caller's texts they end
  // at the first NUL, so the year and the part are lost and each text is named in a warning.
  const EstNds copy = fromTexts(edsV, edsD);
  EXPECT_EQ(copy.Vorsatz.Jahr, "");
  EXPECT_THAT(copy.Datenteile, IsEmpty());
  const std::string reader = "warn: " + kTextReader + ": the ";
  EXPECT_THAT(log.lines(),
              ElementsAre(reader + "header text ends at position 2, before position 2715",
                          reader + "data text ends at position 2, before the CR after its parts"));

  // What a caller does with such a copy: blanks for the NUL bytes.
  std::ranges::replace(edsV, '\0', ' ');
  std::ranges::replace(edsD, '\0', ' ');
  const EstNds blanked = fromTexts(edsV, edsD);
  EXPECT_EQ(blanked.Vorsatz.Jahr, "2008");
  ASSERT_EQ(blanked.Datenteile.size(), 1u);
  EXPECT_EQ(blanked.Datenteile[0].Wert, "abc");
  // The two warnings are those of the copy before, so the texts with blanks added none.
  EXPECT_THAT(log.lines(), SizeIs(2));
}

// The array has no terminator, so only the limit of 2 stops the reading. In the second call the
// terminator comes long before the limit of 100.
TEST(EstNdsConverter, CreatesAStringWithoutReadingPastTheLimit) {
  const std::vector<char> unterminated = {'a', 'b'};
  EXPECT_EQ(C::createStlString(unterminated.data(), 2), "ab");
  EXPECT_EQ(C::createStlString("a", 100), "a");
}

TEST(EstNdsConverter, LogsOnlyItsLifeAndTheTextWriter) {
  EstNds nds = returnWith("", "");
  const LogCapture log;
  {
    const C converter;
    const Owned<NutzdatenStruct> nutzdaten(C::convEstNds2NutzdatenStruct(nds));
    const Owned<EingangsdatenStruct> texts(C::convEstNds2EingangsdatenStruct(nds));
  }
  EXPECT_THAT(log.lines(".EstNdsConverter"),
              ElementsAre("beginConstruct: EstNdsConverter", "endConstruct: EstNdsConverter",
                          "beginMethod: convEstNds2EingangsdatenStruct",
                          "endMethod: convEstNds2EingangsdatenStruct",
                          "beginDestruct: EstNdsConverter", "endDestruct: EstNdsConverter"));
}

}  // namespace
