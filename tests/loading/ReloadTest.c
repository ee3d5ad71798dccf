// Loads and unloads the data library round after round, as a host that reloads it does, and checks
// that each load starts empty and that the process's heaps stay flat. It is a C program, so that
// only the library itself brings in the C++ runtime.

#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "tamo/wrapper/native/tamodata.h"

enum { kWarmUpRounds = 3, kRounds = 30, kBytesPerRound = 1024 };

static const SteuerFallSchluessel kKey = {.StNr = "9198011310010"};
static const char kJahr[] = "2008";
// Field, line, form copy, a number of the caller's own, length of the value, value.
static const char kPart[] =
    "0206920"
    "01"
    "00001"
    "0000000001"
    "005"
    "31000";

/// The functions of one load.
typedef struct Library {
  HMODULE module;
  __typeof__(_WriteFields)* writeFields;
  __typeof__(_CheckDB_EndsD_N_Mann_Exists)* nMannExists;
  __typeof__(_FillDB_Errorcode)* fillErrorcode;
  __typeof__(_getErrorsAsXML)* getErrorsAsXml;
  __typeof__(_releaseMemory)* releaseMemory;
} Library;

static int failures = 0;

static void expect(int condition, int round, const char* what) {
  if (condition) return;
  printf("round %d: %s\n", round, what);
  ++failures;
}

static void* find(HMODULE module, const char* name) { return (void*)GetProcAddress(module, name); }

static int load(Library* library) {
  library->module = LoadLibraryA("tamodata.dll");
  if (!library->module) return 0;
  library->writeFields = find(library->module, "_WriteFields");
  library->nMannExists = find(library->module, "_CheckDB_EndsD_N_Mann_Exists");
  library->fillErrorcode = find(library->module, "_FillDB_Errorcode");
  library->getErrorsAsXml = find(library->module, "_getErrorsAsXML");
  library->releaseMemory = find(library->module, "_releaseMemory");
  return library->writeFields && library->nMannExists && library->fillErrorcode &&
         library->getErrorsAsXml && library->releaseMemory;
}

/// Whether the error report names the code.
static int reports(const Library* library, const char* code) {
  char* report = NULL;
  library->getErrorsAsXml(&report);
  const int found = report && strstr(report, code);
  library->releaseMemory(report);
  return found;
}

/// A return with one part of form N, handed in and given an error, both of which the store keeps
/// up to the unload.
static void road(const Library* library, int round) {
  char header[2718];
  snprintf(header, sizeof header, "V0001%-4s%-1s%-13s%-2s%-4s%-2s%2684s\r\n", "9198", "S",
           kKey.StNr, "10", kJahr, "01", "");
  char data[256];
  snprintf(data, sizeof data, "D0001%-4s%-1s%-13s%-2s%-4s%-2s%57s%s\r\n", "9198", "S", kKey.StNr,
           "10", kJahr, "01", "", kPart);

  expect(!library->nMannExists(&kKey, kJahr), round, "the return of the last load is still there");
  expect(!reports(library, "10093"), round, "the error of the last load is still there");
  expect(library->writeFields(header, data, NULL, NULL, NULL) == 0, round, "the return is refused");
  expect(library->nMannExists(&kKey, kJahr), round, "the return was not stored");
  library->fillErrorcode(&kKey, kJahr, "0206920", "01", "00001", 10093);
  expect(reports(library, "10093"), round, "the error was not stored");
}

/// The bytes that the process's heaps hand out.
static size_t busyBytes(void) {
  HANDLE heaps[256];
  const DWORD count = GetProcessHeaps(256, heaps);
  size_t total = 0;
  for (DWORD i = 0; i < count && i < 256; ++i) {
    PROCESS_HEAP_ENTRY entry = {.lpData = NULL};
    HeapLock(heaps[i]);
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return total;
}

int main(void) {
  size_t before = 0;
  for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
    if (round == kWarmUpRounds) before = busyBytes();
    Library library;
    if (!load(&library)) {
      printf("round %d: the library or one of its exports is missing\n", round);
      return 1;
    }
    road(&library, round);
    FreeLibrary(library.module);
    expect(!GetModuleHandleA("tamodata.dll") && !GetModuleHandleA("tamoutil.dll"), round,
           "the libraries stay loaded");
  }

  const long growth = ((long)busyBytes() - (long)before) / kRounds;
  printf("The heaps grew by %ld bytes a round over %d rounds.\n", growth, kRounds);
  expect(growth < kBytesPerRound, kRounds, "the heaps grow by 1 KB a round or more");
  return failures != 0;
}
