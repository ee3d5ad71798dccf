#include "tamo/frame/KeyText.h"

namespace tamo {
namespace {

constexpr char kSeparator = '#';

/// Reads the joined text byte by byte.
class Reader {
 public:
  static constexpr int kEnd = -1;

  explicit Reader(std::span<const std::string_view> fields) : fields_(fields) {}

  int next() {
    if (fields_.empty()) return kEnd;
    if (position_ < fields_.front().size()) {
      return static_cast<unsigned char>(fields_.front()[position_++]);
    }
    fields_ = fields_.subspan(1);
    position_ = 0;
    return fields_.empty() ? kEnd : kSeparator;
  }

 private:
  std::span<const std::string_view> fields_;
  std::size_t position_ = 0;
};

}  // namespace

std::uint32_t KeyText::hash() const {
  std::uint32_t hash = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    if (i > 0) hash = 5 * hash + kSeparator;
    for (const char c : fields_[i]) {
      if (c == '\0') return hash;
      hash = 5 * hash + static_cast<std::uint32_t>(static_cast<std::int8_t>(c));
    }
  }
  return hash;
}

std::string KeyText::toString() const {
  std::string text;
  for (const std::string_view field : fields()) text.append(field).push_back(kSeparator);
  if (!text.empty()) text.pop_back();
  return text;
}

std::strong_ordering KeyText::operator<=>(const KeyText& other) const {
  Reader left(fields());
  Reader right(other.fields());
  for (;;) {
    const int a = left.next();
    const int b = right.next();
    if (a != b || a == Reader::kEnd) return a <=> b;
  }
}

}  // namespace tamo
