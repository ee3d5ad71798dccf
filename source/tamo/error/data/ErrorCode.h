#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "tamo/Export.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// An error number reported for one data part, which need not be stored.
class TAMODATA_API ErrorCode : public TamoObject {
 public:
  ErrorCode() : TamoObject(Null{}) {}
  ErrorCode(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
            const std::string& feldkennung, const std::string& zeilenIndex,
            const std::string& lfdNrVordruck, long code);

  EstNdsVorsatzKey getVorsatzKey() const;
  EstNdsDatenteilSubKey getDatenteilSubKey() const;

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string Feldkennung;
  std::string ZeilenIndex;
  std::string LfdNrVordruck;
  std::int32_t Code = 0;
  std::string Text;             ///< Filled in from the catalogue when the service hands a code out.
  bool FormalerFehler = false;  ///< Likewise: whether the value breaks the format of its field.
};

TAMODATA_API std::ostream& operator<<(std::ostream& out, const ErrorCode& code);
