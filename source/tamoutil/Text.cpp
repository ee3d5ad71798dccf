/*
 * Builds each result as a string of its own, so none refers to the caller's text.
 */
#include "tamoutil/Text.h"

#include <algorithm>

namespace tamoutil {
namespace {

// A negative width counts as zero; cast unchanged, it would become a huge size.
std::size_t toSize(int width) { return static_cast<std::size_t>(std::max(width, 0)); }

}  // namespace

std::string trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string formatLeft(std::string_view text, int width, char fill) {
  std::string result(toSize(width), fill);
  text.copy(result.data(), result.size());
  return result;
}

std::string formatNumeric(std::string_view digits, int width) {
  std::string result(toSize(width), '0');
  // Copies from the last digit backwards: in width 3, "12345" gives "345" and "7" gives "007".
  std::copy_n(digits.rbegin(), std::min(digits.size(), result.size()), result.rbegin());
  return result;
}

std::string toupper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string replacePattern(std::string_view text, std::string_view pattern,
                           std::string_view replacement) {
  if (pattern.empty()) return std::string(text);
  std::string result;
  // The search goes on behind each match, so replacements are not searched again: "aaa" with "aa"
  // replaced by "b" gives "ba".
  for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + pattern.size());
  }
  return result.append(text);
}

}  // namespace tamoutil
