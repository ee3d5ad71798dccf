#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tamo/Export.h"

extern TAMODATA_API const std::string CSV_SEPARATOR;

namespace tamo {

/// Appends one line: every value in double quotes, with its own double quotes doubled.
inline void appendCsvLine(std::string& csv, std::initializer_list<std::string_view> values,
                          std::string_view separator = CSV_SEPARATOR) {
  std::string_view before;
  for (const std::string_view value : values) {
    csv.append(before).push_back('"');
    for (const char c : value) csv.append(c == '"' ? 2 : 1, c);
    csv.push_back('"');
    before = separator;
  }
  csv.push_back('\n');
}

}  // namespace tamo
