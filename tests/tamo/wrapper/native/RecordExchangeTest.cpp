#include <cstddef>
#include <functional>

#include "NativeFixture.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RecordExchange : public NativeFixture {
 protected:
  /// What an out-parameter holds before the call.
  template <class T>
  static T* unwritten() {
    static T sentinel;
    return &sentinel;
  }

  // Form N comes first, against the order of the forms.
  const TaxReturn tax{.parts = {{"0206920", "n"}, {"0100001", "e"}}};
};

TEST_F(RecordExchange, HandsOutRecordsOrNull) {
  const struct {
    const char* what;
    std::function<int(NutzdatenStruct**)> read;
    int resultIfStored;
    std::string values;
  } cases[] = {
      {"all fields", [&](auto out) { return _ReadAllFields(&key, "2008", out); }, 0, "ne"},
      {"the table", [&](auto out) { return _getRecordsFromTableEndsD(&key, "2008", out); }, 1,
       "ne"},
      {"by form", [](auto out) { return _getRecordsFromTableEndsDFormularForDB2NDS(out); }, 0,
       "en"},
      {"ESt1A", [](auto out) { return _getRecordsFromTableEndsDForDB2NDS(out); }, 1, "e"},
      {"the header", [](auto out) { return _getRecordsFromTableEndsVForDB2NDS(out); }, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _ResetDB();
    auto* records = unwritten<NutzdatenStruct>();
    EXPECT_EQ(c.read(&records), 0);
    ASSERT_EQ(records, nullptr);

    store(tax);
    EXPECT_EQ(c.read(&records), c.resultIfStored);
    const Owned<NutzdatenStruct> owner(records);
    ASSERT_NE(records, nullptr);
    EXPECT_STREQ(records->endsV.StNr, key.StNr);
    std::string values;
    for (int i = 0; i < records->anzahl; ++i) values += records->endsD[i].Wert;
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(RecordExchange, HandsOutTextsOrNull) {
  const struct {
    const char* what;
    std::function<int(EingangsdatenStruct**)> read;
    int resultIfStored;
    std::string edsD;
  } cases[] = {
      {"all fields", [&](auto out) { return _ReadFields(&key, "2008", out); }, 0, tax.edsD()},
      {"the header",
       [&](auto out) { return _getEndsVBySteuerSchluesselAndJahr(&key, "2008", out); }, 0,
       TaxReturn().edsD()},
      {"the first header", [](auto out) { return _getFirstEndsV(out); }, 1, TaxReturn().edsD()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _ResetDB();
    auto* texts = unwritten<EingangsdatenStruct>();
    EXPECT_EQ(c.read(&texts), 0);
    ASSERT_EQ(texts, nullptr);

    store(tax);
    EXPECT_EQ(c.read(&texts), c.resultIfStored);
    const Owned<EingangsdatenStruct> owner(texts);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->edsV, tax.edsV().substr(0, 265)) << "the empty return address is padding";
    EXPECT_EQ(texts->edsD, c.edsD);
  }
}

TEST_F(RecordExchange, CountsThePartsOfESt1AAndHandsOutAHeaderWithoutAny) {
  EXPECT_EQ(_getRecordsCountESt1AForDB2NDS(), 0);
  store(tax);
  EXPECT_EQ(_getRecordsCountESt1AForDB2NDS(), 1);

  store({.parts = {{"0206920"}}});
  NutzdatenStruct* records = nullptr;
  EXPECT_EQ(_getRecordsFromTableEndsDForDB2NDS(&records), 0);
  EXPECT_NE(Owned<NutzdatenStruct>(records), nullptr);
}

TEST_F(RecordExchange, FillsTheHeaderRecordOfATrimmedKeyAndAnExactYear) {
  store({.stNr = "123"});
  const SteuerFallSchluessel padded = TaxReturn{.stNr = " 123\t"}.key();
  DB_EndsV endsV{};
  EXPECT_EQ(_GetDB_EndsV(&endsV, &padded, "2008 "), 4);
  EXPECT_STREQ(endsV.StNr, "");
  EXPECT_EQ(_GetDB_EndsV(&endsV, &padded, "2008"), 0);
  EXPECT_STREQ(endsV.StNr, "123          ");
}

TEST_F(RecordExchange, HandsOutASingleValue) {
  store({.parts = {{"0100001", "12345", "02"}, {"0100004", ""}}});
  DB_EndsD broken = record({"0100012", "ab"});
  std::strcpy(broken.Laenge, "005");
  _FillDB_EndsD(broken);

  const auto valueOf = [&](const char* feldkennung, const char* zeilenIndex) -> std::string {
    char* wert = unwritten<char>();
    _getWertFromTableEndsDField(&key, "2008", feldkennung, zeilenIndex, "00001", &wert);
    return wert == unwritten<char>() ? "unwritten" : Owned<char>(wert).get();
  };
  EXPECT_EQ(valueOf("0100001", "02"), "12345");
  EXPECT_EQ(valueOf("0100001", "2"), "unwritten");
  EXPECT_EQ(valueOf("0100004", "01"), "");
  EXPECT_EQ(valueOf("0100012", "01"), "\1\1\1\1\1");
}

TEST_F(RecordExchange, ListsTheCopiesOfAForm) {
  store({.parts = {{"0206920", "a", "01", "00003"}, {"0206920"}, {"0202305"}}});
  int count = -1;
  char* lfdNrs = nullptr;
  EXPECT_EQ(_getRecordsLfdNrVordruckFromEndsD(&key, "2008", "N", &count, &lfdNrs), 1);
  const Owned<char> owner(lfdNrs);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::string(lfdNrs, 12), std::string("00001") + '\0' + "00003" + '\0');

  EXPECT_EQ(_getRecordsLfdNrVordruckFromEndsD(&key, "2008", "KAP", &count, &lfdNrs), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(lfdNrs, owner.get());
}

TEST_F(RecordExchange, AppendsAWholeReturnUnlessItsCountIsNegative) {
  store(tax);
  addError("0100001", 2);
  NutzdatenStruct* records = nullptr;
  _ReadAllFields(&key, "2008", &records);
  const Owned<NutzdatenStruct> owner(records);

  EXPECT_EQ(_WriteAllFields(records), 0);
  EXPECT_THAT(storedValues(), ElementsAre("n", "e", "n", "e"));
  EXPECT_NE(storedErrors(), "");

  _ResetDB();
  records->anzahl = -1;
  EXPECT_EQ(_WriteAllFields(records), 1);
  EXPECT_EQ(everythingStored(), "");
}

TEST_F(RecordExchange, AppendsAPartReadingNoFieldBeyondItsWidth) {
  DB_EndsD endsD;
  std::memset(&endsD, '7', sizeof endsD);
  EXPECT_THROW(_FillDB_EndsD(endsD), std::string);

  const std::string id(11, '7');
  store({.stNr = id + "77", .steuerId1 = id, .steuerId2 = id, .jahr = "7777"});
  EXPECT_EQ(_FillDB_EndsD(endsD), 0);
  const EstNdsDatenteil p = storedParts().at(0);
  std::vector<std::size_t> widths;
  for (const std::string& text : {p.Feldkennung, p.ZeilenIndex, p.LfdNrVordruck, p.VordruckName,
                                  p.Laenge, p.Wert, p.WertKz}) {
    widths.push_back(text.size());
  }
  EXPECT_THAT(widths, ElementsAre(7, 2, 5, 10, 3, 1000, 1000));
}

TEST_F(RecordExchange, FindsAReturnOfRecordsUnderItsTaxIdsOnlyWhenTheyAreBlankFilled) {
  for (const char fill : {' ', '\0'}) {
    _ResetDB();
    DB_EndsD part = record({"0100001", "X"});
    std::memset(part.SteuerId1, fill, 11);
    std::memset(part.SteuerId2, fill, 11);
    NutzdatenStruct nutzdaten{.endsV = {}, .anzahl = 1, .endsD = &part};
    // The three key slots, which lie alike in both records.
    std::memcpy(nutzdaten.endsV.StNr, part.StNr, offsetof(DB_EndsD, Jahr));
    std::strcpy(nutzdaten.endsV.Jahr, "2008");
    ASSERT_EQ(_WriteAllFields(&nutzdaten), 0);

    const bool found = fill == ' ';
    NutzdatenStruct* records = nullptr;
    _ReadAllFields(&key, "2008", &records);
    const Owned<NutzdatenStruct> owner(records);
    EXPECT_EQ(records != nullptr, found);
    EXPECT_EQ(_checkFieldExists(&key, "2008", "0100001", "01", "00001"), found);
    if (found) {
      EXPECT_EQ(_FillDB_EndsD(part), 0);
    } else {
      EXPECT_THROW(_FillDB_EndsD(part), std::string);
    }
  }
}

TEST_F(RecordExchange, OverwritesOnlyAPartThatIsStored) {
  DB_EndsD known = record({"0100001", "new"});
  DB_EndsD unknown = record({"0100004", "other"});
  const LogCapture log(log4cxx::Level::kError);
  EXPECT_EQ(_updateEndsD(&known), 1);
  EXPECT_THAT(log.lines("TamoDataDll_add"), ElementsAre(HasSubstr("does not exist!")));

  store(tax);
  EXPECT_EQ(_updateEndsD(&known), 0);
  EXPECT_EQ(_updateEndsD(&unknown), 0);
  EXPECT_THAT(storedValues(), ElementsAre("n", "new"));
}

}  // namespace
