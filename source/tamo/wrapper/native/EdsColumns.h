#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The columns of the two fixed-width texts of a return, for every reader and writer. Positions that
// belong to no column hold blanks.
namespace tamo {

struct Column {
  std::size_t position;
  std::size_t width;

  constexpr std::size_t end() const { return position + width; }

  /// The column's characters as they stand, as far as the text reaches.
  constexpr std::string_view in(std::string_view text) const {
    return text.substr(std::min(position, text.size()), width);
  }
};

/// EDS-V, the header text.
namespace edsv {

inline constexpr Column kKind{0, 1};
inline constexpr Column kVersionsNr{1, 4};
inline constexpr Column kFaNr{5, 4};
inline constexpr Column kOrdNrArt{9, 1};
inline constexpr Column kStNr{10, 13};
inline constexpr Column kUnterfallArt{23, 2};
inline constexpr Column kJahr{25, 4};
inline constexpr Column kVorgang{29, 2};
inline constexpr Column kErstellDatum{68, 8};
inline constexpr Column kErstellZeit{76, 6};
inline constexpr Column kIdNr{82, 5};
inline constexpr Column kAbsName{87, 45};
inline constexpr Column kAbsStr{132, 30};
inline constexpr Column kAbsPlz{162, 5};
inline constexpr Column kAbsOrt{167, 29};
inline constexpr Column kCopyright{196, 50};
inline constexpr Column kProgrammVersionEX{246, 10};
inline constexpr Column kTestmerker{256, 9};
inline constexpr Column kArtAdrRueck{265, 10};
inline constexpr Column kAdrRueck{275, 290};
inline constexpr Column kSteuerId1{565, 11};
inline constexpr Column kSteuerId2{576, 11};
inline constexpr Column kOeffSchl{615, 2100};
inline constexpr Column kLineEnd{2715, 2};

inline constexpr std::size_t kLength = kLineEnd.end();

/// Calls `visit(column, member)` for the fields that every reader takes as they stand.
template <class Vorsatz, class Visit>
void forEachPlainColumn(Vorsatz& vorsatz, Visit visit) {
  visit(kVersionsNr, vorsatz.VersionsNr);
  visit(kFaNr, vorsatz.FaNr);
  visit(kOrdNrArt, vorsatz.OrdNrArt);
  visit(kUnterfallArt, vorsatz.UnterfallArt);
  visit(kJahr, vorsatz.Jahr);
  visit(kVorgang, vorsatz.Vorgang);
  visit(kErstellDatum, vorsatz.ErstellDatum);
  visit(kErstellZeit, vorsatz.ErstellZeit);
  visit(kIdNr, vorsatz.IdNr);
  visit(kAbsName, vorsatz.AbsName);
  visit(kAbsStr, vorsatz.AbsStr);
  visit(kAbsPlz, vorsatz.AbsPlz);
  visit(kAbsOrt, vorsatz.AbsOrt);
  visit(kCopyright, vorsatz.Copyright);
  visit(kProgrammVersionEX, vorsatz.ProgrammVersionEX);
}

}  // namespace edsv

/// EDS-D, the data text: a head that nobody reads, the data parts back to back, and CR LF.
namespace edsd {

// The head begins with the columns of the header text up to `kVorgang`.
inline constexpr Column kSteuerId1{55, 11};
inline constexpr Column kSteuerId2{66, 11};
inline constexpr std::size_t kHeadLength = 88;

// A data part, counted from its own beginning. Its value has as many characters as `kLaenge` says.
inline constexpr Column kFeldkennung{0, 7};
inline constexpr Column kZeilenIndex{7, 2};
inline constexpr Column kLfdNrVordruck{9, 5};
inline constexpr Column kPrivateKennNummer{14, 10};
inline constexpr Column kLaenge{24, 3};
inline constexpr std::size_t kWertPosition = kLaenge.end();

}  // namespace edsd

}  // namespace tamo
