#pragma once

#include <string_view>

#include "tamo/Export.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/NullCheck.h"

// What the foreign exports share.
namespace tamo {

// The exports log in units, which cut across their source files.
inline constexpr Log kForeignLog("tamodatadll_foreign.tamodatadll_foreign");
inline constexpr Log kForeignAddLog("tamodatadll_foreign.tamodatadll_add_foreign");

/// Calls a native export between the begin and end marks of the foreign export `name`, under that
/// name. An export that forwards without marks names itself with a `CalledExport`.
template <class Twin, class... Arguments>
auto logged(std::string_view name, Twin* twin, const Arguments&... arguments) {
  const CalledExport called(name);
  const auto scope = kForeignLog.method(name);
  return twin(arguments...);
}

}  // namespace tamo

TAMODATA_API log4cxx::Log4cxx* getLogger();
TAMODATA_API log4cxx::Log4cxx* getLoggerAdd();
