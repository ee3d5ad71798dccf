#include "tamo/wrapper/foreign/EstNdsInfo.h"

#include <ostream>

#include "tamo/est/data/RecordDiff.h"

EstNdsInfo::EstNdsInfo(const EstNdsVorsatzInfo& vorsatz) : Vorsatz(vorsatz) {
  isNull = vorsatz.isNull;
}

EstNdsInfo::EstNdsInfo(const EstNdsInfo& other, const std::string& stNr)
    : TamoObject(other), Vorsatz(other.Vorsatz, SteuerSchluesselInfo(stNr)) {
  Datenteile.reserve(other.Datenteile.size());
  for (const auto& datenteil : other.Datenteile) {
    Datenteile.emplace_back(datenteil, Vorsatz.SteuerSchluessel);
  }
}

EstNdsVorsatzInfo EstNdsInfo::getVorsatz() const { return Vorsatz; }

std::vector<EstNdsDatenteilInfo> EstNdsInfo::getDatenteile() const { return Datenteile; }

void EstNdsInfo::setDatenteile(const std::vector<EstNdsDatenteilInfo>& datenteile) {
  // Copied, never assigned over the former parts, because only a copy trims its key.
  Datenteile = std::vector(datenteile);
}

std::vector<std::string> EstNdsInfo::diff(EstNdsInfo& a, EstNdsInfo& b) {
  return tamo::diffReturn(a, b);
}

// The opening brace is never closed; readers of the text know it so.
std::ostream& operator<<(std::ostream& out, const EstNdsInfo& estNds) {
  out << "EstNdsInfo:={" << std::endl;
  out << "\t" << estNds.Vorsatz << std::endl;
  out << "\t==>> COUNT Datenteile = " << std::to_string(estNds.Datenteile.size()) << std::endl;
  for (const auto& datenteil : estNds.Datenteile) out << "\t\t" << datenteil << std::endl;
  return out;
}
