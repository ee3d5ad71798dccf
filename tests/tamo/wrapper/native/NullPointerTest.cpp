#include <tuple>
#include <type_traits>
#include <utility>

#include "NativeFixture.h"
#include "support/LogCapture.h"

namespace {

class NullPointer : public NativeFixture {
 protected:
  NullPointer() {
    store({.parts = {{"0100001", "X"}}});
    addError("0100001", 2);
  }

  /// Calls an export once for each argument, with null in its place.
  template <class Answer, class Export, class... Arguments>
  void expectRefusal(Answer answer, Export call, Arguments... arguments) {
    [&]<std::size_t... place>(std::index_sequence<place...>) {
      (expectRefusalAt<place>(answer, call, std::tuple(arguments...)), ...);
    }
    (std::index_sequence_for<Arguments...>());
  }

  template <std::size_t place, class Answer, class Export, class Arguments>
  void expectRefusalAt(Answer answer, Export call, Arguments arguments) {
    if constexpr (std::is_pointer_v<std::tuple_element_t<place, Arguments>>) {
      std::get<place>(arguments) = nullptr;
      const std::string before = everythingStored();
      const LogCapture log(log4cxx::Level::kError);
      if constexpr (std::is_void_v<decltype(std::apply(call, arguments))>) {
        std::apply(call, arguments);
        verify(log, true, before);
      } else {
        verify(log, std::apply(call, arguments) == answer, before);
      }
    }
  }

  static void verify(const LogCapture& log, bool answersRight, const std::string& before) {
    ASSERT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("pointer is null")));
    EXPECT_TRUE(answersRight) << log.lines().front();
    EXPECT_EQ(everythingStored(), before) << log.lines().front();
  }

  static constexpr int kVoid = 0;
  const SteuerFallSchluessel* k = &key;
  const char* jahr = "2008";
  char buffer[32] = "";
  char* text = nullptr;
};

TEST_F(NullPointer, IsRefusedOnTheWayIn) {
  const TaxReturn tax;
  DB_EndsD endsD{};
  NutzdatenStruct records{};
  expectRefusal(
      104, [&](auto edsV) { return _WriteFields(edsV, tax.edsD().c_str(), "", "", ""); }, "");
  expectRefusal(
      105, [&](auto edsD) { return _WriteFields(tax.edsV().c_str(), edsD, "", "", ""); }, "");
  expectRefusal(1, _WriteAllFields, &records);
  expectRefusal(1, _updateEndsD, &endsD);
  expectRefusal(0, _FillDB_Errorcode, k, jahr, "0100001", "01", "00001", 3);
  expectRefusal(0, _FillDistinctErrorcodeDB, k, jahr, "0100001", "01", "00001", 3);
}

TEST_F(NullPointer, IsRefusedOnTheWayOut) {
  DB_EndsV endsV{};
  EingangsdatenStruct* texts = nullptr;
  NutzdatenStruct* records = nullptr;
  int count = 0;
  expectRefusal(4, _GetDB_EndsV, &endsV, k, jahr);
  expectRefusal(kVoid, _getWertFromTableEndsDField, k, jahr, "0100001", "01", "00001", &text);
  expectRefusal(0, _getRecordsLfdNrVordruckFromEndsD, k, jahr, "ESt1A", &count, &text);
  expectRefusal(0, _ReadFields, k, jahr, &texts);
  expectRefusal(0, _getEndsVBySteuerSchluesselAndJahr, k, jahr, &texts);
  expectRefusal(0, _getFirstEndsV, &texts);
  expectRefusal(0, _ReadAllFields, k, jahr, &records);
  expectRefusal(0, _getRecordsFromTableEndsD, k, jahr, &records);
  expectRefusal(0, _getRecordsFromTableEndsDFormularForDB2NDS, &records);
  expectRefusal(0, _getRecordsFromTableEndsVForDB2NDS, &records);
  expectRefusal(0, _getRecordsFromTableEndsDForDB2NDS, &records);
  expectRefusal(2, _getErrorsAsXML, &text);
  expectRefusal(2, _dbReadErrors, buffer);
}

TEST_F(NullPointer, ForAKeyHandsOutNull) {
  EingangsdatenStruct stale{};
  EingangsdatenStruct* texts = &stale;
  _ReadFields(nullptr, jahr, &texts);
  EXPECT_EQ(texts, nullptr);
}

TEST_F(NullPointer, IsRefusedByChanges) {
  expectRefusal(0, _SetDB_Telenummer, "ABC");
  expectRefusal(kVoid, _updateTelenummerForEndsV, k, jahr, "ABC");
  expectRefusal(0, _Intern_SetDB_Uebermittlungszeitpunkt, "20090401", "120000");
  expectRefusal(kVoid, _createOrdnungsbegriff, k, jahr, k);
  expectRefusal(kVoid, _VorgangBeiHessenAendern, k, "01", "04");
  expectRefusal(kVoid, _VorgangBeiHessenInVorgang04Aendern, k);
  expectRefusal(0, _ChangeDB_EndsD_ResetKZ, k, jahr, "47", "1", "110");
  expectRefusal(0, _dbEndsD_InsVordrucke, k, jahr);
}

TEST_F(NullPointer, IsRefusedByChecks) {
  for (const auto check : {_CheckDB_EndsD_ESt1A_Exists, _CheckDB_EndsD_N_Mann_Exists}) {
    expectRefusal(0, check, k, jahr);
  }
  for (const auto check :
       {_CheckDB_EndsD_L_Count, _CheckDB_EndsD_VL_Mann_Count, _CheckDB_EndsD_AUS_Count,
        _dbCheck_Einkommensteuer_Jahreserklaerung_exists, _dbCheck_EndsD_Dubletten}) {
    expectRefusal(0, check, k, jahr);
  }
  expectRefusal(0, _checkFieldExists, k, jahr, "0100001", "01", "00001");
  expectRefusal(0, _checkEndsDCount, k, jahr, "00001", "0100001");
  expectRefusal(0, _getEndsDKinderFelderNeuesVerfahrenCount, k, jahr, "00001");
  expectRefusal(false, _checkFeldkennungFromEndsForDESt1AU, k, jahr, "00001", "01");
  expectRefusal(false, _checkLfdNrVordruckFromEndsD, k, jahr, "ESt1A");
  expectRefusal(false, _checkZeilenindexFromEndsD4EstVl, k, jahr, "00001");
  expectRefusal(false, _checkZeilenindexFromEndsD4EstKsoKapSo, k, jahr, "0100001", "00001");
}

TEST_F(NullPointer, IsRefusedByTheExportsThatNeedNoReturn) {
  Finanzamtsdaten office{};
  expectRefusal(4, _Intern_GetDB_Finanzamtsdaten, "1070", &office);
  expectRefusal(0, _dbCheck_Veranlagungsjahr_Supported, jahr, "10");
  expectRefusal(nullptr, _db_crypt_PWD, "text", "key", 1);
  expectRefusal(
      0, [](auto... buffers) { return _GetKXDB_Version(nullptr, buffers...); }, buffer, buffer);
}

TEST_F(NullPointer, IsIgnoredByTheReleases) {
  const LogCapture log(log4cxx::Level::kError);
  _releaseMemory(nullptr);
  _releaseEingangsdatenStruct(nullptr);
  _releaseNutzdatenStruct(nullptr);
  _releaseTamoWrapperArray(nullptr);
  EXPECT_THAT(log.lines(), testing::IsEmpty());
}

}  // namespace
