#pragma once

#include <string_view>

#include "tamo/est/data/EstNdsVorsatzFlags.h"

namespace tamo {

/// Raises the flags that one data part calls for: some by its exact field code, the others by the
/// range in which the code's number lies. It lowers none.
void raiseContentFlags(EstNdsVorsatzFlags& flags, std::string_view feldkennung, long number);

}  // namespace tamo
