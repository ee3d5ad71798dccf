#pragma once

#include <cstddef>
#include <string>

#include "tamo/Export.h"

/// The hash function of the maps that are keyed by a text; it hashes as the record keys do.
struct TAMODATA_API StringKey {
  std::size_t operator()(const std::string& text) const;
};
