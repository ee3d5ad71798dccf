/*
 * Implements the value object for one key figure: construction from texts, comparison and
 * printing. Both full constructors end in the one that takes a `bool`, and all comparisons end in
 * one tuple of the fields, with the null state added only by the operators.
 */
#include "tamo/wrapper/foreign/KennzahlInfo.h"

#include <ostream>
#include <tuple>

#include "tamoutil/Numbers.h"

const std::string JA_KZ = "J";
const std::string NEIN_KZ = "N";

namespace {

// Ties references, so nothing is copied and the result must not outlive `k`. `isNull` is left out
// on purpose of the callers, which add it where it counts. A new field has to be added here too,
// or two objects that differ only in it compare equal.
auto fieldsOf(const KennzahlInfo& k) {
  return std::tie(k.Jahr, k.Feldkennung, k.LfdNrVordruck, k.Sachbereich, k.UnterSachbereich,
                  k.Kennzahl, k.Format, k.fuehrende0, k.sonderDruck, k.maxLaenge, k.eingefKZ, k.MZI,
                  k.zeilenindex, k.vordruckEnum);
}

}  // namespace

KennzahlInfo::KennzahlInfo(const std::string& jahr, const std::string& feldkennung,
                           const std::string& lfdNrVordruck, const std::string& sachbereich,
                           const std::string& unterSachbereich, const std::string& kennzahl,
                           const std::string& format, bool fuehrende0,
                           const std::string& sonderDruck, const std::string& maxLaenge,
                           const std::string& eingefKZ, const std::string& mzi, char zeilenindex,
                           char vordruckEnum)
    : Jahr(jahr),
      Feldkennung(feldkennung),
      LfdNrVordruck(lfdNrVordruck),
      Sachbereich(sachbereich),
      UnterSachbereich(unterSachbereich),
      Kennzahl(kennzahl),
      Format(format),
      fuehrende0(fuehrende0),
      sonderDruck(sonderDruck),
      maxLaenge(maxLaenge),
      eingefKZ(eingefKZ),
      MZI(mzi),
      zeilenindex(zeilenindex),
      vordruckEnum(vordruckEnum) {}

// Only the exact text "J" sets the flag; "N", "j" and any other text clear it.
KennzahlInfo::KennzahlInfo(const std::string& jahr, const std::string& feldkennung,
                           const std::string& lfdNrVordruck, const std::string& sachbereich,
                           const std::string& unterSachbereich, const std::string& kennzahl,
                           const std::string& format, const std::string& fuehrende0,
                           const std::string& sonderDruck, const std::string& maxLaenge,
                           const std::string& eingefKZ, const std::string& mzi, char zeilenindex,
                           char vordruckEnum)
    : KennzahlInfo(jahr, feldkennung, lfdNrVordruck, sachbereich, unterSachbereich, kennzahl,
                   format, fuehrende0 == JA_KZ, sonderDruck, maxLaenge, eingefKZ, mzi, zeilenindex,
                   vordruckEnum) {}

// Parses the text anew on every call, so a later change to the public field takes effect. "15 Z"
// gives 15.
int KennzahlInfo::getMaxLaengeAsInt() { return tamoutil::parseLeading(maxLaenge); }

bool KennzahlInfo::notEquals(const KennzahlInfo& other) const {
  return fieldsOf(*this) != fieldsOf(other);
}

bool KennzahlInfo::operator!=(const KennzahlInfo& other) const {
  // A different null state decides at once, without looking at the fields. Two null objects are
  // still unequal if their fields differ.
  return isNull != other.isNull || notEquals(other);
}

// Defined by negation, so the two operators cannot drift apart.
bool KennzahlInfo::operator==(const KennzahlInfo& other) const { return !(*this != other); }

// `isNull` is not printed, and the value labelled "KennzahlInfo" is the field `Kennzahl`. The flag
// appears as 1 or 0 unless the stream is set to `boolalpha`. The line ends with a flush.
std::ostream& operator<<(std::ostream& out, const KennzahlInfo& kennzahl) {
  return out << "KennzahlInfo:={Jahr=" << kennzahl.Jahr << ", Feldkennung=" << kennzahl.Feldkennung
             << ", LfdNrVordruck=" << kennzahl.LfdNrVordruck
             << ", Sachbereich=" << kennzahl.Sachbereich
             << ", UnterSachbereich=" << kennzahl.UnterSachbereich
             << ", KennzahlInfo=" << kennzahl.Kennzahl << ", Format=" << kennzahl.Format
             << ", fuehrende0=" << kennzahl.fuehrende0 << ", sonderDruck=" << kennzahl.sonderDruck
             << ", maxLaenge=" << kennzahl.maxLaenge << ", eingefKZ=" << kennzahl.eingefKZ
             << ", MZI=" << kennzahl.MZI << ", zeilenindex=" << kennzahl.zeilenindex
             << ", vordruckEnum=" << kennzahl.vordruckEnum << "}" << std::endl;
}
