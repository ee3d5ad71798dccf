#pragma once

#include "tamo/Export.h"
#include "tamo/frame/DataTabelle.h"

/// The registry of the tables. A table is created on first use and lives until the lifetime manager
/// releases it, so nobody keeps the pointer beyond the call at hand.
class TAMODATA_API DatabaseCore {
 public:
  DatabaseCore() = delete;

  /// The table of that number; null, with an error line, for an unknown number.
  static DataTabelle* getTabelle(int number);
};
