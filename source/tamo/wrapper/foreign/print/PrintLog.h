#pragma once

#include "tamo/Export.h"
#include "tamo/frame/Log.h"

namespace tamo {

/// The log that the print queries and the block-usage exports of the foreign interface share.
inline constexpr Log kForeignPrintLog("tamodatadll_foreign.tamodatadll_prn_foreign");

}  // namespace tamo

/// The logger behind that log. May be null.
TAMODATA_API log4cxx::Log4cxx* getLoggerPrn();
