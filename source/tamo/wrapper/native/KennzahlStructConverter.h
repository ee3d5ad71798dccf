#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/master/data/Kennzahl.h"
#include "tamo/wrapper/native/Records.h"

class TAMODATA_API KennzahlStructConverter {
 public:
  virtual ~KennzahlStructConverter() = default;

  /// One `KennzahlStruct` for each key figure, in order. The caller owns the array.
  static TamoWrapperArray* convKennzahlen2TamoWrapperArray(std::vector<Kennzahl>& kennzahlen);

  /// The text up to its NUL, and never more than `maxLength`.
  static std::string createStlString(const char* text, unsigned short maxLength);
};
