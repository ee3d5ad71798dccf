/*
 * Holds the header of a return as public texts and hands the fixed-width text, the comparison and
 * the printed form to shared tamo functions. The constructors set only key and year, or copy
 * another header under a new key; callers fill in the rest.
 */
#include "tamo/wrapper/foreign/EstNdsVorsatzInfo.h"

#include <ostream>

#include "tamo/est/data/RecordDiff.h"
#include "tamo/est/data/RecordTexts.h"
#include "tamoutil/Text.h"

EstNdsVorsatzInfo::EstNdsVorsatzInfo(const std::string& stNr, const std::string& jahr)
    : SteuerSchluessel(stNr), Jahr(jahr) {}

EstNdsVorsatzInfo::EstNdsVorsatzInfo(const SteuerSchluesselInfo& steuerSchluessel,
                                     const std::string& jahr)
    : SteuerSchluessel(steuerSchluessel), Jahr(jahr) {}

EstNdsVorsatzInfo::EstNdsVorsatzInfo(const EstNdsVorsatzInfo& other,
                                     const SteuerSchluesselInfo& steuerSchluessel)
    : EstNdsVorsatzInfo(other) {
  // Assigned after the copy, because copying a key trims its texts and assignment does not.
  SteuerSchluessel = steuerSchluessel;
}

// Only this path trims; a direct write to the public AdrRueck keeps its blanks.
void EstNdsVorsatzInfo::setAdrRueck(std::string adrRueck) { AdrRueck = tamoutil::trim(adrRueck); }

std::string EstNdsVorsatzInfo::getNdsVOhneLaenge() {
  // This class has no transfer ticket, so an empty one is passed.
  return tamo::ndsVorsatz(*this, /*transferTicket=*/"");
}

std::string EstNdsVorsatzInfo::getNdsVOrgansiationsTeil() {
  return tamo::ndsOrganisationsTeil(*this);
}

std::vector<std::string> EstNdsVorsatzInfo::diff(const EstNdsVorsatzInfo& a,
                                                 const EstNdsVorsatzInfo& b) {
  return tamo::diffVorsatz(a, b).lines();
}

std::ostream& operator<<(std::ostream& out, const EstNdsVorsatzInfo& vorsatz) {
  return out << "EstNdsVorsatzInfo:={" << tamo::describeVorsatz(vorsatz) << "}" << std::endl;
}
