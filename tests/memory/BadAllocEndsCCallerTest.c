// A C caller cannot catch the `std::bad_alloc` of an export, so the program ends inside the call:
// the C++ runtime names the exception on standard error and aborts. Only that line shows that the
// test holds; a line on standard output shows that the call returned.

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tamo/wrapper/native/tamodata.h"

#ifdef _WIN32
#include "memory/ImportTable.h"
#endif

/// Allocations of the C++ runtime are counted, and the one of number `refused` fails. Only that one
/// fails, so that the runtime can still throw, and name what it throws.
static long allocations = 0;
static long refused = -1;

static int refuses(void) { return ++allocations == refused; }

#ifdef _WIN32

static void* failingMalloc(size_t size) { return refuses() ? NULL : malloc(size); }

static void installHook(void) { redirectImport("libstdc++-6.dll", "malloc", (void*)failingMalloc); }

#else

// A program's `malloc` serves its shared libraries too; glibc's stays callable by its other name.
void* __libc_malloc(size_t size);

void* malloc(size_t size) { return refuses() ? NULL : __libc_malloc(size); }

/// CTest fails a program that a signal ends, whatever it printed, so `abort` here ends it with
/// status 3, as on Windows.
static void exitOnAbort(int number) {
  (void)number;
  _Exit(3);
}

static void installHook(void) { signal(SIGABRT, exitOnAbort); }

#endif

static void put(char* text, size_t position, const char* value) {
  memcpy(text + position, value, strlen(value));
}

int main(void) {
  char header[2718];
  snprintf(header, sizeof header, "%-2715s\r\n", "V");
  put(header, 5, "9198");  // The tax office.
  put(header, 9, "S");     // The key is a tax number.
  put(header, 10, "9198011310010");
  put(header, 23, "10");  // Income tax.
  put(header, 25, "2008");
  // Field, line, form copy, a number of the caller's own, length of the value, value.
  char data[128];
  snprintf(data, sizeof data, "%-88s%s%s%s%s%s%s\r\n", "D", "0100001", "01", "00001", "0000000001",
           "001", "X");

  // The first call sets up what the library keeps for good, such as its loggers, whose setup
  // shrugs off a failed allocation. The second counts the allocations of handing the return in.
  installHook();
  for (int call = 0; call < 2; ++call) {
    allocations = 0;
    if (_WriteFields(header, data, NULL, NULL, NULL) != 0) {
      puts("The return was rejected.");
      return EXIT_FAILURE;
    }
  }

  // The last of them falls while the return is stored.
  refused = allocations;
  allocations = 0;
  const int result = _WriteFields(header, data, NULL, NULL, NULL);
  printf("_WriteFields returned %d.\n", result);
  return EXIT_FAILURE;
}
