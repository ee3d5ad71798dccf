#include "NativeFixture.h"
#include "tamo/admin/AdminDataService.h"

namespace {

template <class Record>
Record patterned() {
  Record record;
  std::memset(&record, '~', sizeof record);
  return record;
}

TEST(TaxOffice, OverwritesTheWholeRecord) {
  auto office = patterned<Finanzamtsdaten>();
  auto officeV2 = patterned<FinanzamtsdatenV2>();
  EXPECT_EQ(_Intern_GetDB_Finanzamtsdaten(" 01070", &office), 0);
  EXPECT_EQ(_Intern_GetDB_Finanzamtsdaten_V2("1070", &officeV2), 0);

  EXPECT_EQ(std::memchr(&office, '~', sizeof office), nullptr);
  EXPECT_EQ(std::memchr(&officeV2, '~', sizeof officeV2), nullptr);
  EXPECT_STREQ(office.BufaNr, "1070");
  EXPECT_STREQ(office.NamensErgaenzung,
               "Au\xDF"
               "enst. Sulzbach");
  EXPECT_EQ(std::memcmp(&office, &officeV2, offsetof(Finanzamtsdaten, BLZ2)), 0);
  EXPECT_STREQ(officeV2.HauptBufaNr, "1040");
  EXPECT_THAT(officeV2.AussenstelleHinweis, testing::EndsWith("Am Stadtgraben"));
}

TEST(TaxOffice, LeavesTheRecordAloneForAnUnknownNumber) {
  auto office = patterned<Finanzamtsdaten>();
  EXPECT_EQ(_Intern_GetDB_Finanzamtsdaten("none", &office), 4);
  EXPECT_EQ(office.BufaNr[0], '~');
}

TEST(SupportedYears, DependOnTheKindOfCase) {
  EXPECT_EQ(_dbCheck_Veranlagungsjahr_Supported("2007", "30"), 1);
  EXPECT_EQ(_dbCheck_Veranlagungsjahr_Supported("2008", "30"), 0);
}

TEST(Versions, FitTheirBuffers) {
  std::string file(16, '~');
  std::string product(18, '~');
  EXPECT_EQ(_GetKXDB_Version(nullptr, file.data(), product.data()), 0);
  EXPECT_EQ(file, std::string("2008, 12, 18, 0") + '\0');
  EXPECT_EQ(product, std::string("2008, 4, 8, 19604") + '\0');
}

TEST(Password, ComesBackFromTheLibrarysOwnResult) {
  const char* scrambled = _db_crypt_PWD("a password too long for a short string", "key", 1);
  EXPECT_EQ(scrambled, getAdminDataService()->cryptPassword(
                           "a password too long for a short string", "key", true));
  EXPECT_STREQ(_db_crypt_PWD(scrambled, "key", 2), "a password too long for a short string");
}

}  // namespace
