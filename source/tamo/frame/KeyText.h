#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tamo {

/// The text of a key, its fields joined by "#", which can be hashed and compared without being
/// built. It only views the fields, which must outlive it.
class KeyText {
 public:
  template <class... Fields>
  explicit KeyText(const Fields&... fields)
      : fields_{std::string_view(fields)...}, count_(sizeof...(fields)) {}

  /// A key that begins with a tax case: "#N#<StNr>#Id1#<SteuerId1>#Id2#<SteuerId2>".
  template <class TaxCase, class... Fields>
  static KeyText of(const TaxCase& taxCase, const Fields&... fields) {
    return KeyText("", "N", taxCase.getSteuerNr(), "Id1", taxCase.getSteuerId1(), "Id2",
                   taxCase.getSteuerId2(), fields...);
  }

  /// h = 5 * h + c over the signed bytes before the first NUL. Callers rely on the values.
  std::uint32_t hash() const;

  std::string toString() const;

  /// As the texts would compare: by unsigned bytes, a prefix first.
  std::strong_ordering operator<=>(const KeyText& other) const;
  bool operator==(const KeyText& other) const { return (*this <=> other) == 0; }

 private:
  static constexpr std::size_t kMaxFields = 11;

  std::span<const std::string_view> fields() const { return {fields_.data(), count_}; }

  std::array<std::string_view, kMaxFields> fields_;
  std::size_t count_;
};

}  // namespace tamo
