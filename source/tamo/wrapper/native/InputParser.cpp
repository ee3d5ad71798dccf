/*
 * Turns the two texts of a return into a header record and a list of data parts, or into nothing
 * if the format is broken. A text must have passed `holdsForbiddenCharacter` first, as the parsers
 * do not repeat that check; `parseVorsatz` comes next, because its result supplies the key and
 * year for `parseDatenteile`. Overrides are applied while reading, so the tax number is final
 * before the key is built from it. No state is kept between calls.
 */
#include "tamo/wrapper/native/InputParser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "tamo/est/data/EstConstants.h"
#include "tamo/frame/Concat.h"
#include "tamo/frame/HugePages.h"
#include "tamo/frame/Slots.h"
#include "tamo/wrapper/native/Conversions.h"
#include "tamo/wrapper/native/EdsColumns.h"
#include "tamo/wrapper/native/ExportFrame.h"
#include "tamoutil/Numbers.h"
#include "tamoutil/Text.h"

namespace tamo::input {
namespace {

using tamoutil::trim;

// Indexed by the unsigned value of a byte and filled at compile time. NUL stays allowed because it
// serves as padding; 0x15 is the only other control character below 0x20 that is let through.
constexpr auto kForbidden = [] {
  std::array<bool, 256> table{};
  for (int c = 0x01; c <= 0x1F; ++c) table[c] = c != 0x15;
  for (const int c : {0x7F, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xA4, 0xA6, 0xA8, 0xB4, 0xB8,
                      0xBC, 0xBD, 0xBE}) {
    table[c] = true;
  }
  return table;
}();

/// Stands in the place of the public key when the sender wants no answer.
constexpr std::string_view kNoAnswer =
    "keine r\xFC"
    "ck\xFC"
    "bermittlung";

// The length column has three digits, so 999 is the longest value it can state.
constexpr std::size_t kMaxWertLength = 999;

std::string field(std::string_view text, Column column) {
  return std::string(untilNul(column.in(text)));
}

bool overridesFaNr(const Overrides& overrides) {
  return overrides.faNr.size() == edsv::kFaNr.width && overrides.faNr != "0000";
}

std::optional<std::string> parseStNr(std::string_view edsV, const Overrides& overrides) {
  std::string stNr = trim(field(edsV, edsv::kStNr));
  if (edsv::kOrdNrArt.in(edsV) == " ") return stNr;

  // A tax number begins with the number of its office.
  if (overridesFaNr(overrides)) {
    if (stNr.size() < overrides.faNr.size()) return std::nullopt;
    // "9198011310010" with the office "1010" becomes "1010011310010". This comes before the filler
    // test, which therefore looks at the new beginning.
    stNr.replace(0, overrides.faNr.size(), overrides.faNr);
  }
  // Numbers that begin with 10 may have twelve digits and a filler.
  if (stNr.starts_with("10") && stNr.size() == edsv::kStNr.width && !isValid<int>({stNr.back()})) {
    // "101001131001X" has 13 characters and ends in no digit, so it becomes "101001131001"; with a
    // digit at the end all 13 stay.
    stNr.pop_back();
  }
  return stNr;
}

std::optional<std::string> parseTestmerker(std::string_view edsV, const Overrides& overrides) {
  // An override of the right width wins without being tested as a number. One that equals the
  // default counts as absent, and the text decides.
  if (overrides.testmerker.size() == edsv::kTestmerker.width &&
      overrides.testmerker != DEFAULT_TEST_MERKER) {
    return std::string(overrides.testmerker);
  }
  std::string testmerker = field(edsV, edsv::kTestmerker);
  if (testmerker == EMPTY_TEST_MERKER) return std::string(DEFAULT_TEST_MERKER);
  if (tamoutil::parseWhole(testmerker)) return testmerker;

  logStep(concat({"FEHLER: Testmerker Format ist nicht valide: ", testmerker}).c_str());
  logStep("FEHLER: Testmerker Format ist nicht valide");
  return std::nullopt;
}

/// The public key ends at the line end, which may come before its column does.
std::optional<std::string> parseOeffSchl(std::string_view edsV) {
  const std::string_view rest = edsV.substr(edsv::kOeffSchl.position);
  if (rest.starts_with(kNoAnswer)) return "";
  const std::size_t lineEnd = rest.find_first_of(WINDOWS_ENDL_CH_CONST);
  if (lineEnd == std::string_view::npos) return std::nullopt;
  return trim(untilNul(rest.substr(0, lineEnd)));
}

/// The length of a part's value; none if it is no number, is negative or reaches past the text.
std::optional<std::size_t> parseWertLength(std::string_view record, const EstNdsDatenteil& part) {
  // A part that was stored without a length comes back with only padding in its place.
  const auto length = part.Laenge.empty() ? 0 : tamoutil::parseWhole(part.Laenge);
  if (!length) {
    logStep(concat({"FEHLER: Integer Wert Laenge ist nicht valide: ", part.Laenge}).c_str());
    logStep(concat({"Feldkennung: |", part.Feldkennung, "|, wertLaenge-CharString: |", part.Laenge,
                    "|"})
                .c_str());
    return std::nullopt;
  }
  // The sign is tested before the sum is formed. A record of 40 characters has room for a value of
  // 13, as 27 + 13 = 40; a length of 14 is refused.
  if (*length < 0 || edsd::kWertPosition + *length > record.size()) return std::nullopt;
  return *length;
}

/// Exact for well-formed records. Hopping over them costs far less than growing a vector of parts.
std::size_t countRecords(std::string_view records) {
  std::size_t count = 0;
  // Each step moves on by at least 27 characters, so the loop ends even on broken lengths. Values
  // of 3 and 5 characters plus CR LF make 64 characters: the hops land on 30 and 62, where 62 + 27
  // exceeds 64, and the count is 2.
  for (std::size_t at = 0; at + edsd::kWertPosition <= records.size(); ++count) {
    const std::int32_t length = tamoutil::parseLeading(edsd::kLaenge.in(records.substr(at)));
    at += edsd::kWertPosition + std::max(length, 0);
  }
  return count;
}

}  // namespace

void logStep(const char* text, int returnCode) {
  kxUti_Dologme("WriteFields", 99, text, returnCode);
}

bool holdsForbiddenCharacter(std::string_view text) {
  text.remove_suffix(std::min<std::size_t>(text.size(), 2));
  // The parameter is unsigned because a signed char would turn bytes from 0x80 on into negative
  // indices.
  return std::ranges::any_of(text, [](unsigned char c) { return kForbidden[c]; });
}

std::optional<EstNdsVorsatz> parseVorsatz(std::string_view edsV, const Overrides& overrides) {
  // From here on `substr` in `parseOeffSchl` cannot throw, because its start lies within the text
  // or at its end.
  if (edsV.size() < edsv::kOeffSchl.position) return std::nullopt;
  const auto stNr = parseStNr(edsV, overrides);
  if (!stNr) return std::nullopt;
  const auto testmerker = parseTestmerker(edsV, overrides);
  const auto oeffSchl = parseOeffSchl(edsV);
  if (!testmerker || !oeffSchl) return std::nullopt;

  const SteuerSchluessel key(*stNr, field(edsV, edsv::kSteuerId1), field(edsV, edsv::kSteuerId2));
  EstNdsVorsatz vorsatz(key, field(edsV, edsv::kJahr));
  edsv::forEachPlainColumn(
      vorsatz, [&](Column column, std::string& member) { member = field(edsV, column); });
  // These assignments follow the loop so that no plain column overwrites them. The office changes
  // here even where a blank kept `parseStNr` from touching the number.
  if (overridesFaNr(overrides)) vorsatz.FaNr = overrides.faNr;
  vorsatz.Testmerker = *testmerker;
  vorsatz.ArtAdrRueck = trim(field(edsV, edsv::kArtAdrRueck));
  vorsatz.setAdrRueck(field(edsV, edsv::kAdrRueck));
  vorsatz.OeffSchl = *oeffSchl;
  return vorsatz;
}

std::optional<std::vector<EstNdsDatenteil>> parseDatenteile(std::string_view edsD,
                                                            const EstNdsVorsatz& vorsatz,
                                                            const Overrides& overrides) {
  if (edsD.size() < edsd::kHeadLength || overrides.wert0100004.size() > kMaxWertLength) {
    return std::nullopt;
  }
  std::string_view rest = edsD.substr(edsd::kHeadLength);
  std::vector<EstNdsDatenteil> parts;
  parts.reserve(countRecords(rest));
  preferHugePages(parts.data(), parts.capacity() * sizeof(EstNdsDatenteil));

  // Only a CR where a part would begin ends the list, so a CR right after the head gives an empty
  // list. A text that runs out without one fails the size test below and is rejected.
  while (!rest.starts_with('\r')) {
    if (rest.size() < edsd::kWertPosition) return std::nullopt;
    EstNdsDatenteil& part =
        parts.emplace_back(vorsatz.SteuerSchluessel, vorsatz.Jahr, field(rest, edsd::kFeldkennung),
                           field(rest, edsd::kZeilenIndex), field(rest, edsd::kLfdNrVordruck));
    kDllLog.debug([&] { return part.toString(); });
    part.PrivateKennNummer = field(rest, edsd::kPrivateKennNummer);
    part.Laenge = field(rest, edsd::kLaenge);
    const auto length = parseWertLength(rest, part);
    if (!length) return std::nullopt;

    const Column wert{edsd::kWertPosition, *length};
    if (!overrides.wert0100004.empty() && part.Feldkennung == "0100004") {
      part.Wert = overrides.wert0100004;
      part.Laenge = tamoutil::formatNumeric(std::to_string(part.Wert.size()), edsd::kLaenge.width);
    } else {
      part.Wert = field(rest, wert);
      // `getWert` would take a signed length for a wrong one, and deliver a placeholder.
      if (part.Laenge.starts_with('+')) part.Laenge.front() = '0';
    }
    // `wert` still has the length from the text, not that of the override. If the text says 005
    // and the override has 10 characters, `Laenge` states 10, but the next part begins 27 + 5 = 32
    // characters on.
    rest.remove_prefix(wert.end());
  }
  return parts;
}

}  // namespace tamo::input
