#pragma once

#include "tamo/frame/Log.h"

namespace tamo {

// The logs of the two classes whose operations are spread over several files.
inline constexpr Log kDatenteilLog("tamodata.tamo.est.data.impl.EstNdsDatenteilTabelle");
inline constexpr Log kEstNdsLog("tamodata.tamo.est.data.impl.EstNdsDataServiceImpl");

}  // namespace tamo
