#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tamoutil/Logger.h"

/// Collects the log entries of its lifetime, from `level` up.
class LogCapture {
 public:
  explicit LogCapture(log4cxx::Level level = log4cxx::Level::kDebug);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  /// "<kind>: <text>" for each entry of the loggers whose name ends with `logger`.
  std::vector<std::string> lines(std::string_view logger = "") const;

 private:
  struct Line {
    std::string logger;
    std::string text;
  };
  std::vector<Line> lines_;
};
