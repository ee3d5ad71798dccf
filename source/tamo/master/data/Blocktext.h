#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamoutil/TamoObject.h"

/// One fixed text on a line of a print block.
class TAMODATA_API Blocktext : public TamoObject {
 public:
  Blocktext() : TamoObject(Null{}) {}
  Blocktext(const std::string& jahr, const std::string& vordruckName, const std::string& blockNr);

  std::string Jahr;
  std::string VordruckName;
  std::string BlockNr;
  std::uint32_t Sort = 0;     ///< The position within the line.
  std::uint32_t VpeDfId = 0;  ///< The `Id` of its `Zeichenformat`.
  std::string Text;           ///< A backslash and an "n" mark a line break.
  std::string ZeilenIndex;    ///< The line, in two digits.
};

/// By `BlockNr` as a text, then by `Sort`; the line plays no part.
struct TAMODATA_API orderByBlockNummerSortId {
  bool operator()(Blocktext a, Blocktext b) const;
};

namespace tamo {

/// A stable sort in that order, which copies no text.
void sortByBlockNummerSortId(std::vector<Blocktext>& texts);

}  // namespace tamo
