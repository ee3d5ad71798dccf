#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tamo/est/data/EstConstants.h"
#include "tamo/est/data/RecordTexts.h"
#include "tamo/frame/Log.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/CHeap.h"
#include "tamo/wrapper/native/Conversions.h"
#include "tamo/wrapper/native/EdsColumns.h"
#include "tamo/wrapper/native/HandedOutTexts.h"
#include "tamoutil/Numbers.h"
#include "tamoutil/Text.h"

// A return as fixed-width texts: what `EstNdsConverter` and `EstNdsInfoConverter` have in common.
namespace tamo {

inline constexpr std::string_view kEdsLineEnd = WINDOWS_ENDL_CH_CONST;

/// A text in the making: its kind, blanks and the line end.
class EdsText {
 public:
  EdsText(char kind, std::size_t length) : text_(allocate<char>(length + 1)), length_(length) {
    char* const end = std::fill_n(text_.get(), length - kEdsLineEnd.size(), ' ');
    kEdsLineEnd.copy(end, kEdsLineEnd.size());
    *text_ = kind;
  }

  /// The column is counted from `start`, and must lie inside the text.
  void write(Column column, std::string_view value, std::size_t start = 0) {
    writeField({text_.get() + start + column.position, column.width}, value);
  }

  void writeBlankFilled(Column column, std::string_view value) {
    write(column, tamoutil::formatLeft(value, static_cast<int>(column.width)));
  }

  std::string_view view() const { return {text_.get(), length_}; }

  [[nodiscard]] char* release() { return text_.release(); }

 private:
  CPtr<char> text_;
  std::size_t length_;
};

/// Where a data part's value is written.
template <class Datenteil>
Column wertColumn(const Datenteil& datenteil) {
  const int laenge = std::max(tamoutil::parseLeading(datenteil.Laenge), 0);
  return {edsd::kWertPosition, static_cast<std::size_t>(laenge)};
}

/// The length of the data text, without its NUL. Throws `std::length_error` if the text's size
/// would not fit an `int`.
template <class Datenteil>
int edsDLength(const std::vector<Datenteil>& datenteile) {
  std::uint64_t length = edsd::kHeadLength + kEdsLineEnd.size();
  for (const Datenteil& datenteil : datenteile) length += wertColumn(datenteil).end();
  if (length >= std::numeric_limits<int>::max()) throw std::length_error("EDS-D text too long");
  return static_cast<int>(length);
}

template <class Vorsatz>
EdsText writeEdsV(const Vorsatz& vorsatz) {
  using namespace edsv;
  EdsText text('V', kLength);
  forEachPlainColumn(vorsatz, [&](Column column, auto& member) { text.write(column, member); });
  text.writeBlankFilled(kStNr, vorsatz.SteuerSchluessel.getSteuerNr());
  text.writeBlankFilled(kSteuerId1, vorsatz.SteuerSchluessel.getSteuerId1());
  text.writeBlankFilled(kSteuerId2, vorsatz.SteuerSchluessel.getSteuerId2());
  text.write(kTestmerker, orIfEmpty(vorsatz.Testmerker, EMPTY_TEST_MERKER));
  text.write(kArtAdrRueck, vorsatz.ArtAdrRueck);
  text.write(kAdrRueck, vorsatz.AdrRueck);
  // The one field that is followed by blanks instead of NUL bytes.
  text.write({kOeffSchl.position, std::min(vorsatz.OeffSchl.size(), kOeffSchl.width)},
             vorsatz.OeffSchl);
  return text;
}

template <class Return>
EdsText writeEdsD(const Return& nds) {
  using namespace edsd;
  EdsText text('D', edsDLength(nds.Datenteile));
  edsv::forEachPlainColumn(nds.Vorsatz, [&](Column column, auto& member) {
    if (column.end() <= edsv::kVorgang.end()) text.write(column, member);
  });
  text.writeBlankFilled(edsv::kStNr, nds.Vorsatz.SteuerSchluessel.getSteuerNr());
  text.writeBlankFilled(kSteuerId1, nds.Vorsatz.SteuerSchluessel.getSteuerId1());
  text.writeBlankFilled(kSteuerId2, nds.Vorsatz.SteuerSchluessel.getSteuerId2());

  std::size_t start = kHeadLength;
  for (const auto& datenteil : nds.Datenteile) {
    const Column wert = wertColumn(datenteil);
    text.write(kFeldkennung, feldkennungOf(datenteil), start);
    text.write(kZeilenIndex, datenteil.ZeilenIndex, start);
    text.write(kLfdNrVordruck, datenteil.LfdNrVordruck, start);
    text.write(kPrivateKennNummer, datenteil.PrivateKennNummer, start);
    text.write(kLaenge, datenteil.Laenge, start);
    text.write(wert, datenteil.getWert(), start);
    start += wert.end();
  }
  return text;
}

/// The caller owns the result.
template <class Return>
EingangsdatenStruct* writeEingangsdaten(const Return& nds) {
  CPtr<EingangsdatenStruct> eingangsdaten = allocate<EingangsdatenStruct>();
  EdsText edsV = writeEdsV(nds.Vorsatz);
  EdsText edsD = writeEdsD(nds);
  noteHandedOut(edsV.view(), edsD.view());
  *eingangsdaten = {edsV.release(), edsD.release()};
  return eingangsdaten.release();
}

// Both readers read a text that the library has handed out to its recorded length, since empty
// columns leave NUL bytes in it. Any other text ends at its first NUL. Where a caller's text is
// read short, the reader warns, so that a copy of a handed-out text is not read short in silence.

/// Names the reader in its warnings.
struct TextReader {
  const Log& log;
  std::string_view name;

