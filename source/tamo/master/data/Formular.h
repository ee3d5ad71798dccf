#pragma once

#include <cstdint>
#include <string>

#include "tamo/Export.h"
#include "tamo/master/data/FormularKey.h"
#include "tamoutil/TamoObject.h"

/// One tax form of one year.
class TAMODATA_API Formular : public TamoObject {
 public:
  Formular() : TamoObject(Null{}) {}
  Formular(int jahr, short sortId);

  FormularKey getKey() const;

  /// Year and name, as in "2008#ESt1A".
  std::string getStringKey() const;

  // Forms compare by `SortId` alone, whatever their years and names.
  virtual bool operator>(const Formular& other) const;
  virtual bool operator<(const Formular& other) const;
  virtual bool operator==(const Formular& other) const;

  std::int32_t Jahr = 0;
  std::uint16_t SortId = 0;  ///< The form's place in the print order; unique within the year.
  std::string VordruckName;  ///< Unique within the year.
  std::int32_t unterfallArt = 0;
};
