#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/master/data/FeldJahrKey.h"
#include "tamoutil/TamoObject.h"

/// The print text of one field in one year.
class TAMODATA_API Feldtext : public TamoObject {
 public:
  Feldtext() : TamoObject(Null{}) {}
  Feldtext(const std::string& jahr, const std::string& feldkennung);

  FeldJahrKey getKey() const;

  std::string Jahr;
  std::string Feldkennung;
  std::int16_t VordruckSortId = 0;  ///< The `SortId` of its form.
  char Druckwert = '\0';            ///< The print flag, 'J' or 'N'.
  std::int32_t Sort = 0;
  std::int32_t VpeDfId = 0;  ///< The `Id` of its `Zeichenformat`.
  std::string Text;          ///< A backslash and an "n" mark a line break.
};
