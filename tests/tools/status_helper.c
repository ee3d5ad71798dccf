// A DLL of the tests of run-win32, which a program that lies elsewhere imports.
#include <stdlib.h>

__declspec(dllexport) int status_of(const char* text) { return atoi(text); }
