#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

/// A fuzzer's bytes, read as a row of choices. Behind their end come zeros, and zero is always the
/// most ordinary choice, so that a short input gets deep into the library.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool isUsedUp() const { return bytes_.empty(); }

  std::uint8_t byte() {
    if (bytes_.empty()) return 0;
    const std::uint8_t first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
  }

  /// `limit` is at most 65536.
  std::size_t below(std::size_t limit) {
    const std::size_t low = byte();
    return (limit > 256 ? low + 256 * byte() : low) % limit;
  }

  bool seldom() { return byte() >= 0xF0; }

  /// Mostly one of the usual texts; else any bytes, or a long run of one.
  std::string text(std::initializer_list<std::string_view> usual) {
    const std::uint8_t choice = byte();
    if (choice < 0xC0) return std::string(usual.begin()[choice % usual.size()]);
    if (choice >= 0xF8) return run(4096);
    std::string any(choice % 16, '\0');
    std::ranges::generate(any, [&] { return static_cast<char>(byte()); });
    return any;
  }

  /// Now and then overwrites stretches of a record or text, across its fields and terminators.
  void damage(void* block, std::size_t size) {
    while (seldom()) {
      const std::size_t position = below(size);
      run(size).copy(static_cast<char*>(block) + position, size - position);
    }
  }

 private:
  std::string run(std::size_t limit) {
    const std::size_t length = below(limit);
    return std::string(length, static_cast<char>(byte()));
  }

  std::span<const std::uint8_t> bytes_;
};

}  // namespace fuzz
