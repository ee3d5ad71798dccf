#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "tamoutil/Text.h"

// A slot is a character array of a C record: as wide as its text, plus one terminator byte that is
// neither read nor written. An open slot has no terminator byte.
namespace tamo {

constexpr std::string_view untilNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

/// The text up to its NUL, and never more than `width`. Nothing behind either is examined.
constexpr std::string_view readField(const char* text, std::size_t width) {
  std::size_t length = 0;
  while (length < width && text[length] != '\0') ++length;
  return {text, length};
}

/// Fills the whole field: the text up to its NUL, cut to fit, then NUL bytes.
constexpr void writeField(std::span<char> field, std::string_view text) {
  const auto end = std::ranges::copy(untilNul(text.substr(0, field.size())), field.begin()).out;
  std::fill(end, field.end(), '\0');
}

/// The text and a NUL, into a buffer that has room for them.
constexpr void writeText(char* buffer, std::string_view text) {
  writeField({buffer, text.size() + 1}, text);
}

template <std::size_t N>
constexpr std::string_view readSlot(const char (&slot)[N]) {
  return readField(slot, N - 1);
}

/// The full width, NUL bytes included.
template <std::size_t N>
constexpr std::string_view readWholeSlot(const char (&slot)[N]) {
  return {slot, N - 1};
}

template <std::size_t N>
constexpr void writeSlot(char (&slot)[N], std::string_view text) {
  writeField({slot, N - 1}, text);
}

template <std::size_t N>
void writeBlankFilledSlot(char (&slot)[N], std::string_view text) {
  writeSlot(slot, tamoutil::formatLeft(text, N - 1));
}

template <std::size_t N>
constexpr std::string_view readOpenSlot(const char (&slot)[N]) {
  return readField(slot, N);
}

template <std::size_t N>
constexpr void writeOpenSlot(char (&slot)[N], std::string_view text) {
  writeField(slot, text);
}

// A single character is an open slot of width one.
constexpr std::string_view readOpenSlot(const char& slot) { return readField(&slot, 1); }
constexpr void writeOpenSlot(char& slot, std::string_view text) { writeField({&slot, 1}, text); }

}  // namespace tamo
