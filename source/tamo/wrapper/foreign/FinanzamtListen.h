#pragma once

#include <array>

#include "tamo/wrapper/foreign/FinanzamtDirectory.h"

/// What tools/compile_directory.py defines.
namespace tamo::directory {

/// Indexed by state code; null where the code has no list.
using OfficesByState = std::array<const FinanzamtEintrag*, 100>;

extern const FinanzamtEintrag* const kStates;
extern const FinanzamtEintrag* const kTestOffices;
extern const OfficesByState kOfficesByState;

}  // namespace tamo::directory
