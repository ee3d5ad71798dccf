#include "tamo/wrapper/native/ErrorExports.h"

#include <cstring>
#include <string>
#include <string_view>

#include "tamo/error/data/ErrorDataService.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/ErrorReports.h"
#include "tamo/wrapper/native/ExportFrame.h"

using tamo::ExportCall;
using tamo::kDllAddLog;
using tamo::kDllLog;

namespace {

// The results of the two reports.
constexpr int kNoErrors = 0;
constexpr int kErrors = 1;
constexpr int kNoRoom = 2;

ErrorMessage errorsOf(const EstNdsVorsatz& vorsatz) {
  return getErrorDataService()->getErrorMessageByVorsatz(vorsatz.SteuerSchluessel, vorsatz.Jahr);
}

int handOutReport(const std::string& report, int result, char** out) {
  *out = tamo::tryAllocateText(report).release();
  if (*out) return result;
  kDllAddLog.error("Could not allocate memory of size: ", report.size() + 1,
                   " - reported at line: ", __LINE__, " - in file: ", __FILE__);
  return result == kNoErrors ? kNoRoom : result;
}

}  // namespace

short TAMODATA_CALL _FillDB_Errorcode(const SteuerFallSchluessel* key, const char* jahr,
                                      const char* feldkennung, const char* zeilenIndex,
                                      const char* lfdNrVordruck, long code) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck)) return 0;
  getErrorDataService()->storeErrorCode(SteuerSchluessel(key), jahr, feldkennung, zeilenIndex,
                                        lfdNrVordruck, code);
  return 0;
}

short TAMODATA_CALL _FillDistinctErrorcodeDB(const SteuerFallSchluessel* key, const char* jahr,
                                             const char* feldkennung, const char* zeilenIndex,
                                             const char* lfdNrVordruck, long code) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(key, jahr, feldkennung, zeilenIndex, lfdNrVordruck)) return 0;
  const bool isNew = getErrorDataService()->storeDistinctErrorCode(
      SteuerSchluessel(key), jahr, feldkennung, zeilenIndex, lfdNrVordruck, code);
  return isNew ? 2 : 0;
}

void TAMODATA_CALL _ResetErrorDB() {
  const ExportCall call(kDllAddLog, __func__);
  getErrorDataService()->removeAll();
}

int TAMODATA_CALL _getErrorsAsXML(char** out) {
  const ExportCall call(kDllAddLog, __func__);
  if (call.lacks(out)) return kNoRoom;
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getOneEstNdsVorsatz();
  if (vorsatz.isNull) return handOutReport(tamo::xmlReportWithoutHeader(), kErrors, out);

  const ErrorMessage errors = errorsOf(vorsatz);
  if (errors.ErrorMessageFelder.empty()) {
    return handOutReport(tamo::xmlReportWithoutErrors(vorsatz), kNoErrors, out);
  }
  return handOutReport(tamo::xmlReportOfErrors(errors), kErrors, out);
}

int TAMODATA_CALL _dbReadErrors(char* buffer) {
  const ExportCall call(kDllLog, __func__);
  if (call.lacks(buffer)) return kNoRoom;
  const EstNdsVorsatz vorsatz = getEstNdsDataService()->getOneEstNdsVorsatz();
  if (vorsatz.isNull) return kNoErrors;

  const ErrorMessage errors = errorsOf(vorsatz);
  const bool hasErrors = !errors.ErrorMessageFelder.empty();
  const std::string line =
      hasErrors ? tamo::lineOfErrors(errors) : tamo::lineWithoutErrors(vorsatz);
  const std::size_t room = std::strlen(buffer);
  if (line.size() <= room) {
    tamo::writeText(buffer, line);
    return hasErrors ? kErrors : kNoErrors;
  }
  if (hasErrors) {
    tamo::writeText(buffer, tamo::shortenLine(line, room));
  } else {
    kDllLog.warn("[_dbReadErrors] errorbuffer zu klein");
  }
  return kNoRoom;
}
