/*
 * Looks up tax offices by the text of their number and checks that a stored record is copied
 * member by member. A number that leads nowhere gives an object marked as null with an empty
 * BufaNr.
 */
#include <gtest/gtest.h>

#include "tamo/frame/DatabaseCore.h"
#include "tamo/master/data/catalogue/FinanzamtData.h"
#include "tamo/master/data/impl/FinanzamtTabelle.h"

namespace {

TEST(FinanzamtTabelle, FindsAnOfficeByTheLeadingNumber) {
  const struct {
    const char* asked;
    std::string found;
  } cases[] = {
      {"1010", "1010"}, {"9259", "9259"},   {"01010", "1010"}, {"  1010x", "1010"},
      {"", ""},         {"0000", ""},       {"abcd", ""},      {"-1010", ""},
      {"9260", ""},     {"4294968306", ""},
  };
  // The last number asked for, 4294968306, is 2^32 + 1010; it must not be cut to 32 bits and taken
  // for 1010.
  for (const auto& c : cases) {
    const Finanzamt office = getFinanzamtTabelle()->findByBufaNr(c.asked);
    EXPECT_EQ(office.BufaNr, c.found) << c.asked;
    EXPECT_EQ(office.isNull, c.found.empty()) << c.asked;
  }
}

TEST(FinanzamtTabelle, CopiesEachTextOfARecordToItsOwnMember) {
  // Each of the 30 texts has a letter of its own, so two swapped members change the joined string
  // below.
  t_finanzamt record{1,   "2166", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                     "j", "k",    "l", "m", "n", "o", "p", "q", "r", "s", "t",
                     "u", "v",    "w", "x", "y", "z", "A", "B", "C", "D"};

  const Finanzamt f = getFinanzamtTabelle()->convertTypeToClass(&record);

  // The record starts with the number 1, yet 2166 is expected: the number comes from the text.
  EXPECT_EQ(f.bufaNr, 2166);
  EXPECT_EQ(f.Name + f.NamensErgaenzung + f.Strasse + f.PLZ + f.Ort + f.Telefon + f.Telefax +
                f.PLZGrosskunde + f.PLZPostfach + f.Postfach + f.BLZ1 + f.Konto1 + f.Bank1 +
                f.IBAN1 + f.BIC1 + f.KontoBufaNr1 + f.BLZ2 + f.Konto2 + f.Bank2 + f.IBAN2 + f.BIC2 +
                f.KontoBufaNr2 + f.Oeffnungszeiten + f.EMail + f.EMail2 + f.Internet + f.Internet2 +
                f.Hinweis + f.HauptBufaNr + f.AussenstelleHinweis,
            "abcdefghijklmnopqrstuvwxyzABCD");
}

}  // namespace
