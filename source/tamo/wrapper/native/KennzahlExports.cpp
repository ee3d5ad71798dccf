/*
 * Looks up the key figures of one field in one form copy and hands them to the caller as an array
 * of records.
 */
#include "tamo/wrapper/native/KennzahlExports.h"

#include "tamo/frame/DataServiceFactory.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/wrapper/native/ExportFrame.h"
#include "tamo/wrapper/native/KennzahlStructConverter.h"

int TAMODATA_CALL _getRecordsFromTableKennzahl(const char* jahr, const char* feldkennung,
                                               const char* lfdNrVordruck, TamoWrapperArray** out) {
  const tamo::ExportCall call(tamo::kDllAddLog, __func__);
  if (call.lacks(jahr, feldkennung, lfdNrVordruck, out)) {
    if (out) *out = nullptr;
    return 0;
  }
  auto kennzahlen =
      getMasterDataService()->getKennzahlByJahrLfdNrFeld(jahr, lfdNrVordruck, feldkennung);
  *out = KennzahlStructConverter::convKennzahlen2TamoWrapperArray(kennzahlen);
  // No match still yields an array to release, unlike a null argument, which leaves `*out` null.
  return !kennzahlen.empty();
}
