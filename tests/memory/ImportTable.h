#pragma once

// For the tests that make a DLL's allocations fail: a DLL does not see a program's own allocation
// functions, so its import table is rewritten. Windows only; for C and C++ alike.

#ifdef __cplusplus
extern "C" {
#endif

/// Makes the loaded DLL `importer` call `hook` wherever it called `function` of msvcrt.dll.
void redirectImport(const char* importer, const char* function, void* hook);

#ifdef __cplusplus
}
#endif
