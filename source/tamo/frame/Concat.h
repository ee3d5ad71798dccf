#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamo {

/// The pieces one after the other. Unlike a stream it knows no locale and hides no failure.
inline std::string concat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

struct Labelled {
  std::string_view label;
  std::string_view value;
};

/// "label=value, label=value, ...", the body of a debug text.
inline std::string describe(std::initializer_list<Labelled> fields) {
  std::string text;
  for (const Labelled& field : fields) {
    text.append(text.empty() ? "" : ", ").append(field.label).append("=").append(field.value);
  }
  return text;
}

}  // namespace tamo
