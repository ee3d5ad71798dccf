#pragma once

#include <memory>

#include "tamo/wrapper/native/ReleaseExports.h"

struct Release {
  void operator()(char* memory) const { _releaseMemory(memory); }
  void operator()(EingangsdatenStruct* texts) const { _releaseEingangsdatenStruct(texts); }
  void operator()(NutzdatenStruct* records) const { _releaseNutzdatenStruct(records); }
  void operator()(TamoWrapperArray* array) const { _releaseTamoWrapperArray(array); }
};

/// What the library has handed out, given back through its release export.
template <class T>
using Owned = std::unique_ptr<T, Release>;
