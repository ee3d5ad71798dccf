/*
 * Converts between whole numbers and decimal text; `string2Long` builds on the strict
 * `parseWhole`, while `parseLeading` scans by hand and clamps.
 */
#include "tamoutil/Numbers.h"

#include <algorithm>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <limits>

namespace tamoutil {

std::optional<std::int32_t> parseWhole(std::string_view text) {
  std::int32_t number = 0;
  if (!boost::conversion::try_lexical_convert(text.data(), text.size(), number)) return {};
  return number;
}

std::int32_t string2Long(std::string_view text) { return parseWhole(text).value_or(0); }

std::int32_t parseLeading(std::string_view text) {
  // For a text of white space only, the search gives `npos`; `min` cuts that to the size, the most
  // that `remove_prefix` allows.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // One higher for negatives, so "-2147483648" is read exactly. Clamping at each digit keeps the
  // 64-bit product from overflowing, however long the text.
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    magnitude = std::min(magnitude * 10 + (c - '0'), limit);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string int2String(int number) { return std::to_string(number); }

std::string long2String(long number) { return std::to_string(number); }

}  // namespace tamoutil
