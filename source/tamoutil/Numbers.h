#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tamoutil/Export.h"

// Numbers held as text are read in two ways, strictly or leniently. Both are 32-bit on every
// platform, and neither throws.
namespace tamoutil {

/// Strict: the whole text must be an optional sign and decimal digits, within range.
TAMOUTIL_API std::optional<std::int32_t> parseWhole(std::string_view text);

/// Strict, with 0 for a text that is not a number.
TAMOUTIL_API std::int32_t string2Long(std::string_view text);

/// Lenient, like `atoi`: white space, an optional sign, then digits up to the first other
/// character. No digit gives 0; a number out of range gives the nearest limit.
TAMOUTIL_API std::int32_t parseLeading(std::string_view text);

TAMOUTIL_API std::string int2String(int number);
TAMOUTIL_API std::string long2String(long number);

}  // namespace tamoutil
