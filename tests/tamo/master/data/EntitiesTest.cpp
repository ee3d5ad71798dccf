/*
 * Builds master data objects by hand and checks what their constructors keep, how forms compare
 * and what the printed text looks like, without asking a table.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "support/Printed.h"
#include "tamo/master/data/ErrorText.h"
#include "tamo/master/data/MasterDataService.h"

namespace {

TEST(MasterEntities, AreNullUnlessBuiltFromValues) {
  for (const bool isNull :
       {Formular().isNull, Feld().isNull, Feldtext().isNull, Block().isNull, Blocktext().isNull,
        ErrorText().isNull, Finanzamt().isNull, Zeichenformat().isNull}) {
    EXPECT_TRUE(isNull);
  }
  // The content does not matter here: a zero or an empty text still counts as a value.
  for (const bool isNull : {Formular(0, 0).isNull, Feld("", "").isNull, Feldtext("", "").isNull,
                            Block("", "", "").isNull, Blocktext("", "", "").isNull,
                            Finanzamt("").isNull, Zeichenformat(0).isNull}) {
    EXPECT_FALSE(isNull);
  }
}

TEST(Formular, ComparesByItsUnsignedSortNumberAlone) {
  const Formular form(2008, 2);
  EXPECT_TRUE(form == Formular(1998, 2));
  EXPECT_FALSE(form == Formular(2008, 10));
  EXPECT_TRUE(form < Formular(1998, 10));
  // As an unsigned number -1 becomes the largest value and so sorts behind 2. The year plays no
  // part, which is why 2008/2 and 1998/2 are neither less nor greater than each other.
  EXPECT_TRUE(Formular(1998, -1) > form);
  EXPECT_FALSE(form < Formular(2009, 2) || form > Formular(1998, 2));
}

TEST(ErrorText, PrintsWithoutAClosingBrace) {
  EXPECT_EQ(printed(ErrorText(9980, "abc", true)),
            "ErrorText:={Code=9980, Text=abc, Is formaler Fehler=1\n");
}

TEST(Finanzamt, KeepsItsNumberTextAndPrintsItsAddress) {
  Finanzamt office(" 2166x");
  std::tie(office.Name, office.NamensErgaenzung, office.Strasse, office.PLZ, office.Ort,
           office.Telefon, office.Telefax) = std::tuple("a", "b", "c", "d", "e", "f", "g");
  // The number is read past the leading blank and up to the x, while BufaNr keeps the text exactly
  // as it was given.
  EXPECT_EQ(office.bufaNr, 2166);
  // Telefax holds g at this point but does not appear: the output ends after Telefon with dots.
  EXPECT_EQ(printed(office),
            "Finanzamt:={BufaNr= 2166x, Name=a, NamensErgaenzung=b, Strasse=c, PLZ=d, Ort=e, "
            "Telefon=f, ...}\n");
}

TEST(Kennzahl, TakesItsValuesAndOnlyTheExactTextTrueAsSet) {
  for (const std::string flag : {"true", "TRUE", "1"}) {
    const Kennzahl k("2008", "0100001", "00002", 3, "47", "0", "110", "N", flag, "ha/a/m", "25",
                     "P", "9", VordruckEnum::kN);
    EXPECT_EQ(k.fuehrende0, flag == "true");
    // The maximum length goes in as the text "25" and is read back as a number.
    EXPECT_EQ(k.getMaxLaengeAsInt(), 25);
    EXPECT_EQ(std::tie(k.Jahr, k.Feldkennung, k.LfdNrVordruck, k.zeilenindex, k.Sachbereich,
                       k.UnterSachbereich, k.KennZahl, k.Format, k.sonderDruck, k.eingefKZ, k.MZI,
                       k.vordruckEnum),
              std::tuple("2008", "0100001", "00002", 3u, "47", "0", "110", "N", "ha/a/m", "P", "9",
                         VordruckEnum::kN));
  }
}

}  // namespace
