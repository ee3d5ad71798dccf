#pragma once

#include "tamo/Export.h"

/// Base of the service interfaces. Each service exists once and belongs to the lifetime manager.
class TAMODATA_API Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  bool isAvailable();
};
