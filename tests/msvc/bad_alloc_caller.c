// A caller built for the MSVC ABI cannot catch the `std::bad_alloc` of an export. The DLL's C++
// runtime unwinds by DWARF tables, which the caller's frames lack, and raises no Windows exception
// that an SEH handler, or MSVC's `catch` built on one, would see. It finds no handler, names the
// exception on standard error and ends the process inside the call. A line on standard output shows
// that the call returned or that the handler below saw the exception.

#include "../memory/ImportTable.h"
#include "tamo/wrapper/native/tamodata.h"

__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* buffer, unsigned long size,
                                              unsigned long* written, void* overlapped);

static size_t length(const char* text) {
  size_t size = 0;
  while (text[size]) ++size;
  return size;
}

/// Allocations of the C++ runtime are counted, and the one of number `refused` fails. Only that one
/// fails, so that the runtime can still throw, and name what it throws.
static long allocations = 0;
static long refused = -1;
static void* (*realMalloc)(size_t);

static void* failingMalloc(size_t size) {
  return ++allocations == refused ? (void*)0 : realMalloc(size);
}

static void copy(char* to, const char* from) {
  while (*from) *to++ = *from++;
}

static void blank(char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) text[i] = ' ';
}

static void print(const char* text) {
  unsigned long written = 0;
  WriteFile(GetStdHandle((unsigned long)-11), text, length(text), &written, 0);
}

void start(void) {
  char header[2718];
  blank(header, 2715);
  copy(header, "V0001");
  copy(header + 5, "9198S");
  copy(header + 10, "9198011310010");
  copy(header + 23, "10200801");
  copy(header + 2715, "\r\n");
  header[2717] = '\0';
  // Field, line, form copy, a number of the caller's own, length of the value, value.
  static char data[128];
  blank(data, 88);
  copy(data, "D");
  copy(data + 88,
       "0100001"
       "01"
       "00001"
       "0000000001"
       "001"
       "X"
       "\r\n");

  // The first call sets up what the library keeps for good, such as its loggers. The second counts
  // the allocations of handing the return in, and the last of them fails in the third.
  realMalloc = (void* (*)(size_t))GetProcAddress(GetModuleHandleA("msvcrt.dll"), "malloc");
  redirectImport("libstdc++-6.dll", "malloc", (void*)failingMalloc);
  for (int call = 0; call < 2; ++call) {
    allocations = 0;
    if (_WriteFields(header, data, 0, 0, 0) != 0) ExitProcess(1);
  }
  refused = allocations;
  allocations = 0;
  __try {
    _WriteFields(header, data, 0, 0, 0);
    print("_WriteFields returned.\n");
  } __except (1) {
    print("An SEH handler caught the exception.\n");
  }
  ExitProcess(1);
}
