/*
 * Holds one data part as plain texts and derives numbers, the effective value, the NDS text and a
 * printed form from them on demand. Most results follow later changes to the public fields,
 * because they are computed at each call; FeldkennungAsLong is the exception and is set at
 * construction. getWert links Laenge and Wert, and the re-keying constructor and the printing both
 * go through it.
 */
#include "tamo/wrapper/foreign/EstNdsDatenteilInfo.h"

#include <ostream>
#include <utility>

#include "tamo/est/data/RecordDiff.h"
#include "tamo/est/data/RecordTexts.h"
#include "tamoutil/Numbers.h"

using tamoutil::parseLeading;

// The number is parsed from the parameter, so it does not depend on the order of the members.
// Fields not listed here, Laenge and Wert among them, start empty.
EstNdsDatenteilInfo::EstNdsDatenteilInfo(const SteuerSchluesselInfo& steuerSchluessel,
                                         const std::string& jahr, const std::string& feldKennung,
                                         const std::string& zeilenIndex,
                                         const std::string& lfdNrVordruck)
    : SteuerSchluessel(steuerSchluessel),
      Jahr(jahr),
      FeldKennung(feldKennung),
      FeldkennungAsLong(parseLeading(feldKennung)),
      ZeilenIndex(zeilenIndex),
      LfdNrVordruck(lfdNrVordruck) {}

EstNdsDatenteilInfo::EstNdsDatenteilInfo(const std::string& stNr, const std::string& jahr,
                                         const std::string& feldKennung,
                                         const std::string& zeilenIndex,
                                         const std::string& lfdNrVordruck)
    : EstNdsDatenteilInfo(SteuerSchluesselInfo(stNr), jahr, feldKennung, zeilenIndex,
                          lfdNrVordruck) {}

// Copies the whole part first, since a delegating constructor cannot initialise members as well,
// and then replaces what must differ.
EstNdsDatenteilInfo::EstNdsDatenteilInfo(const EstNdsDatenteilInfo& other,
                                         const SteuerSchluesselInfo& steuerSchluessel)
    : EstNdsDatenteilInfo(other) {
  // Assigned, not copy-constructed, because only a copy trims the key's texts.
  SteuerSchluessel = steuerSchluessel;
  // Parsed again because the copied number may be stale if other.FeldKennung was changed after
  // construction.
  FeldkennungAsLong = parseLeading(FeldKennung);
  // Makes the effective value the stored one. With Laenge "5" and Wert "ab", the new part stores
  // five bytes 0x01, and its own getWert then finds matching lengths.
  Wert = other.getWert();
}

std::string EstNdsDatenteilInfo::getWert() const {
  const int declared = tamoutil::string2Long(Laenge);
  // With Laenge "3", the value "abc" is returned as it is, while "ab" gives three placeholder
  // bytes. cmp_equal compares by value, so a negative length never matches a size through unsigned
  // conversion.
  if (declared == 0 || std::cmp_equal(declared, Wert.size())) return Wert;
  return tamo::placeholderWert(declared);
}

int EstNdsDatenteilInfo::getJahrAsInt() { return parseLeading(Jahr); }
int EstNdsDatenteilInfo::getZeilenIndexAsInt() { return parseLeading(ZeilenIndex); }
int EstNdsDatenteilInfo::getLfdNrVordruckAsInt() { return parseLeading(LfdNrVordruck); }
int EstNdsDatenteilInfo::getLaengeAsInt() { return parseLeading(Laenge); }
int EstNdsDatenteilInfo::getLaengeKzAsInt() { return parseLeading(LaengeKz); }

// Leaves Wert alone: if the new length is not 0 and differs from the size of Wert, getWert gives
// the placeholder from then on.
void EstNdsDatenteilInfo::setLaenge(int laenge) { Laenge = tamoutil::int2String(laenge); }
void EstNdsDatenteilInfo::setLaengeKz(int laengeKz) { LaengeKz = tamoutil::int2String(laengeKz); }

std::string EstNdsDatenteilInfo::getNdsDatenteil() { return tamo::ndsDatenteil(*this); }

std::vector<std::string> EstNdsDatenteilInfo::diff(const EstNdsDatenteilInfo& a,
                                                   const EstNdsDatenteilInfo& b) {
  return tamo::diffDatenteil(a, b).lines();
}

std::ostream& operator<<(std::ostream& out, const EstNdsDatenteilInfo& datenteil) {
  // The copy is what trims the key; the part itself stays unchanged.
  const SteuerSchluesselInfo trimmed = datenteil.SteuerSchluessel;
  // Built completely before the first output, so if getWert throws for a negative Laenge, nothing
  // of this part has been written.
  const std::string fields = tamo::describe({{"SteuerSchluessel", trimmed.toString()},
                                             {"Jahr", datenteil.Jahr},
                                             {"FeldKennung", datenteil.FeldKennung},
                                             {"ZeilenIndex", datenteil.ZeilenIndex},
                                             {"LfdNrVordruck", datenteil.LfdNrVordruck},
                                             {"VordruckName", datenteil.VordruckName},
                                             {"PrivateKennNummer", datenteil.PrivateKennNummer},
                                             {"Format", datenteil.Format},
                                             {"Laenge", datenteil.Laenge},
                                             {"Wert", datenteil.getWert()},
                                             {"SachBereich", datenteil.SachBereich},
                                             {"UnterSachBereich", datenteil.UnterSachBereich},
                                             {"KennZahl", datenteil.KennZahl},
                                             {"LaengeKz", datenteil.LaengeKz},
                                             {"WertKz", datenteil.WertKz}});
  return out << "EstNdsDatenteilInfo:={" << fields << "}" << std::endl;
}
