// The C++ runtime takes its blocks, and the library those of the C heap, through hooks in their
// import tables.

#include <cstddef>
#include <cstdlib>

#include "memory/FailingHeap.h"
#include "memory/ImportTable.h"

namespace {

void* failingMalloc(std::size_t size) {
  return FailingHeap::refuses(FailingHeap::Kind::kNew) ? nullptr : std::malloc(size);
}

void* failingCalloc(std::size_t count, std::size_t size) {
  return FailingHeap::refuses(FailingHeap::Kind::kC) ? nullptr : std::calloc(count, size);
}

}  // namespace

void FailingHeap::installHooks() {
  [[maybe_unused]] static const bool kInstalled = [] {
    redirectImport("libstdc++-6.dll", "malloc", reinterpret_cast<void*>(failingMalloc));
    redirectImport("tamodata.dll", "calloc", reinterpret_cast<void*>(failingCalloc));
    return true;
  }();
}
