// A program's own allocation functions serve its shared libraries too. These rest on `malloc`, so
// the sanitizer still sees every block.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "memory/FailingHeap.h"

void FailingHeap::installHooks() {}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return FailingHeap::refuses(FailingHeap::Kind::kNew) ? nullptr : std::malloc(size);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

// The one function through which the library uses the C heap.
extern "C" [[gnu::no_sanitize_address]] void* calloc(std::size_t count, std::size_t size) noexcept {
  if (FailingHeap::refuses(FailingHeap::Kind::kC)) return nullptr;
  void* block = reallocarray(nullptr, count, size);
  return block ? std::memset(block, 0, count * size) : nullptr;
}
