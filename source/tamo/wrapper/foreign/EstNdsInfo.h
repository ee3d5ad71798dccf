#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/EstNdsDatenteilInfo.h"
#include "tamo/wrapper/foreign/EstNdsVorsatzInfo.h"
#include "tamoutil/TamoObject.h"

/// One tax return: the twin of `EstNds`.
class TAMODATA_API EstNdsInfo : public TamoObject {
 public:
  EstNdsInfo() : TamoObject(Null{}) {}
  /// A return without data parts; null if the header is.
  explicit EstNdsInfo(const EstNdsVorsatzInfo& vorsatz);
  /// The same return under the tax case that has only this tax number.
  EstNdsInfo(const EstNdsInfo& other, const std::string& stNr);

  // These copy; the library itself reads the members in place.
  EstNdsVorsatzInfo getVorsatz() const;
  std::vector<EstNdsDatenteilInfo> getDatenteile() const;
  void setDatenteile(const std::vector<EstNdsDatenteilInfo>& datenteile);

  /// The differences of the headers, then those of the data parts paired by position.
  static std::vector<std::string> diff(EstNdsInfo& a, EstNdsInfo& b);

  EstNdsVorsatzInfo Vorsatz;
  std::vector<EstNdsDatenteilInfo> Datenteile;
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const EstNdsInfo& estNds);
