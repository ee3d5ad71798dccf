#pragma once

#include "tamo/frame/Log.h"

namespace tamo {

/// The log of the print service. It stands in the package of the error store; log settings rely on
/// the name.
inline constexpr Log kPrintServiceLog("tamodata.tamo.error.data.impl.PrintDataServiceImpl");

}  // namespace tamo
