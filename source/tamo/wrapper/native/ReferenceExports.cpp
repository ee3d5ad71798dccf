#include "tamo/wrapper/native/ReferenceExports.h"

#include <string>
#include <type_traits>

#include "tamo/admin/AdminDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/Slots.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/wrapper/native/ExportFrame.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;
using tamo::writeSlot;

namespace {

template <class Record>
void writeOffice(Record& record, const Finanzamt& office) {
  writeSlot(record.BufaNr, office.BufaNr);
  writeSlot(record.Name, office.Name);
  writeSlot(record.NamensErgaenzung, office.NamensErgaenzung);
  writeSlot(record.Strasse, office.Strasse);
  writeSlot(record.PLZ, office.PLZ);
  writeSlot(record.Ort, office.Ort);
  writeSlot(record.Telefon, office.Telefon);
  writeSlot(record.Telefax, office.Telefax);
  writeSlot(record.PLZGrosskunde, office.PLZGrosskunde);
  writeSlot(record.PLZPostfach, office.PLZPostfach);
  writeSlot(record.Postfach, office.Postfach);
  writeSlot(record.BLZ1, office.BLZ1);
  writeSlot(record.Konto1, office.Konto1);
  writeSlot(record.Bank1, office.Bank1);
  writeSlot(record.BLZ2, office.BLZ2);
  writeSlot(record.Konto2, office.Konto2);
  writeSlot(record.Bank2, office.Bank2);
  writeSlot(record.Oeffnungszeiten, office.Oeffnungszeiten);
  writeSlot(record.EMail, office.EMail);
  writeSlot(record.Internet, office.Internet);
  if constexpr (std::is_same_v<Record, FinanzamtsdatenV2>) {
    writeSlot(record.IBAN1, office.IBAN1);
    writeSlot(record.BIC1, office.BIC1);
    writeSlot(record.KontoBufaNr1, office.KontoBufaNr1);
    writeSlot(record.IBAN2, office.IBAN2);
    writeSlot(record.BIC2, office.BIC2);
    writeSlot(record.KontoBufaNr2, office.KontoBufaNr2);
    writeSlot(record.Hinweis, office.Hinweis);
    writeSlot(record.HauptBufaNr, office.HauptBufaNr);
    writeSlot(record.AussenstelleHinweis, office.AussenstelleHinweis);
  }
}

template <class Record>
short getOffice(std::string_view name, const char* bufaNr, Record* out) {
  const ExportCall call(kDllLog, name);
  if (call.lacks(bufaNr, out)) return tamo::kNotFound;
  const Finanzamt office = getMasterDataService()->getFinanzamtByBufaNr(bufaNr);
  if (office.isNull) return tamo::kNotFound;
  *out = {};
  writeOffice(*out, office);
  return 0;
}

}  // namespace

short TAMODATA_CALL _Intern_GetDB_Finanzamtsdaten(const char* bufaNr, Finanzamtsdaten* out) {
  return getOffice(__func__, bufaNr, out);
}

short TAMODATA_CALL _Intern_GetDB_Finanzamtsdaten_V2(const char* bufaNr, FinanzamtsdatenV2* out) {
  return getOffice(__func__, bufaNr, out);
}

short TAMODATA_CALL _dbCheck_Veranlagungsjahr_Supported(const char* jahr,
                                                        const char* unterfallArt) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(jahr, unterfallArt)) return 0;
  return getMasterDataService()->checkVeranlagungsJahrSupported(jahr, unterfallArt);
}

short TAMODATA_CALL _GetKXDB_Version(const void*, char* fileVersion, char* productVersion) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(fileVersion, productVersion)) return 0;
  tamo::writeText(productVersion, getAdminDataService()->getProductVersion());
  tamo::writeText(fileVersion, getAdminDataService()->getFileVersion());
  return 0;
}

char* TAMODATA_CALL _db_crypt_PWD(const char* text, const char* key, short mode) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(text, key)) return nullptr;
  static std::string result;
  result = getAdminDataService()->cryptPassword(text, key, mode == 1);
  return result.data();
}

int TAMODATA_CALL _Intern_DorvexDaoCheck(int, int) {
  kDllLog.debug("Called: _Intern_DorvexDaoCheck");
  return 0;
}
