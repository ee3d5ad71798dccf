/*
 * Finds the stored message of an error number by binary search and puts real quotes and line
 * breaks where the stored text has placeholders.
 */
#include "tamo/master/data/impl/ErrorTextTabelle.h"

#include <string>
#include <string_view>

#include "tamo/frame/Log.h"
#include "tamo/master/data/catalogue/ErrorTextData.h"
#include "tamo/master/data/impl/Lookup.h"
#include "tamoutil/Text.h"

namespace {

constexpr tamo::Log kLog("tamodata.tamo.master.data.impl.ErrorTextTabelle");

// Spelled with a final e, unlike the HTML entity `&quot;`, so a general HTML decoder could not
// take over this replacement.
constexpr std::string_view QUOTE_STRING = "&quote;";
constexpr std::string_view CARRIAGE_RETURN_STRING = "<br>";

}  // namespace

ErrorTextTabelle::ErrorTextTabelle() { kLog.construction("ErrorTextTabelle()"); }

ErrorTextTabelle::~ErrorTextTabelle() { kLog.destruction("ErrorTextTabelle()"); }

ErrorText ErrorTextTabelle::findByErrorCode(long errorCode) {
  const auto scope = kLog.method("findByErrorCode");
  const t_error_text* record = tamo::findSorted(tamo::entries(*ErrorTextData::getContainer()),
                                                &t_error_text::code, errorCode);
  if (!record) return {errorCode, UNDEFINED_ERROR_CODE, false};

  const std::string quoted = tamoutil::replacePattern(record->text, QUOTE_STRING, "\"");
  // For example, `&quote;A<br>B` becomes a quote, A, a line break and B. The flag is set by a
  // stored 1 and no other value.
  return {errorCode, tamoutil::replacePattern(quoted, CARRIAGE_RETURN_STRING, "\n"),
          record->isFormalerFehler == 1};
}
