#include "memory/ImportTable.h"

#include <windows.h>

void redirectImport(const char* importer, const char* function, void* hook) {
  char* const base = (char*)GetModuleHandleA(importer);
  const IMAGE_NT_HEADERS* headers =
      (const IMAGE_NT_HEADERS*)(base + ((const IMAGE_DOS_HEADER*)base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY table =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  void** const slots = (void**)(base + table.VirtualAddress);
  void* const real = (void*)GetProcAddress(GetModuleHandleA("msvcrt.dll"), function);

  DWORD protection = 0;
  VirtualProtect(slots, table.Size, PAGE_READWRITE, &protection);
  for (size_t i = 0; i < table.Size / sizeof *slots; ++i) {
    if (slots[i] == real) slots[i] = hook;
  }
  VirtualProtect(slots, table.Size, protection, &protection);
}
