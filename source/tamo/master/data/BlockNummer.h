#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"

/// A block number taken apart into its levels, the paragraphs: one digit, then groups of three.
/// "1090050" is block 050 in block 090 in block 1. An eighth level is ignored.
class TAMODATA_API BlockNummer {
 public:
  static constexpr std::size_t kParagraphs = 7;

  explicit BlockNummer(const std::string& nummer);
  virtual ~BlockNummer() = default;

  /// Sets every paragraph to zero.
  void initParagraphs();

  /// Fills the paragraphs that `blockNummer` reaches. One that is not a number keeps its old
  /// number.
  void decompose();

  /// All paragraphs, as in "1.090.050.000.000.000.000".
  std::string toString() const;

  std::string blockNummer;
  std::array<std::int16_t, kParagraphs> paragraphNumbers{};
  std::array<std::string, kParagraphs> paragraphs;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const BlockNummer& nummer);