  template <class... Parts>
  void warnOf(std::string_view text, const Parts&... parts) const {
    log.warn(name, ": the ", text, " text ", parts...);
  }
};

/// The header, with `Testmerker` empty for blanks and `AdrRueck` as it stands, untrimmed. The
/// columns that a short text lacks are empty. A handed-out text is never short.
template <class Vorsatz>
Vorsatz readEdsV(const char* edsV, const TextReader& reader) {
  using namespace edsv;
  using Key = decltype(Vorsatz::SteuerSchluessel);
  const std::string_view text = callersText(edsV, kLineEnd.position);
  if (text.size() < kLineEnd.position) {
    reader.warnOf("header", "ends at position ", text.size(), ", before position ",
                  kLineEnd.position);
  }
  const Key key(std::string(kStNr.in(text)), std::string(kSteuerId1.in(text)),
                std::string(kSteuerId2.in(text)));
  Vorsatz vorsatz(key, "");
  forEachPlainColumn(vorsatz, [&](Column column, auto& member) { member = column.in(text); });
  if (kTestmerker.in(text) != EMPTY_TEST_MERKER) vorsatz.Testmerker = kTestmerker.in(text);
  vorsatz.ArtAdrRueck = kArtAdrRueck.in(text);
  vorsatz.AdrRueck = kAdrRueck.in(text);
  vorsatz.OeffSchl = tamoutil::trim(untilNul(kOeffSchl.in(text)));
  return vorsatz;
}

/// Appends the data parts up to the CR or the end of the text, under the header's tax case and
/// year, and gives where they stop: at the CR, or where the first part begins that is not whole.
/// `finish(datenteil)` gets each with its columns as they stand, and says how long its value is. A
/// part that reaches past the end is dropped: so is one that a `Laenge`, which writer and reader
/// understand differently, has put out of step. A text that ends with a CR, alone or in CR LF, ends
/// its parts there, so the part that a `Laenge` one or two too long runs into that CR is dropped
/// too. A CR inside a value, with more parts after it, stays in the value.
template <class Return, class Finish>
std::size_t readEdsDParts(std::string_view text, Return& nds, Finish finish) {
  using namespace edsd;
  std::size_t end = text.size();
  if (text.ends_with(kEdsLineEnd)) {
    end -= kEdsLineEnd.size();
  } else if (text.ends_with('\r')) {
    end -= 1;
  }
  std::size_t next = kHeadLength;
  while (next < end && text[next] != '\r') {
    const std::string_view part = text.substr(next, end - next);
    if (part.size() < kWertPosition) break;
    auto& datenteil = nds.Datenteile.emplace_back(
        nds.Vorsatz.SteuerSchluessel, nds.Vorsatz.Jahr, std::string(kFeldkennung.in(part)),
        std::string(kZeilenIndex.in(part)), std::string(kLfdNrVordruck.in(part)));
    datenteil.PrivateKennNummer = kPrivateKennNummer.in(part);
    datenteil.Laenge = kLaenge.in(part);
    const std::size_t length = finish(datenteil);
    if (part.size() - kWertPosition < length) {
      nds.Datenteile.pop_back();
      break;
    }
    datenteil.Wert = part.substr(kWertPosition, length);
    next += kWertPosition + length;
  }
  return next;
}

/// The data parts as `readEdsDParts` reads them. Where a caller's parts do not end at a CR, one
/// warning says where they stopped: where the text ends, between parts or inside one; where no CR
/// stands at a place where a part would begin; or at a part that runs past a CR, which it names.
template <class Return, class Finish>
void readEdsD(const char* edsD, Return& nds, const TextReader& reader, Finish finish) {
  const std::string_view text = callersText(edsD);
  const std::size_t stop = readEdsDParts(text, nds, finish);
  if (stop < text.size() && text[stop] == '\r') return;
  if (handedOutLength(edsD) != std::string_view::npos) return;

  const std::size_t cr = text.find('\r', stop);
  if (stop >= text.size()) {
    reader.warnOf("data", "ends at position ", text.size(), ", before the CR after its parts");
  } else if (cr == std::string_view::npos) {
    reader.warnOf("data", "ends at position ", text.size(), ", inside the part at position ", stop);
  } else if (cr < stop + edsd::kWertPosition) {
    reader.warnOf("data", "has no CR at position ", stop, ", where a part would begin");
  } else {
    reader.warnOf("data", "has a part at position ", stop, " that runs past the CR at position ",
                  cr);
  }
}

}  // namespace tamo
