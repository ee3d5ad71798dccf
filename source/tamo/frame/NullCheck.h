#pragma once

#include <string_view>

#include "tamo/frame/Log.h"

namespace tamo {

/// Whether one of the pointers is null, which is logged as an error of the operation `name`.
template <class... Pointees>
[[nodiscard]] bool lacks(const Log& log, std::string_view name, const Pointees*... pointers) {
  if ((pointers && ...)) return false;
  log.error(name, ": a required pointer is null");
  return true;
}

}  // namespace tamo
