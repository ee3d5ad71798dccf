#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/frame/SteuerSchluessel.h"
#include "tamoutil/TamoObject.h"

/// A line of a print block in which a form copy has something to print.
class TAMODATA_API PrintBlockZeile : public TamoObject {
 public:
  PrintBlockZeile(const ::SteuerSchluessel& steuerSchluessel, const std::string& jahr,
                  const std::string& vordruckName, const std::string& blockNr,
                  const std::string& zeilenIndex, int sort);

  ::SteuerSchluessel SteuerSchluessel;
  std::string Jahr;
  std::string VordruckName;
  std::string BlockNr;  ///< Empty if the catalogue does not place the field on the form.
  std::string ZeilenIndex;
  std::int32_t Sort;  ///< The form's sort id; 0 for an unknown form.
};

/// For sets: by tax case, year, `Sort`, then block and line as texts.
TAMODATA_API bool operator<(const PrintBlockZeile& a, const PrintBlockZeile& b);
