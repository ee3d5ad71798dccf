#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/master/data/BlockKey.h"
#include "tamoutil/TamoObject.h"

/// One print block of a form in one year.
class TAMODATA_API Block : public TamoObject {
 public:
  Block() : TamoObject(Null{}) {}
  Block(const std::string& jahr, const std::string& vordruckName, const std::string& blockNr);

  BlockKey getKey() const;

  std::string Jahr;
  std::string VordruckName;
  std::string BlockNr;
  std::int32_t ZeilenIndex = 0;  ///< The number of lines.
  std::string BlockOberNr;       ///< The enclosing block; the root "1" names itself.
};
