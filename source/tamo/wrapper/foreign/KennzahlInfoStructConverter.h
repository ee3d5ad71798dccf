#pragma once

#include <string>
#include <vector>

#include "tamo/Export.h"
#include "tamo/wrapper/foreign/KennzahlInfo.h"
#include "tamo/wrapper/native/Records.h"

class TAMODATA_API KennzahlInfoStructConverter {
 public:
  virtual ~KennzahlInfoStructConverter() = default;

  /// One object for each `KennzahlStruct`, in order. The array may be null and stays the caller's.
  static std::vector<KennzahlInfo> convTamoWrapperArray2KennzahlenInfo(TamoWrapperArray* array);

  /// The text up to its NUL, and never more than `maxLength`. A null text is empty.
  static std::string createStlString(const char* text, unsigned short maxLength);
};
