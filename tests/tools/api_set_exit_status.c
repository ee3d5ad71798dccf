// Ends with the status that its argument gives, or 0, through a C runtime that it imports from API
// sets alone, as programs built against the UCRT do: a program for the tests of run-win32.
#include <stdlib.h>

int __cdecl _configure_narrow_argv(int mode);

void start(void) {
  _configure_narrow_argv(1);
  exit(__argv[1] ? atoi(__argv[1]) : 0);
}
