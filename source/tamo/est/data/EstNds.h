#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsDatenteil.h"
#include "tamo/est/data/EstNdsVorsatz.h"
#include "tamoutil/TamoObject.h"

/// One tax return: its header and its data parts, in order. Whoever builds it gives the parts the
/// header's tax case and year; nothing checks that.
class TAMODATA_API EstNds : public TamoObject {
 public:
  EstNds() : TamoObject(Null{}) {}
  /// A return without data parts; null if the header is.
  explicit EstNds(const EstNdsVorsatz& vorsatz);
  /// The same return under another tax case.
  EstNds(const EstNds& other, const SteuerSchluessel& steuerSchluessel);

  // These copy; the library itself reads the members in place.
  EstNdsVorsatz getVorsatz() const;
  std::vector<EstNdsDatenteil> getDatenteile() const;
  void setDatenteile(const std::vector<EstNdsDatenteil>& datenteile);

  std::string toString() const;

  /// The differences of the headers, then those of the data parts paired by position.
  static std::vector<std::string> diff(EstNds& a, EstNds& b);

  EstNdsVorsatz Vorsatz;
  std::vector<EstNdsDatenteil> Datenteile;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNds& estNds);
