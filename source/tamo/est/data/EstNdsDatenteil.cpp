/*
 * Builds a data part from its key texts, derives the different keys from it and reads its numbers
 * and value. The texts are the source: the number getters parse them at each call, and only
 * `FeldkennungAsLong` is kept beside them. `getWert` compares the value with its declared length
 * before giving it out, and rekeying stores that checked result.
 */
#include "tamo/est/data/EstNdsDatenteil.h"

#include <ostream>
#include <utility>

#include "tamo/est/data/RecordDiff.h"
#include "tamo/est/data/RecordTexts.h"
#include "tamoutil/Numbers.h"
#include "tamoutil/Text.h"

using tamoutil::parseLeading;

// Fills the key fields and the parsed field number; length, value and key figure stay empty until
// the caller sets them.
EstNdsDatenteil::EstNdsDatenteil(const ::SteuerSchluessel& steuerSchluessel,
                                 const std::string& jahr, const std::string& feldkennung,
                                 const std::string& zeilenIndex, const std::string& lfdNrVordruck)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      Feldkennung(feldkennung),
      FeldkennungAsLong(parseLeading(feldkennung)),
      ZeilenIndex(zeilenIndex),
      LfdNrVordruck(lfdNrVordruck) {}

EstNdsDatenteil::EstNdsDatenteil(const EstNdsDatenteil& other,
                                 const ::SteuerSchluessel& steuerSchluessel)
    : EstNdsDatenteil(other) {
  SteuerSchluessel = steuerSchluessel;
  // `Feldkennung` is public and may have changed since its number was parsed, so the copied number
  // is not relied on.
  FeldkennungAsLong = parseLeading(Feldkennung);
  // A mismatch becomes permanent here: with `Laenge` "005" and `Wert` "abc" the new part stores
  // five placeholder bytes, and its length and value then agree.
  Wert = other.getWert();
}

EstNdsDatenteilKey EstNdsDatenteil::getKey() const {
  return {SteuerSchluessel, Jahr, Feldkennung, ZeilenIndex, LfdNrVordruck};
}

EstNdsDatenteilSubKey EstNdsDatenteil::getSubKey() const {
  return {Feldkennung, ZeilenIndex, LfdNrVordruck};
}

EstNdsVorsatzKey EstNdsDatenteil::getVorsatzKey() const { return {SteuerSchluessel, Jahr}; }

std::string EstNdsDatenteil::getWert() const {
  // The size counts bytes, not characters. For the value "abc", `Laenge` "003" returns it, "3"
  // gives three placeholder bytes, "005" gives five, and "000" declares nothing positive and
  // returns the value unchanged.
  if (Laenge == tamoutil::formatNumeric(std::to_string(Wert.size()), 3)) return Wert;
  const int declared = tamoutil::string2Long(Laenge);
  return declared > 0 ? tamo::placeholderWert(declared) : Wert;
}

// `as_const` selects the const overload; without it this function would call itself without end.
bool EstNdsDatenteil::isTechnical() { return std::as_const(*this).isTechnical(); }

bool EstNdsDatenteil::isTechnical() const {
  // Both ends belong to the range, so 100075 is technical and 100076 is not.
  return FeldkennungAsLong >= 100070 && FeldkennungAsLong <= 100075;
}

int EstNdsDatenteil::getJahrAsInt() { return parseLeading(Jahr); }
int EstNdsDatenteil::getZeilenIndexAsInt() { return parseLeading(ZeilenIndex); }
int EstNdsDatenteil::getLfdNrVordruckAsInt() { return parseLeading(LfdNrVordruck); }
int EstNdsDatenteil::getLaengeAsInt() { return parseLeading(Laenge); }
int EstNdsDatenteil::getLaengeKzAsInt() { return parseLeading(LaengeKz); }

std::string EstNdsDatenteil::getNdsDatenteil() { return tamo::ndsDatenteil(*this); }

std::string EstNdsDatenteil::toString() const {
  // Prints the raw `Wert` next to `Laenge`, not `getWert()`, so a mismatch stays visible.
  const std::string fields =
      tamo::describe({{"SteuerSchluessel", SteuerSchluessel.toString()},
                      {"Jahr", Jahr},
                      {"Feldkennung", Feldkennung},
                      {"ZeilenIndex", ZeilenIndex},
                      {"LfdNrVordruck", LfdNrVordruck},
                      {"VordruckName", VordruckName},
                      {"VordruckSortNr", std::to_string(VordruckSortNr)},
                      {"PrivateKennNummer", PrivateKennNummer},
                      {"Format", Format},
                      {"Laenge", Laenge},
                      {"Wert", Wert},
                      {"SachBereich", SachBereich},
                      {"UnterSachBereich", UnterSachBereich},
                      {"KennZahl", KennZahl},
                      {"LaengeKz", LaengeKz},
                      {"WertKz", WertKz},
                      {"IgnoriereKennzahl", IgnoriereKennzahl ? "true" : "false"}});
  return "EstNdsDatenteil:={" + fields + "}";
}

std::vector<std::string> EstNdsDatenteil::diff(const EstNdsDatenteil& a, const EstNdsDatenteil& b) {
  return tamo::diffDatenteil(a, b).lines();
}

std::ostream& operator<<(std::ostream& out, const EstNdsDatenteil& datenteil) {
  return out << datenteil.toString() << std::endl;
}
