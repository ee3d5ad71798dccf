/*
 * Builds, rekeys, prints and compares a return made of one header and a vector of data parts.
 * Rekeying runs through the matching constructors of header and part, so both end up under the
 * same tax case.
 */
#include "tamo/est/data/EstNds.h"

#include <ostream>

#include "tamo/est/data/RecordDiff.h"
#include "tamo/frame/Concat.h"

// The base is built without a look at the header, so the null flag is carried over here.
EstNds::EstNds(const EstNdsVorsatz& vorsatz) : Vorsatz(vorsatz) { isNull = vorsatz.isNull; }

EstNds::EstNds(const EstNds& other, const SteuerSchluessel& steuerSchluessel)
    : TamoObject(other), Vorsatz(other.Vorsatz, steuerSchluessel) {
  Datenteile.reserve(other.Datenteile.size());
  // The tax case is held in each part as well as in the header, so a plain copy would keep the old
  // one.
  for (const auto& datenteil : other.Datenteile) {
    Datenteile.emplace_back(datenteil, steuerSchluessel);
  }
}

EstNdsVorsatz EstNds::getVorsatz() const { return Vorsatz; }

std::vector<EstNdsDatenteil> EstNds::getDatenteile() const { return Datenteile; }

void EstNds::setDatenteile(const std::vector<EstNdsDatenteil>& datenteile) {
  Datenteile = datenteile;
}

std::string EstNds::toString() const {
  constexpr std::string_view kRule = "--------------------------------\n";
  std::string text = tamo::concat(
      {"Erklaerungssteuer-Nutzdatensatz:\n", kRule, "\t", Vorsatz.toString(), "\n", kRule});
  for (std::size_t i = 0; i < Datenteile.size(); ++i) {
    text += tamo::concat({std::to_string(i + 1), ".\t", Datenteile[i].toString(), "\n"});
  }
  return text;
}

std::vector<std::string> EstNds::diff(EstNds& a, EstNds& b) { return tamo::diffReturn(a, b); }

std::ostream& operator<<(std::ostream& out, const EstNds& estNds) {
  return out << estNds.toString() << std::endl;
}
