#pragma once

#include "tamo/Export.h"

/// Base of the tables. Each exists once and belongs to the lifetime manager.
class TAMODATA_API DataTabelle {
 public:
  DataTabelle() = default;
  DataTabelle(const DataTabelle&) = delete;
  DataTabelle& operator=(const DataTabelle&) = delete;
  virtual ~DataTabelle() = default;
};
