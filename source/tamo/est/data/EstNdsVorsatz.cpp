/*
 * Gives a header its key, its NDS-V text, its readable text and its list of differences. The work
 * lies in templates shared with the `Info` twins, which read the members by name, so renaming a
 * member breaks them. `TransferTicket` is handled here, as an argument or as an addition after the
 * shared fields.
 */
#include "tamo/est/data/EstNdsVorsatz.h"

#include <ostream>

#include "tamo/est/data/RecordDiff.h"
#include "tamo/est/data/RecordTexts.h"
#include "tamoutil/Text.h"

// The member `SteuerSchluessel` hides the type of the same name inside the class, hence the
// leading `::`.
EstNdsVorsatz::EstNdsVorsatz(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr)
    : SteuerSchluessel(steuerSchluessel), Jahr(jahr) {}

// A delegating constructor takes no further initializers, so the tax case is replaced in the body,
// after the full copy.
EstNdsVorsatz::EstNdsVorsatz(const EstNdsVorsatz& other, const ::SteuerSchluessel& steuerSchluessel)
    : EstNdsVorsatz(other) {
  SteuerSchluessel = steuerSchluessel;
}

EstNdsVorsatzKey EstNdsVorsatz::getKey() const { return {SteuerSchluessel, Jahr}; }

void EstNdsVorsatz::setAdrRueck(std::string adrRueck) { AdrRueck = tamoutil::trim(adrRueck); }

std::string EstNdsVorsatz::getNdsVOhneLaenge() { return tamo::ndsVorsatz(*this, TransferTicket); }

std::string EstNdsVorsatz::getNdsVOrgansiationsTeil() { return tamo::ndsOrganisationsTeil(*this); }

// The label is the one of the foreign twin; readers of the text know it so.
std::string EstNdsVorsatz::toString() const {
  return tamo::concat({"EstNdsVorsatzInfo:={", tamo::describeVorsatz(*this),
                       ", TransferTicket=", TransferTicket, "}"});
}

std::vector<std::string> EstNdsVorsatz::diff(const EstNdsVorsatz& a, const EstNdsVorsatz& b) {
  tamo::Differences differences = tamo::diffVorsatz(a, b);
  differences.compare("TransferTicket", a.TransferTicket, b.TransferTicket);
  return differences.lines();
}

std::ostream& operator<<(std::ostream& out, const EstNdsVorsatz& vorsatz) {
  return out << vorsatz.toString() << std::endl;
}
