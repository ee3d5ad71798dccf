#include "ImportTable.h"

#include <stddef.h>
#include <stdint.h>

// Declared here rather than taken from <windows.h>, so that a caller built for the MSVC ABI on
// Debian, which has no Windows headers for that ABI, compiles this file as MinGW does.
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __stdcall VirtualProtect(void* address, size_t size, uint32_t protection,
                                                   uint32_t* old);

enum { kPageReadWrite = 0x04 };

/// The 32-bit field at `offset` of a loaded image.
static uint32_t field(const char* image, uint32_t offset) {
  return *(const uint32_t*)(image + offset);
}

void redirectImport(const char* importer, const char* function, void* hook) {
  char* const image = (char*)GetModuleHandleA(importer);
  // In a 32-bit image the data directories follow the signature, the file header and 96 bytes of
  // the optional header; the import address table is the 13th, an address and a size.
  const uint32_t headers = field(image, 0x3C);
  const uint32_t table = headers + 4 + 20 + 96 + 12 * 8;
  void** const slots = (void**)(image + field(image, table));
  const uint32_t size = field(image, table + 4);
  void* const real = GetProcAddress(GetModuleHandleA("msvcrt.dll"), function);

  uint32_t protection = 0;
  VirtualProtect(slots, size, kPageReadWrite, &protection);
  for (size_t i = 0; i < size / sizeof *slots; ++i) {
    if (slots[i] == real) slots[i] = hook;
  }
  VirtualProtect(slots, size, protection, &protection);
}
