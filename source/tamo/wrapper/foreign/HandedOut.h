#pragma once

#include <cstdlib>

#include "tamo/wrapper/native/ReleaseExports.h"

namespace tamo {

/// Takes what one call of a native export hands out, and gives it back on every way out:
///
///     tamo::HandedOutArray array;
///     const int code = _getDruckRecordsFromTableVpeDf(array.out());
///
/// It stays null if the export hands out nothing.
template <class T, auto& release>
class HandedOut {
 public:
  HandedOut() = default;
  explicit HandedOut(T* pointer) : pointer_(pointer) {}
  HandedOut(const HandedOut&) = delete;
  HandedOut& operator=(const HandedOut&) = delete;
  ~HandedOut() { release(pointer_); }

  T** out() { return &pointer_; }
  T* get() const { return pointer_; }

 private:
  T* pointer_ = nullptr;
};

// `_releaseMemory` logs, so it is called only for a text that exists.
inline void releaseText(char* text) {
  if (text) _releaseMemory(text);
}

inline void releaseBlock(char* block) { std::free(block); }

using HandedOutArray = HandedOut<TamoWrapperArray, _releaseTamoWrapperArray>;
using HandedOutEingangsdaten = HandedOut<EingangsdatenStruct, _releaseEingangsdatenStruct>;
using HandedOutNutzdaten = HandedOut<NutzdatenStruct, _releaseNutzdatenStruct>;
using HandedOutText = HandedOut<char, releaseText>;
using HandedOutBlock = HandedOut<char, releaseBlock>;

}  // namespace tamo
