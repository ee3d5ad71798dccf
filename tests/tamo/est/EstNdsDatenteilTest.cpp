/*
 * Checks a single data part: the value it delivers, the numbers read from its text fields, its
 * copy for another tax case, and its text forms. The stored value and the delivered one can
 * differ, because a value that does not fit its declared length is replaced by a placeholder. The
 * tests show which operations use which of the two.
 */
#include <gmock/gmock.h>

#include "support/Printed.h"
#include "tamo/est/data/EstNdsDatenteil.h"

namespace {

// The declared length 5 does not fit the three characters of "abc", so this part delivers a
// placeholder of five \1 characters. The other fields have different values so that a mix-up
// shows.
EstNdsDatenteil filled(const std::string& feldkennung = "0100013") {
  EstNdsDatenteil d(SteuerSchluessel("1"), "2008", feldkennung, "02", "00003");
  d.VordruckName = "ESt1A";
  d.VordruckSortNr = 4;
  d.PrivateKennNummer = "P";
  d.Format = "X";
  d.Laenge = "005";
  d.Wert = "abc";
  d.SachBereich = "6";
  d.UnterSachBereich = "7";
  d.KennZahl = "8";
  d.LaengeKz = "9";
  d.WertKz = "kz";
  return d;
}

TEST(EstNdsDatenteil, DeliversAPlaceholderForAValueOfAnotherLength) {
  const std::string longest(1000, 'x');
  // The length must match as three-digit text: "3" fails for "abc" even though the number is
  // right, and gives three \1 characters. A length of zero, below zero or without a number lets
  // the value through unchanged.
  const struct {
    std::string laenge, wert, delivered;
  } cases[] = {
      {"003", "abc", "abc"}, {"3", "abc", "\1\1\1"}, {"002", "abc", "\1\1"},
      {"002", "", "\1\1"},   {"000", "abc", "abc"},  {"", "abc", "abc"},
      {"-02", "abc", "abc"}, {"x", "abc", "abc"},    {"000", longest, longest},
  };
  for (const auto& c : cases) {
    EstNdsDatenteil d;
    d.Laenge = c.laenge;
    d.Wert = c.wert;
    EXPECT_EQ(d.getWert(), c.delivered) << c.laenge;
  }
}

TEST(EstNdsDatenteil, ReadsEachNumberFromItsOwnField) {
  EstNdsDatenteil d = filled();
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments. The
  // array deduces one element type, so the six values must share it.
  EXPECT_THAT((std::array{d.FeldkennungAsLong, d.getJahrAsInt(), d.getZeilenIndexAsInt(),
                          d.getLfdNrVordruckAsInt(), d.getLaengeAsInt(), d.getLaengeKzAsInt()}),
              testing::ElementsAre(100013, 2008, 2, 3, 5, 9));
}

TEST(EstNdsDatenteil, IsTechnicalForSixFieldCodes) {
  // Both ends of the range 0100070 to 0100075 belong to it, and their neighbours do not.
  for (const char* code : {"0100070", "0100075"}) EXPECT_TRUE(filled(code).isTechnical()) << code;
  for (const char* code : {"0100069", "0100076", ""})
    EXPECT_FALSE(filled(code).isTechnical()) << code;
}

TEST(EstNdsDatenteil, MovesToAnotherTaxCaseWithItsDeliveredValue) {
  EstNdsDatenteil source = filled();
  // Changed after construction, so that the numeric field has to be derived again from the text
  // during the copy.
  source.Feldkennung = "0200001";

  const EstNdsDatenteil moved(source, SteuerSchluessel("9"));

  EXPECT_TRUE(moved.getKey() ==
              EstNdsDatenteilKey(SteuerSchluessel("9"), "2008", "0200001", "02", "00003"));
  EXPECT_EQ(moved.FeldkennungAsLong, 200001);
  // The copy takes over the delivered value, so "abc" is lost; WertKz is copied as it is.
  EXPECT_EQ(moved.Wert, "\1\1\1\1\1");
  EXPECT_EQ(moved.WertKz, "kz");
}

TEST(EstNdsDatenteil, NdsTextHasTheDeliveredValueAndDebugTextTheStoredOne) {
  // The literal is split after the \1 characters because an octal escape takes up to three digits:
  // "\1006" would be read as \100 followed by 6.
  EXPECT_EQ(filled().getNdsDatenteil(),
            " 010001302X    005\1\1\1\1\1"
            "006000007008X    009kz");
  EXPECT_EQ(EstNdsDatenteil().getNdsDatenteil(), "      000000000000     000");
  EXPECT_EQ(printed(filled()),
            "EstNdsDatenteil:={SteuerSchluessel=#N#1#Id1##Id2#, Jahr=2008, Feldkennung=0100013, "
            "ZeilenIndex=02, LfdNrVordruck=00003, VordruckName=ESt1A, VordruckSortNr=4, "
            "PrivateKennNummer=P, Format=X, Laenge=005, Wert=abc, SachBereich=6, "
            "UnterSachBereich=7, KennZahl=8, LaengeKz=9, WertKz=kz, IgnoriereKennzahl=false}\n");
}

TEST(EstNdsDatenteil, ReportsDifferencesUnderTheFirstPartsCode) {
  // The tax case line comes without this prefix. Form name and key figure differ too but are not
  // reported, and the values are compared as delivered.
  const std::string at = "At Feldkennung - 0100013  ## Feld1-";
  EXPECT_THAT(EstNdsDatenteil::diff(filled(), EstNdsDatenteil()),
              testing::ElementsAre(
                  "StNr1: 1 != StNr2: ", at + "Jahr: 2008 != Feld2-Jahr: ",
                  at + "FeldKennung: 0100013 != Feld2-FeldKennung: ",
                  at + "Zeilenindex: 02 != Feld2-Zeilenindex: ",
                  at + "LfdNrVordruck: 00003 != Feld2-LfdNrVordruck: ",
                  at + "PrivateKennNummer: P != Feld2-PrivateKennNummer: ",
                  at + "Laenge: 005 != Feld2-Laenge: ", at + "Wert: \1\1\1\1\1 != Feld2-Wert: "));
}

}  // namespace
