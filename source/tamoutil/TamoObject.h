#pragma once

#include <cstdint>

#include "tamoutil/Export.h"

/// Base of the records, entities and value classes.
class TAMOUTIL_API TamoObject {
 public:
  TamoObject() = default;
  TamoObject(const TamoObject&) = default;
  TamoObject& operator=(const TamoObject&) = default;
  virtual ~TamoObject();

  /// True for an object that holds nothing: what a lookup returns when it finds nothing.
  bool isNull = false;

 protected:
  /// For the default constructors of derived classes, which build a null object.
  struct Null {};
  explicit TamoObject(Null) : isNull(true) {}

 private:
  [[maybe_unused]] std::uint32_t reserved_ = 0;
};
