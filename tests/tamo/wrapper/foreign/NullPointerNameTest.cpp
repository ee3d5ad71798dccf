#include <functional>
#include <list>
#include <string>

#include "support/LogCapture.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"
#include "tamo/wrapper/native/tamodata.h"

namespace {

using NullPointerName = ForeignCaller;

struct Call {
  const char* name;
  std::function<void()> call;
};

// The name comes from the export that is called, so the two cannot drift apart.
// clang-format off
#define CALL(exported, ...) Call{#exported, [&] { (void)exported(__VA_ARGS__); }}
// clang-format on

TEST_F(NullPointerName, IsTheNameOfTheExportThatTheCallerCalled) {
  store({{"0100001"}});
  const TaxReturn tax;
  const std::string edsD = tax.edsD();
  const SteuerFallSchluessel* none = nullptr;
  std::string text;
  std::list<EstNdsVorsatzInfo*> headers;
  std::list<EstNdsDatenteilInfo*> parts;
  std::list<DruckEndsVEndsDFeldFormularKennzahlInfo*> zeilen;
  DB_EndsV endsV{};

  const Call calls[] = {
      // The presence exports share their questions, in both sets.
      CALL(_CheckDB_EndsD_ESt1A_Exists, none, "2008"),
      CALL(_CheckDB_EndsD_N_Mann_Exists, none, "2008"),
      CALL(_CheckDB_EndsD_L_Count, none, "2008"),
      CALL(_CheckDB_EndsD_VL_Frau_Count, none, "2008"),
      CALL(_CheckDB_EndsD_AUS_EM_Count, none, "2008"),
      CALL(CheckDB_EndsD_N_Mann_Exists, none, "2008"),
      CALL(CheckDB_EndsD_KAP_Exists, none, "2008"),
      CALL(CheckDB_EndsD_VL_Mann_Count, none, "2008"),
      CALL(CheckDB_EndsD_AUS_Count, none, "2008"),
      // The checks.
      CALL(_dbCheck_FEIN_exists, none, "2008"),
      CALL(_checkFieldExists, none, "2008", "0100001", "01", "00001"),
      CALL(dbCheck_EndsD_Dubletten, none, "2008"),
      CALL(checkFieldExists, none, "2008", "0100001", "01", "00001"),
      // Handing in, and reading back.
      CALL(_WriteFields, nullptr, edsD.c_str(), "", "", ""),
      CALL(_WriteAllFields, nullptr),
      CALL(_ReadAllFields, none, "2008", nullptr),
      CALL(dbWriteFields, nullptr, edsD.c_str()),
      CALL(dbWriteAllFields, nullptr),
      CALL(dbReadAllFields, none, "2008", nullptr),
      CALL(GetDB_EndsV, &endsV, none, "2008"),
      CALL(getWertFromTableEndsDField, none, "2008", "0100001", "01", "00001", text),
      CALL(getEndsVBySteuerSchluesselAndJahr, none, "2008", &headers),
      CALL(getRecordsFromTableEndsD, none, "2008", &parts),
      // Errors and changes.
      CALL(_getErrorsAsXML, nullptr),
      CALL(_FillDB_Errorcode, none, "2008", "0100001", "01", "00001", 3),
      CALL(FillErrorcodeDB, none, "2008", "0100001", "01", "00001", 3),
      CALL(FillDistinctErrorcodeDB, none, "2008", "0100001", "01", "00001", 3),
      CALL(dbReadErrors, nullptr),
      CALL(_createOrdnungsbegriff, none, "2008", none),
      CALL(VorgangBeiHessenInVorgang04Aendern, none),
      CALL(createOrdnungsbegriff, none, "2008", &key),
      // The catalogue and the print data.
      CALL(_Intern_GetDB_Finanzamtsdaten_V2, "1070", nullptr),
      CALL(_getRecordsFromTableKennzahl, "2008", "0100001", "00001", nullptr),
      CALL(_getVeranlagungsart, none, "2008"),
      CALL(Intern_GetDB_Finanzamtsdaten, nullptr, nullptr),
      CALL(dbCheck_Veranlagungsjahr_Supported, nullptr, "10"),
      CALL(db_crypt_PWD, nullptr, "key", true),
      CALL(getVeranlagungsart, none, "2008"),
      CALL(getDruckRecordsAllFromTableEndsVEndsDFeldFormularKennzahl, none, "2008", "ESt1A",
           "00001", &zeilen),
  };
  for (const Call& c : calls) {
    const LogCapture log(log4cxx::Level::kError);
    c.call();
    EXPECT_THAT(log.lines(), testing::ElementsAre(std::string("error: ") + c.name +
                                                  ": a required pointer is null"))
        << c.name;
  }
}

}  // namespace
