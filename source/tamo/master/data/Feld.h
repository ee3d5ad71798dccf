#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/master/data/FeldJahrKey.h"
#include "tamoutil/TamoObject.h"

/// One field of a form in one year, with its print position.
class TAMODATA_API Feld : public TamoObject {
 public:
  Feld() : TamoObject(Null{}) {}
  Feld(const std::string& jahr, const std::string& feldkennung);

  FeldJahrKey getKey() const;

  std::string Jahr;
  std::string Feldkennung;
  std::int16_t VordruckSortId = 0;  ///< The `SortId` of its form.
  std::string BlockNr;
  std::int32_t Zeile = 0;
  std::int32_t FeldNr = 0;   ///< The position within the line.
  std::string Sonderzeile;   ///< Empty, or one lower-case letter.
  std::int32_t VpeDfId = 0;  ///< The `Id` of its `Zeichenformat`; 0 for none.
  std::int32_t Sort = 0;
};
