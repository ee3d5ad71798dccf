#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// One copy of a form that a return uses.
class TAMODATA_API PrintVordruck : public TamoObject {
 public:
  PrintVordruck(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                const std::string& vordruckName, const std::string& lfdNrVordruck, int sort);

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string VordruckName;
  std::string LfdNrVordruck;
  std::string Zusatz;  ///< Carried for callers; the library never sets it.
  std::int32_t Sort;   ///< The form's sort id.
};

/// For sets: by tax case, year, `Sort` and the form copy as text.
TAMODATA_API bool operator<(const PrintVordruck& a, const PrintVordruck& b);
