/*
 * Compares two returns and delivers readable lines, none if the compared fields agree.
 * `diffReturn` takes the header's lines first and then those of the data parts, through the static
 * `diff` of each record type. `diffVorsatz` and `diffDatenteil` do the field work with a
 * `Differences` collector, which keeps its lines in the order of the calls, so moving a call moves
 * its line in the result.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tamo/est/data/RecordTexts.h"
#include "tamo/frame/Concat.h"

// The comparisons that the record model shares with its `Info` twins, written over the member
// names.
namespace tamo {

/// Collects one line for each pair of texts that differ.
class Differences {
 public:
  /// "<name>1: a != <name>2: b"
  void compare(std::string_view name, std::string_view a, std::string_view b) {
    // Name "Jahr" with 2020 and 2021 gives "Jahr1: 2020 != Jahr2: 2021".
    if (a != b) lines_.push_back(concat({name, "1: ", a, " != ", name, "2: ", b}));
  }

  // Code 0100013 and name "Jahr" give "At Feldkennung - 0100013  ## Feld1-Jahr: 2020 !=
  // Feld2-Jahr: 2021".
  void compareAt(std::string_view feldkennung, std::string_view name, std::string_view a,
                 std::string_view b) {
    if (a == b) return;
    lines_.push_back(concat({"At Feldkennung - ", feldkennung, "  ## Feld1-", name, ": ", a,
                             " != Feld2-", name, ": ", b}));
  }

  template <class TaxCase>
  void compareTaxCases(const TaxCase& a, const TaxCase& b) {
    compare("StNr", a.getSteuerNr(), b.getSteuerNr());
    // The hyphen belongs to the name, since `compare` appends 1 and 2 to it: the labels become
    // "SteuerId1-1" and "SteuerId1-2".
    compare("SteuerId1-", a.getSteuerId1(), b.getSteuerId1());
    if (a.getSteuerId2() != b.getSteuerId2()) {
      // This label alone has a blank before its colon.
      lines_.push_back("SteuerId2-1 : " + a.getSteuerId2() +
                       " != SteuerId2-2: " + b.getSteuerId2());
    }
  }

  // The reference ends with the collector. `EstNdsVorsatz::diff` returns it by value and so copies
  // the lines before its local collector goes.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Returns the collector rather than the lines, so that a caller can add fields of its own type, as
// `EstNdsVorsatz::diff` does.
template <class Vorsatz>
Differences diffVorsatz(const Vorsatz& a, const Vorsatz& b) {
  Differences differences;
  differences.compare("AbsName", a.AbsName, b.AbsName);
  differences.compare("AbsOrt", a.AbsOrt, b.AbsOrt);
  differences.compare("AbsPlz", a.AbsPlz, b.AbsPlz);
  differences.compare("AbsStr", a.AbsStr, b.AbsStr);
  differences.compare("AdrRueck", a.AdrRueck, b.AdrRueck);
  differences.compare("ArtAdrRueck", a.ArtAdrRueck, b.ArtAdrRueck);
  differences.compare("Copyright", a.Copyright, b.Copyright);
  differences.compare("ErstellDatum", a.ErstellDatum, b.ErstellDatum);
  differences.compare("ErstellZeit", a.ErstellZeit, b.ErstellZeit);
  differences.compare("FaNr", a.FaNr, b.FaNr);
  differences.compare("IdNr", a.IdNr, b.IdNr);
  differences.compare("OeffSchl", a.OeffSchl, b.OeffSchl);
  differences.compare("OrdNrArt", a.OrdNrArt, b.OrdNrArt);
  differences.compare("ProgrammVersionEX", a.ProgrammVersionEX, b.ProgrammVersionEX);
  differences.compareTaxCases(a.SteuerSchluessel, b.SteuerSchluessel);
  differences.compare("UnterfallArt", a.UnterfallArt, b.UnterfallArt);
  differences.compare("VersionsNr", a.VersionsNr, b.VersionsNr);
  differences.compare("Vorgang", a.Vorgang, b.Vorgang);
  differences.compare("Jahr", a.Jahr, b.Jahr);
  return differences;
}

template <class Datenteil>
Differences diffDatenteil(const Datenteil& a, const Datenteil& b) {
  Differences differences;
  differences.compareTaxCases(a.SteuerSchluessel, b.SteuerSchluessel);
  // The lines name the code of `a`, even where `b` has another one; the "FeldKennung" line then
  // shows both. The tax case lines carry no code.
  const std::string& at = feldkennungOf(a);
  differences.compareAt(at, "Jahr", a.Jahr, b.Jahr);
  differences.compareAt(at, "FeldKennung", at, feldkennungOf(b));
  differences.compareAt(at, "Zeilenindex", a.ZeilenIndex, b.ZeilenIndex);
  differences.compareAt(at, "LfdNrVordruck", a.LfdNrVordruck, b.LfdNrVordruck);
  differences.compareAt(at, "PrivateKennNummer", a.PrivateKennNummer, b.PrivateKennNummer);
  // Compared as text, so 7 and 007 count as different lengths.
  differences.compareAt(at, "Laenge", a.Laenge, b.Laenge);
  // Compares what `getWert` delivers, so a value that does not have its declared length enters as
  // its placeholder, not as its text.
  differences.compareAt(at, "Wert", a.getWert(), b.getWert());
  return differences;
}

/// The lines of the headers, then those of the data parts paired by position. Lists of different
/// lengths are not compared; their field codes are listed instead.
template <class Return>
std::vector<std::string> diffReturn(const Return& a, const Return& b) {
  using Datenteil = typename decltype(a.Datenteile)::value_type;
  // `decltype` of a plain member access yields the declared type without the `const` of `a`, so
  // its static `diff` can be named.
  std::vector<std::string> lines = decltype(a.Vorsatz)::diff(a.Vorsatz, b.Vorsatz);
  // Position alone decides the pairs: the codes A, B against B, A give differences for both pairs,
  // although the lists hold the same codes.
  if (a.Datenteile.size() == b.Datenteile.size()) {
    for (std::size_t i = 0; i < a.Datenteile.size(); ++i) {
      for (std::string& line : Datenteil::diff(a.Datenteile[i], b.Datenteile[i])) {
        lines.push_back(std::move(line));
      }
    }
    return lines;
  }

  const auto codes = [&](const Return& of) {
    std::string list;
    std::string_view separator;
    for (const Datenteil& datenteil : of.Datenteile) {
      // `std::exchange` hands out the old separator, empty at first and ", " from then on: two
      // codes give "0100012, 0100013", and an empty list gives an empty text.
      list.append(std::exchange(separator, ", ")).append(feldkennungOf(datenteil));
    }
    return list;
  };
  lines.push_back(
      "Different datenteile count - datenteile1: " + std::to_string(a.Datenteile.size()) +
      ", - datenteile2: " + std::to_string(b.Datenteile.size()));
  lines.push_back("\tFelder datenteil1: " + codes(a));
  lines.push_back("\tFelder datenteil2: " + codes(b));
  return lines;
}

}  // namespace tamo
