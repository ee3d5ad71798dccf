#pragma once

#include <string>

#include "tamo/Export.h"

/// Ends the fixed-width texts and each line of the XML report, on every platform.
inline constexpr char WINDOWS_ENDL_CH_CONST[] = "\r\n";

/// Whether the whole text is a number of the type.
template <class Number>
bool isValid(const std::string& text);
template <>
TAMODATA_API bool isValid<int>(const std::string& text);

/// The number in decimal.
template <class Number>
std::string toString(const Number& value);
template <>
TAMODATA_API std::string toString<long>(const long& value);
