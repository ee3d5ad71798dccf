#pragma once

#include <string>
#include <string_view>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/NullCheck.h"
#include "tamo/frame/SteuerFallSchluessel.h"

// What the exports share.
namespace tamo {

// The exports log in units, which cut across their source files.
inline constexpr Log kDllLog("tamodata.tamo.wrapper.native.TamoDataDll");
inline constexpr Log kDllAddLog("tamodata.tamo.wrapper.native.TamoDataDll_add");
inline constexpr Log kDllPrnLog("tamodata.tamo.wrapper.native.TamoDataDll_prn");

/// The result of an export that finds nothing to fill the caller's record with.
inline constexpr short kNotFound = 4;

/// One call of an export: marks its begin and end in the log, names the export for the lines
/// written inside it, and checks its pointers.
///
///     const tamo::ExportCall call(tamo::kDllLog, __func__);
///     if (call.lacks(key, jahr)) return 0;
class ExportCall {
 public:
  /// `log` and `name` must outlive the call. `details` follow the name in the begin mark.
  template <class... Parts>
  ExportCall(const Log& log, std::string_view name, const Parts&... details)
      : log_(log), name_(name), called_(name), scope_(log.method(name, details...)) {}

  /// Whether one of the pointers is null, which is logged as an error of the called export.
  template <class... Pointees>
  [[nodiscard]] bool lacks(const Pointees*... pointers) const {
    return tamo::lacks(log_, name_, pointers...);
  }

  /// For a way out that writes no end mark, or one of its own.
  void dismiss() { scope_.dismiss(); }

 private:
  const Log& log_;
  std::string_view name_;
  CalledExport called_;
  Log::Scope scope_;
};

/// The key of the return that a caller names.
inline EstNdsVorsatzKey vorsatzKey(const SteuerFallSchluessel* key, const char* jahr) {
  return EstNdsVorsatzKey(SteuerSchluessel(key), jahr);
}

}  // namespace tamo

TAMODATA_API log4cxx::Log4cxx* getTamoDataDllLogger();
TAMODATA_API log4cxx::Log4cxx* getTamoDataDllAddLogger();
TAMODATA_API log4cxx::Log4cxx* getTamoDataDllPrnLogger();

/// Writes a step line of the text input, at debug level.
TAMODATA_API void kxUti_Dologme(const char* method, short action, const char* text, int returnCode);

/// The text up to its NUL, and at most `max` characters of it.
TAMODATA_API std::string createStlString(const char* text, unsigned long max);
