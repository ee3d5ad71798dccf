/*
 * Turns each logging call into one entry and sends it to a single destination: the sink if one is
 * set, else the open log file, else standard error. A logger holds only its name; level, file and
 * sink are shared, so changing them affects every logger at once. The calls that log all end in
 * `Log4cxx::write`, which checks the level and swallows failures. `Logger::configure` runs while
 * the library loads and can be called again.
 */
#include "tamoutil/Logger.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "tamoutil/Environment.h"
#include "tamoutil/Text.h"

using log4cxx::Entry;
using log4cxx::Level;
using log4cxx::Log4cxx;

const std::string log4cxx::CONST_RETURN_CODE = "\tReturncode = ";

namespace {

struct State {
  // Map nodes never move, so the pointers that `getInstance` hands out stay valid as loggers are
  // added.
  std::map<std::string, Log4cxx, std::less<>> loggers;
  std::ofstream file;
  Logger::Sink sink;
};

// Built on first use, so a static initializer that logs finds it ready whatever the order of
// initialization.
State& state() {
  static State instance;
  return instance;
}

/// The level that `value` names in any case, the default for an empty one; none if it names none.
std::optional<Level> levelNamed(const std::string& value) {
  const std::string name = tamoutil::toupper(value);
  if (name == "DEBUG") return Level::kDebug;
  if (name == "WARN" || name.empty()) return Level::kWarn;
  if (name == "ERROR") return Level::kError;
  if (name == "OFF") return Level::kOff;
  return std::nullopt;
}

/// A warning of the logger about its own settings.
void warnOfSetting(const std::string& text) { Log4cxx("tamoutil.Logger").warn(text); }

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  // The size of the sample counts its NUL, so the 20 characters and the terminator fit exactly.
  char text[sizeof "2008-12-18T23:59:59Z"] = "";
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  return text;
}

/// Line ends in the text are spelled out, so that an entry is one line whatever a return holds.
std::string toLine(const Entry& entry) {
  using tamoutil::replacePattern;
  std::string line = timestamp();
  line.append(" ").append(entry.logger).append(" ").append(entry.kind).append(": ");
  return line + replacePattern(replacePattern(entry.text, "\r", "\\r"), "\n", "\\n") + "\n";
}

[[maybe_unused]] const bool kConfiguredAtLoad = (Logger::configure(), true);

}  // namespace

// Set by constant initialization, before any dynamic initializer runs. The level that `configure`
// stores at load is therefore not overwritten here, although this line comes after that call.
Level Logger::level_ = Level::kWarn;

Log4cxx* Logger::getInstance(std::string_view name) noexcept try {
  auto& loggers = state().loggers;
  auto found = loggers.find(name);
  if (found == loggers.end()) found = loggers.emplace(name, name).first;
  return &found->second;
} catch (const std::bad_alloc&) {
  return nullptr;
}

// An empty `sink` sends the entries to the file or standard error again.
void Logger::setSink(Sink sink) { state().sink = std::move(sink); }

void Logger::configure() {
  const char* levelValue = std::getenv("TAMO_LOG_LEVEL");
  const std::string levelName = levelValue ? levelValue : "";
  const std::optional<Level> level = levelNamed(levelName);
  // In force before the warnings below, so at level error or off a file that cannot be opened is
  // not reported.
  level_ = level.value_or(Level::kWarn);
  state().sink = nullptr;
  // Opening a stream that still has a file open fails, so a repeated call must close the old one
  // first.
  state().file.close();

  // The warnings go where the entries go, so the file comes first.
  const auto path = tamoutil::pathFromEnvironment("TAMO_LOG_FILE");
  if (!path.empty()) {
    // Opening may fail without setting `errno`; clearing it keeps an older error from being given
    // as the reason.
    errno = 0;
    state().file.open(path, std::ios::app);
    if (!state().file.is_open()) {
      const std::string reason =
          errno ? std::generic_category().message(errno) : std::string("reason unknown");
      warnOfSetting("TAMO_LOG_FILE cannot be opened: " + tamoutil::utf8(path) + " (" + reason +
                    "); logging to standard error");
    }
  }
  if (!level) {
    warnOfSetting("TAMO_LOG_LEVEL is unknown: " + levelName +
                  " (not debug, warn, error or off); logging at warn level");
  }
}

namespace log4cxx {

bool Log4cxx::isDebugEnabled() const noexcept { return Logger::isEnabled(Level::kDebug); }
bool Log4cxx::isWarnEnabled() const noexcept { return Logger::isEnabled(Level::kWarn); }
bool Log4cxx::isErrorEnabled() const noexcept { return Logger::isEnabled(Level::kError); }

void Log4cxx::debug(std::string_view text) const noexcept { write(Level::kDebug, "debug", text); }
void Log4cxx::warn(std::string_view text) const noexcept { write(Level::kWarn, "warn", text); }
void Log4cxx::error(std::string_view text) const noexcept { write(Level::kError, "error", text); }

void Log4cxx::beginMethod(std::string_view name) const noexcept {
  write(Level::kDebug, "beginMethod", name);
}

void Log4cxx::endMethod(std::string_view name) const noexcept {
  write(Level::kDebug, "endMethod", name);
}

void Log4cxx::beginConstruct(std::string_view name) const noexcept {
  write(Level::kDebug, "beginConstruct", name);
}

void Log4cxx::endConstruct(std::string_view name) const noexcept {
  write(Level::kDebug, "endConstruct", name);
}

void Log4cxx::beginDestruct(std::string_view name) const noexcept {
  write(Level::kDebug, "beginDestruct", name);
}

void Log4cxx::endDestruct(std::string_view name) const noexcept {
  write(Level::kDebug, "endDestruct", name);
}

// A null text counts as empty: ("read", 3, nullptr, 7) gives "read (3)  (7)". The texts are joined
// outside `write`, so running out of memory has to be caught here too.
void Log4cxx::tamoLog(const char* text1, short number1, const char* text2,
                      int number2) const noexcept try {
  if (!isDebugEnabled()) return;
  const auto step = [](const char* text, int number) {
    return std::string(text ? text : "") + " (" + std::to_string(number) + ")";
  };
  write(Level::kDebug, "tamoLog", step(text1, number1) + " " + step(text2, number2));
} catch (const std::bad_alloc&) {
  // The entry is lost; the work that it describes goes on.
}

// A sink may throw anything, and an exception leaving a `noexcept` function would end the process,
// hence the catch-all. The entry only views its texts, so a sink that keeps them must copy them.
void Log4cxx::write(Level level, std::string_view kind, std::string_view text) const noexcept try {
  if (!Logger::isEnabled(level)) return;
  const Entry entry{name_, kind, text};
  if (state().sink) {
    state().sink(entry);
  } else if (state().file.is_open()) {
    state().file << toLine(entry) << std::flush;
  } else {
    const std::string line = toLine(entry);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
} catch (...) {
  // The entry is lost; the work that it describes goes on.
}

}  // namespace log4cxx
