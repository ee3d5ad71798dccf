#pragma once

#include <string>
#include <string_view>

#include "tamoutil/Export.h"

// Texts are single bytes. Nothing here depends on the locale.
namespace tamoutil {

/// Blank, tab, carriage return and line feed.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The text without the given characters at its ends.
TAMOUTIL_API std::string trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// Exactly `width` characters: the text filled on the right, or its beginning.
TAMOUTIL_API std::string formatLeft(std::string_view text, int width, char fill = ' ');

/// Exactly `width` characters: the digits filled with zeros on the left, or their end.
TAMOUTIL_API std::string formatNumeric(std::string_view digits, int width);

/// The text with the letters a to z in upper case.
TAMOUTIL_API std::string toupper(std::string_view text);

/// The text with every occurrence of `pattern` replaced. An empty pattern occurs nowhere.
TAMOUTIL_API std::string replacePattern(std::string_view text, std::string_view pattern,
                                        std::string_view replacement);

}  // namespace tamoutil
