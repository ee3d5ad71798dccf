#pragma once

#include <cstddef>
#include <string_view>

namespace tamo {

/// A caller's text, cut to the width of a native field. It is made in the argument list of a
/// native export, where it stands for a C text.
template <std::size_t Width>
class CutText {
 public:
  explicit CutText(std::string_view text) { text.copy(buffer_, Width); }

  operator const char*() const { return buffer_; }

 private:
  char buffer_[Width + 1] = {};
};

using CutJahr = CutText<4>;
using CutVordruckName = CutText<10>;
using CutLfdNrVordruck = CutText<5>;

}  // namespace tamo
