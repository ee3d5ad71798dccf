#pragma once

#include <string_view>

#include "tamo/frame/Log.h"

namespace tamo {

/// Names the export that the caller called, for the lines that the work inside it writes. Of
/// nested exports, the outermost one counts; the helpers and twins that it calls keep its name.
/// `name` must outlive the object.
class CalledExport {
 public:
  explicit CalledExport(std::string_view name) noexcept : isOutermost_(current_.empty()) {
    if (isOutermost_) current_ = name;
  }
  CalledExport(const CalledExport&) = delete;
  CalledExport& operator=(const CalledExport&) = delete;
  ~CalledExport() {
    if (isOutermost_) current_ = {};
  }

  /// The export that is running; `otherwise` outside every export.
  static std::string_view nameOr(std::string_view otherwise) {
    return current_.empty() ? otherwise : current_;
  }

 private:
  static inline thread_local std::string_view current_;
  bool isOutermost_;
};

/// Whether one of the pointers is null, which is logged as an error of the export that is
/// running, or else of the operation `name`.
template <class... Pointees>
[[nodiscard]] bool lacks(const Log& log, std::string_view name, const Pointees*... pointers) {
  if ((pointers && ...)) return false;
  log.error(CalledExport::nameOr(name), ": a required pointer is null");
  return true;
}

}  // namespace tamo
