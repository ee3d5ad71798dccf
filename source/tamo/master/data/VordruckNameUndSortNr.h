#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

/// The form on which a field stands.
class TAMODATA_API VordruckNameUndSortNr : public TamoObject {
 public:
  VordruckNameUndSortNr() = default;
  VordruckNameUndSortNr(std::string vordruckName, std::int32_t sortNr);

  std::string VordruckName;
  std::int32_t SortNr = 0;
};
