#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tamoutil/Export.h"

namespace log4cxx {

extern TAMOUTIL_API const std::string CONST_RETURN_CODE;

/// A level lets through its own entries and those of the levels after it.
enum class Level { kDebug, kWarn, kError, kOff };

struct Entry {
  std::string_view logger;
  std::string_view kind;  ///< The operation that wrote it: "debug", "beginMethod", "tamoLog", ...
  std::string_view text;
};

/// A named logger. Each operation writes one entry if its level is on, and never throws.
class TAMOUTIL_API Log4cxx {
 public:
  explicit Log4cxx(std::string_view name) : name_(name) {}

  bool isDebugEnabled() const noexcept;
  bool isWarnEnabled() const noexcept;
  bool isErrorEnabled() const noexcept;

  void debug(std::string_view text) const noexcept;
  void warn(std::string_view text) const noexcept;
  void error(std::string_view text) const noexcept;

  // The marks and the step lines are at debug level.
  void beginMethod(std::string_view name) const noexcept;
  void endMethod(std::string_view name) const noexcept;
  void beginConstruct(std::string_view name) const noexcept;
  void endConstruct(std::string_view name) const noexcept;
  void beginDestruct(std::string_view name) const noexcept;
  void endDestruct(std::string_view name) const noexcept;
  void tamoLog(const char* text1, short number1, const char* text2, int number2) const noexcept;

 private:
  void write(Level level, std::string_view kind, std::string_view text) const noexcept;

  std::string name_;
};

}  // namespace log4cxx

/// Hands out the loggers and holds the level and destination that they share.
///
/// Warnings and errors go to standard error. Debug entries hold taxpayers' data, so they stay off
/// unless asked for: `TAMO_LOG_LEVEL` is debug, warn, error or off, and `TAMO_LOG_FILE` names a
/// file to append to. Both are read when the library is loaded; an unknown level or a file that
/// cannot be opened gives one warning, which names the value and the reason, and the default holds.
class TAMOUTIL_API Logger {
 public:
  using Sink = std::function<void(const log4cxx::Entry&)>;

  Logger() = delete;

  /// The logger of that name, which lives as long as this library; null if memory is exhausted.
  static log4cxx::Log4cxx* getInstance(std::string_view name) noexcept;

  static bool isEnabled(log4cxx::Level level) noexcept { return level >= level_; }
  static void setLevel(log4cxx::Level level) noexcept { level_ = level; }

  /// Diverts the entries to `sink`.
  static void setSink(Sink sink);

  /// Takes level and destination from the environment again, and drops the sink.
  static void configure();

 private:
  static log4cxx::Level level_;
};
