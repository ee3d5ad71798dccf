#pragma once

#include <cstddef>
#include <string_view>

// A slot is a character array of a C record: as wide as its text, plus one terminator byte.
namespace tamo {

/// The text up to its NUL, and never more than the width.
template <std::size_t N>
constexpr std::string_view readSlot(const char (&slot)[N]) {
  const std::string_view whole(slot, N - 1);
  return whole.substr(0, whole.find('\0'));
}

}  // namespace tamo
