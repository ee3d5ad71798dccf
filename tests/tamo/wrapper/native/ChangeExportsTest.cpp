/*
 * Calls the exports that alter or remove a stored return and reads the store back to see what each
 * call did. A test first puts a return in place with `store`, then calls the export, with the
 * fixture's `key` and the year 2008 where it takes them, and compares the header, parts or values
 * found afterwards. The return has to be there first: on an empty store the same calls create
 * nothing.
 */
#include "NativeFixture.h"

using testing::ElementsAre;

namespace {

using Changes = NativeFixture;

TEST_F(Changes, CreateNothingInAnEmptyStore) {
  EXPECT_EQ(_SetDB_Telenummer("ABC12345"), 0);
  EXPECT_EQ(_Intern_SetDB_Uebermittlungszeitpunkt("20090401", "120000"), 0);
  EXPECT_EQ(_dbEndsD_InsVordrucke(&key, "2008"), 0);
  EXPECT_EQ(removeEstNds(), 0);
  _updateTelenummerForEndsV(&key, "2008", "ABC12345");
  _createOrdnungsbegriff(&key, "2008", &key);
  _SpezialbehandlungFuerLOHI();
  EXPECT_EQ(everythingStored(), "");
}

// With `ordNrArt` "O" the order number depends on the Telenummer. `_SetDB_Telenummer` puts the
// first three characters of "ABC12345" in place of the last three of 9198011310010, while
// `_updateTelenummerForEndsV` leaves the number alone and stores even a text longer than eight
// characters whole.
TEST_F(Changes, OnlyOneOfTheTelenummerExportsMovesAnOrderNumber) {
  store({.ordNrArt = "O"});
  _updateTelenummerForEndsV(&key, "2008", "longer than eight");
  EXPECT_EQ(storedHeader().Telenummer, "longer than eight");
  EXPECT_EQ(storedHeader().SteuerSchluessel.getSteuerNr(), "9198011310010");

  _SetDB_Telenummer("ABC12345");
  EXPECT_EQ(storedHeader().Telenummer, "ABC12345");
  EXPECT_EQ(storedHeader().SteuerSchluessel.getSteuerNr(), "9198011310ABC");
}

TEST_F(Changes, StampTheTransmission) {
  store({});
  _Intern_SetDB_Uebermittlungszeitpunkt("20090401", "120000");
  EXPECT_EQ(storedHeader().UebermittlungsDatum, "20090401");
  EXPECT_EQ(storedHeader().UebermittlungsZeit, "120000");
}

// The parts have to follow the header to the new key, or the value "X" would no longer be found
// with the return.
TEST_F(Changes, MoveAReturnToAnotherKey) {
  store({.parts = {{"0100001", "X"}}});
  const SteuerFallSchluessel newKey = TaxReturn{.stNr = "4711"}.key();
  _createOrdnungsbegriff(&key, "2008", &newKey);
  EXPECT_EQ(storedHeader().SteuerSchluessel.getSteuerNr(), "4711");
  EXPECT_THAT(storedValues(), ElementsAre("X"));
}

TEST_F(Changes, AlterTheVorgangInHessenOnly) {
  const auto history = [&](const char* faNr) {
    store({.faNr = faNr, .vorgang = "01"});
    // The second call names "01" as the old Vorgang, but the first has already made it "03", so it
    // matches nothing and "05" is not stored. The last call takes no old value and sets "04".
    _VorgangBeiHessenAendern(&key, "01", "03");
    _VorgangBeiHessenAendern(&key, "01", "05");
    const std::string first = storedHeader().Vorgang;
    _VorgangBeiHessenInVorgang04Aendern(&key);
    return first + " " + storedHeader().Vorgang;
  };
  EXPECT_EQ(history("2613"), "03 04");
  EXPECT_EQ(history("2713"), "01 01");
}

TEST_F(Changes, NameTheFormAndClearTheKeyFigureOfAnAddedPart) {
  store({});
  DB_EndsD endsD = record({"0206920"});
  std::strcpy(endsD.SachBereich, "47");
  std::strcpy(endsD.UnterSachBereich, "1");
  std::strcpy(endsD.KennZahl, "110");
  _FillDB_EndsD(endsD);
  EXPECT_EQ(storedParts().at(0).VordruckName, "");
  EXPECT_EQ(storedParts().at(0).KennZahl, "110");

  // The form name is filled in only by this call: the part was added with an empty one.
  _dbEndsD_InsVordrucke(&key, "2008");
  _ChangeDB_EndsD_ResetKZ(&key, "2008", "47", "1", "110");
  EXPECT_EQ(storedParts().at(0).VordruckName, "N");
  EXPECT_EQ(storedParts().at(0).KennZahl, "");
}

// The limit itself stays: 0103100 is kept and 0103101 goes, wherever they stand in the return.
TEST_F(Changes, DropTheFieldsAbove0103100) {
  store({.parts = {{"0103099", "below"}, {"0103101", "above"}, {"0103100", "at"}}});
  _SpezialbehandlungFuerLOHI();
  EXPECT_THAT(storedValues(), ElementsAre("below", "at"));
}

TEST_F(Changes, RemoveTheReturnWithItsErrors) {
  store({.parts = {{"0100001"}}});
  addError("0100001", 2);
  EXPECT_EQ(removeEstNds(), 0);
  EXPECT_EQ(everythingStored(), "");
}

}  // namespace
