/*
 * Takes in reported errors and hands them out singly, as a list for one return, grouped into a
 * report, or as CSV. The codes lie in the table that getErrorCodeTabelle provides, which each
 * operation asks for anew. The table holds codes without texts; enrichErrorCode adds text and
 * formal flag to the copies on their way out. The report is built from the enriched, sorted list
 * and depends on both properties.
 */
#include "tamo/error/data/impl/ErrorDataServiceImpl.h"

#include <utility>

#include "tamo/error/data/impl/ErrorCodeTabelle.h"
#include "tamo/est/data/EstNdsDataService.h"
#include "tamo/frame/Concat.h"
#include "tamo/frame/Csv.h"
#include "tamo/frame/DataServiceFactory.h"
#include "tamo/frame/DatabaseCore.h"
#include "tamo/frame/Log.h"
#include "tamo/master/data/MasterDataService.h"
#include "tamo/master/data/impl/ErrorTextTabelle.h"
#include "tamoutil/Numbers.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.error.data.impl.ErrorDataServiceImpl");

constexpr std::string_view CVS_SEPARATOR = ";";

// Compares the texts themselves, so lines "1" and "01" get separate groups even if they sort
// alike. Return and year are left out because the codes of one report share them.
bool belongsTo(const ErrorCode& code, const ErrorMessageFeld& group) {
  return code.Feldkennung == group.Feldkennung && code.ZeilenIndex == group.ZeilenIndex &&
         code.LfdNrVordruck == group.LfdNrVordruck;
}

std::string privateKennNummer(const EstNdsDatenteilKey& key) {
  // The stored data part is only read, and its number is returned as a copy, so a finished report
  // does not change with the store.
  const EstNdsDatenteil* datenteil = getEstNdsDataService()->viewEstNdsDatenteilByKey(key);
  if (!datenteil) return PRIVATE_KENNNUMMER_NOT_EXISTING;
  if (datenteil->PrivateKennNummer.empty()) return PRIVATE_KENNNUMMER_NOT_SET;
  return datenteil->PrivateKennNummer;
}

/// The group that `first` opens, still without codes.
ErrorMessageFeld groupFor(const ErrorCode& first) {
  // The code must have been enriched before this, since FormalerFehler is false until then and the
  // label would stay empty.
  const std::string feldText =
      first.FormalerFehler ? getMasterDataService()->getFeldTextByFeldkennung(first.Feldkennung)
                           : "";
  const EstNdsDatenteilKey key(first.SteuerSchluessel, first.Jahr, first.Feldkennung,
                               first.ZeilenIndex, first.LfdNrVordruck);
  return {first.Feldkennung, first.ZeilenIndex, first.LfdNrVordruck, privateKennNummer(key),
          feldText};
}

}  // namespace

ErrorDataServiceImpl::ErrorDataServiceImpl() { kLog.construction("ErrorDataServiceImpl()"); }

ErrorDataServiceImpl::~ErrorDataServiceImpl() { kLog.destruction("ErrorDataServiceImpl()"); }

void ErrorDataServiceImpl::storeErrorCode(const SteuerSchluessel& steuerSchluessel,
                                          const std::string& jahr, const std::string& feldkennung,
                                          const std::string& zeilenIndex,
                                          const std::string& lfdNrVordruck, long code) {
  const auto scope = kLog.method("storeErrorCode");
  // Repeats are not looked for: reporting 9980 twice for one data part stores two codes, and the
  // report then shows both.
  getErrorCodeTabelle()->store(
      {steuerSchluessel, jahr, feldkennung, zeilenIndex, lfdNrVordruck, code});
}

bool ErrorDataServiceImpl::storeDistinctErrorCode(const SteuerSchluessel& steuerSchluessel,
                                                  const std::string& jahr,
                                                  const std::string& feldkennung,
                                                  const std::string& zeilenIndex,
                                                  const std::string& lfdNrVordruck, long code) {
  const auto scope = kLog.method("storeDistinctErrorCode");
  const EstNdsDatenteilKey key(steuerSchluessel, jahr, feldkennung, zeilenIndex, lfdNrVordruck);
  // Built before the check, so that the number looked up is the one that would be stored, already
  // cut to 32 bits.
  const ErrorCode error(steuerSchluessel, jahr, feldkennung, zeilenIndex, lfdNrVordruck, code);
  ErrorCodeTabelle* table = getErrorCodeTabelle();
  if (table->contains(key, error.Code)) return false;
  table->store(error);
  return true;
}

