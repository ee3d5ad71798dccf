// A DLL does not see a program's own allocation functions, so its import table is rewritten.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "memory/FailingHeap.h"

namespace {

void* failingMalloc(std::size_t size) {
  return FailingHeap::refuses(FailingHeap::Kind::kNew) ? nullptr : std::malloc(size);
}

void* failingCalloc(std::size_t count, std::size_t size) {
  return FailingHeap::refuses(FailingHeap::Kind::kC) ? nullptr : std::calloc(count, size);
}

/// Makes the DLL call `hook` in place of a function of the C runtime.
void redirect(const char* dll, const char* function, void* hook) {
  char* const base = reinterpret_cast<char*>(GetModuleHandleA(dll));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& table =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  void** const slots = reinterpret_cast<void**>(base + table.VirtualAddress);
  void* const real =
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), function));

  DWORD protection = 0;
  VirtualProtect(slots, table.Size, PAGE_READWRITE, &protection);
  std::replace(slots, slots + table.Size / sizeof(void*), real, hook);
  VirtualProtect(slots, table.Size, protection, &protection);
}

}  // namespace

void FailingHeap::installHooks() {
  [[maybe_unused]] static const bool kInstalled = [] {
    redirect("libstdc++-6.dll", "malloc", reinterpret_cast<void*>(failingMalloc));
    redirect("tamodata.dll", "calloc", reinterpret_cast<void*>(failingCalloc));
    return true;
  }();
}
