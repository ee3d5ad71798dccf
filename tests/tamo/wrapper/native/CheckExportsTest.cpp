/*
 * Asks the check exports about small returns made for the purpose, each with just the fields that
 * should turn an answer. A test stores parts, given as field, value, line index and copy of the
 * form, and then calls the checks with the same `key` and year. Storing again replaces the earlier
 * return, so a loop can go through many cases without cleaning up in between.
 */
#include "NativeFixture.h"

namespace {

using Checks = NativeFixture;

TEST_F(Checks, ReadEachTheirOwnHeaderFlag) {
  // Joins the names of the checks that answer exactly 1, so one comparison shows both a missing
  // flag and one raised by mistake.
  const auto raisedFlags = [&] {
    std::string names;
    const auto add = [&](int answer, const char* name) { names += answer == 1 ? name : ""; };
    add(_dbCheck_Einkommensteuer_Jahreserklaerung_exists(&key, "2008"), "ESt ");
    add(_dbCheck_Umsatzsteuer_Jahreserklaerung_exists(&key, "2008"), "USt ");
    add(_dbCheck_Gewerbesteuererklaerung_exists(&key, "2008"), "GewSt ");
    add(_dbCheck_Gewerbesteuerzerlegung_exists(&key, "2008"), "Zerlegung ");
    add(_dbCheck_FEIN_exists(&key, "2008"), "FEIN ");
    add(_CheckDB_ESt_Steuerbescheidempfaenger(), "Empfaenger ");
    add(_CheckDB_DorvexSig_Belege_vorhanden(), "Belege ");
    add(_CheckDB_DorvexSig_Verfahren(), "Verfahren ");
    return names;
  };
  EXPECT_EQ(raisedFlags(), "");

  const struct {
    const char *feldkennung, *flags;
  } cases[] = {
      {"0100001", "ESt "},           {"0101800", "ESt Empfaenger "}, {"0100012", "ESt Belege "},
      {"3000013", "USt Verfahren "}, {"4000001", "GewSt "},          {"4100001", "Zerlegung "},
      {"9000001", "FEIN "},
  };
  for (const auto& c : cases) {
    store({.parts = {{c.feldkennung}}});
    EXPECT_EQ(raisedFlags(), c.flags) << c.feldkennung;
  }
}

TEST_F(Checks, FindDoubletsAndRecordThem) {
  store({.parts = {{"0100001"}, {"0100001", "1", "02"}}});
  EXPECT_EQ(_dbCheck_EndsD_Dubletten(&key, "2008"), 0);
  store({.parts = {{"0100001"}, {"0100001"}}});
  EXPECT_EQ(_dbCheck_EndsD_Dubletten(&key, "2008"), 2);
  EXPECT_THAT(storedErrors(), testing::HasSubstr("9980"));
}

TEST_F(Checks, FindAndCountSingleFields) {
  const std::string kind = fieldsOf("Kinder_Neu").at(0);
  const std::string ob = fieldsOf("ESt1A_U_OB").at(0);
  // Three lines of one field lie in copy 00001 and the other field alone in copy 00002, so a check
  // that ignored the copy would give a wrong count.
  store({.parts = {{kind}, {kind, "1", "02"}, {kind, "1", "03"}, {ob, "1", "04", "00002"}}});

  EXPECT_EQ(_checkFieldExists(&key, "2008", kind.c_str(), "02", "00001"), 1);
  // The line index is compared as text, so "2" does not find the line "02".
  EXPECT_EQ(_checkFieldExists(&key, "2008", kind.c_str(), "2", "00001"), 0);
  EXPECT_EQ(_checkEndsDCount(&key, "2008", "00001", kind.c_str()), 3);
  EXPECT_EQ(_checkEndsDCount(&key, "2008", "00002", kind.c_str()), 0);
  EXPECT_EQ(_getEndsDKinderFelderNeuesVerfahrenCount(&key, "2008", "00001"), 3);
  EXPECT_EQ(_getEndsDKinderFelderNeuesVerfahrenCount(&key, "2008", "00002"), 0);
  EXPECT_TRUE(_checkFeldkennungFromEndsForDESt1AU(&key, "2008", "00002", "04"));
  EXPECT_FALSE(_checkFeldkennungFromEndsForDESt1AU(&key, "2008", "00001", "01"));
}

TEST_F(Checks, FindGapsInTheCopiesOfAForm) {
  EXPECT_TRUE(_checkLfdNrVordruckFromEndsD(&key, "2008", "N"));
  // Field 0100001 has copies 1 and 2, but 0206920 has only copy 2, so the form "N" lacks its first
  // copy.
  store({.parts = {{"0100001"}, {"0100001", "1", "01", "00002"}, {"0206920", "1", "01", "00002"}}});
  EXPECT_TRUE(_checkLfdNrVordruckFromEndsD(&key, "2008", "ESt1A"));
  EXPECT_FALSE(_checkLfdNrVordruckFromEndsD(&key, "2008", "N"));
}

TEST_F(Checks, FindGapsInTheLinesOfFields) {
  for (int number = 202308; number <= 202314; ++number) {
    const std::string field = "0" + std::to_string(number);
    SCOPED_TRACE(field);
    store({.parts = {{field, "1", "02"}, {field, "1", "01", "00002"}}});
    EXPECT_EQ(_checkZeilenindexFromEndsD4EstVl(&key, "2008", "00001"),
              number < 202309 || number > 202313);
    EXPECT_TRUE(_checkZeilenindexFromEndsD4EstVl(&key, "2008", "00002"));
    EXPECT_FALSE(_checkZeilenindexFromEndsD4EstKsoKapSo(&key, "2008", field.c_str(), "00001"));
    EXPECT_TRUE(_checkZeilenindexFromEndsD4EstKsoKapSo(&key, "2008", field.c_str(), "00002"));
  }
}

}  // namespace