std::vector<ErrorCode> ErrorDataServiceImpl::getErrorCodesByVorsatz(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kLog.method("getErrorCodesByVorsatz");
  std::vector<ErrorCode> codes = getErrorCodeTabelle()->findByVorsatzKey({steuerSchluessel, jahr});
  // The codes are copies, so the texts end up in the result and not in the table, and each call
  // looks them up afresh.
  for (ErrorCode& code : codes) enrichErrorCode(code);
  return codes;
}

ErrorCode ErrorDataServiceImpl::getErrorCodeByDatenteil(const EstNdsDatenteilKey& key) {
  const auto scope = kLog.method("getErrorCodeByDatenteil");
  ErrorCode code = getErrorCodeTabelle()->findFirstByDatenteilKey(key);
  // A data part without errors yields a code with number 0, which goes through the lookup like any
  // other.
  enrichErrorCode(code);
  return code;
}

ErrorMessage ErrorDataServiceImpl::getErrorMessageByVorsatz(
    const SteuerSchluessel& steuerSchluessel, const std::string& jahr) {
  const auto scope = kLog.method("getErrorMessageByVorsatz");
  ErrorMessage message(steuerSchluessel, jahr);
  std::vector<ErrorMessageFeld>& groups = message.ErrorMessageFelder;
  const std::vector<ErrorCode> codes = getErrorCodesByVorsatz(steuerSchluessel, jahr);
  // There can be no more groups than codes, so the groups are not moved while the loop fills them.
  groups.reserve(codes.size());
  for (const ErrorCode& code : codes) {
    // Comparing with the last group is enough because the codes of one data part come one after
    // another. Codes 9980 and 9981 for one part, then 9980 for the next, give two groups with two
    // codes and one. In a list without that order, a part could get several groups. The test for
    // emptiness has to come first, as back needs an element.
    if (groups.empty() || !belongsTo(code, groups.back())) groups.push_back(groupFor(code));
    groups.back().ErrorMessageCodes.emplace_back(tamoutil::long2String(code.Code), code.Text,
                                                 code.FormalerFehler);
  }
  return message;
}

void ErrorDataServiceImpl::removeEstNds(const EstNdsVorsatzKey& key) {
  const auto scope = kLog.method("removeEstNds");
  // Only the errors of the return go; its data parts are not touched here.
  getErrorCodeTabelle()->removeByVorsatzKey(key);
}

void ErrorDataServiceImpl::removeAll() {
  const auto scope = kLog.method("removeAll");
  getErrorCodeTabelle()->removeAll();
}

std::string ErrorDataServiceImpl::dumpAllErrorsAsCSV() {
  const auto scope = kLog.method("dumpAllErrorsAsCSV");
  const std::string separator = tamo::concat({CVS_SEPARATOR, " "});
  std::string csv;
  // These codes come straight from the table, in order of arrival and not sorted as in the report.
  // They are not enriched, since the line contains neither text nor formal flag.
  for (const ErrorCode& code : getErrorCodeTabelle()->findAll()) {
    tamo::appendCsvLine(csv,
                        {code.SteuerSchluessel.toString(), code.Jahr, code.Feldkennung,
                         code.ZeilenIndex, code.LfdNrVordruck, tamoutil::long2String(code.Code)},
                        separator);
  }
  return csv;
}

void ErrorDataServiceImpl::enrichErrorCode(ErrorCode& code) {
  // The result is a local value, so its text can be moved out. Both fields are overwritten
  // whatever they held, so enriching a code again does no harm.
  ErrorText found = getErrorTextTabelle()->findByErrorCode(code.Code);
  code.Text = std::move(found.text);
  code.FormalerFehler = found.isFormalerFehler;
}
