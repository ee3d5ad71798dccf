#pragma once

#include <string>
#include <string_view>

#include "tamo/frame/Concat.h"
#include "tamoutil/Text.h"

// The texts that the record model shares with its `Info` twins, written over the member names.
namespace tamo {

inline std::string_view orIfEmpty(std::string_view text, std::string_view substitute) {
  return text.empty() ? substitute : text;
}

/// The field code of a data part: the one member that the twins spell differently.
template <class Datenteil>
const std::string& feldkennungOf(const Datenteil& datenteil) {
  if constexpr (requires { datenteil.Feldkennung; }) {
    return datenteil.Feldkennung;
  } else {
    return datenteil.FeldKennung;
  }
}

/// What `getWert` delivers for a value that does not have its declared length. A negative length
/// throws `std::length_error`.
inline std::string placeholderWert(int laenge) {
  return std::string(static_cast<std::size_t>(laenge), '\x01');
}

template <class Vorsatz>
std::string ndsOrganisationsTeil(const Vorsatz& v) {
  return concat({"0007", v.FaNr, v.OrdNrArt,
                 tamoutil::formatLeft(v.SteuerSchluessel.getSteuerNr(), 13), v.UnterfallArt, v.Jahr,
                 v.Vorgang, orIfEmpty(v.UebermittlungsDatum, "JJJJMMTT"),
                 orIfEmpty(v.UebermittlungsZeit, "hhmmss"), "SE"});
}

template <class Vorsatz>
std::string ndsVorsatz(const Vorsatz& v, std::string_view transferTicket) {
  using tamoutil::formatLeft;
  return concat({"V", ndsOrganisationsTeil(v), formatLeft("NDS-V", 21)}) +
         concat({v.ErstellDatum, v.ErstellZeit, v.IdNr, v.AbsName, v.AbsStr, v.AbsPlz, v.AbsOrt,
                 v.Copyright, v.Testmerker, formatLeft(v.Telenummer, 8), "07010"}) +
         formatLeft(v.SteuerSchluessel.getSteuerId1(), 11) +
         formatLeft(v.SteuerSchluessel.getSteuerId2(), 11) + formatLeft(transferTicket, 19) +
         formatLeft("", 9);
}

/// The key and the fields up to `OeffSchl` as "label=value, ...". `Vorgang` is not among them.
template <class Vorsatz>
std::string describeVorsatz(const Vorsatz& v) {
  return describe({{"SteuerSchluessel", v.SteuerSchluessel.toString()},
                   {"Jahr", v.Jahr},
                   {"VersionsNr", v.VersionsNr},
                   {"FaNr", v.FaNr},
                   {"OrdNrArt", v.OrdNrArt},
                   {"UnterfallArt", v.UnterfallArt},
                   {"UebermittlungsDatum", v.UebermittlungsDatum},
                   {"UebermittlungsZeit", v.UebermittlungsZeit},
                   {"ErstellDatum", v.ErstellDatum},
                   {"ErstellZeit", v.ErstellZeit},
                   {"IdNr", v.IdNr},
                   {"AbsName", v.AbsName},
                   {"AbsStr", v.AbsStr},
                   {"AbsPlz", v.AbsPlz},
                   {"AbsOrt", v.AbsOrt},
                   {"Copyright", v.Copyright},
                   {"Testmerker", v.Testmerker},
                   {"Telenummer", v.Telenummer},
                   {"ProgrammVersionKX", v.ProgrammVersionKX},
                   {"ProgrammVersionEX", v.ProgrammVersionEX},
                   {"ArtAdrRueck", v.ArtAdrRueck},
                   {"AdrRueck", v.AdrRueck},
                   {"OeffSchl", v.OeffSchl}});
}

template <class Datenteil>
std::string ndsDatenteil(const Datenteil& d) {
  using tamoutil::formatNumeric;
  const std::string format = concat({orIfEmpty(d.Format, " "), "    "});
  return concat({" ", feldkennungOf(d), d.ZeilenIndex, format, d.Laenge, d.getWert()}) +
         concat({formatNumeric(d.SachBereich, 3), formatNumeric(d.UnterSachBereich, 6),
                 formatNumeric(d.KennZahl, 3), format, formatNumeric(d.LaengeKz, 3), d.WertKz});
}

}  // namespace tamo
