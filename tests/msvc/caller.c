// A caller built for the MSVC ABI against tamodata.lib, with no C runtime: it has an entry point of
// its own, writes through kernel32 and calls a few exports of both sets, with each kind of
// argument and result. A wrong name fails the link; a wrong calling convention or record layout
// fails a check.

#include "tamo/wrapper/native/tamodata.h"

// The foreign set is declared for C++ callers. These few take and give C types only.
TAMODATA_API int TAMODATA_CALL CheckDB_EndsD_N_Mann_Exists(const SteuerFallSchluessel* key,
                                                           const char* jahr);
TAMODATA_API int TAMODATA_CALL FillDB_EndsD(DB_EndsD endsD);
TAMODATA_API int TAMODATA_CALL dbCheck_Veranlagungsjahr_Supported(const char* jahr,
                                                                  const char* unterfallArt);
TAMODATA_API int TAMODATA_CALL ResetDB(void);

__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* buffer, unsigned long size,
                                              unsigned long* written, void* overlapped);

// The compiler may call these for records.
void* memcpy(void* to, const void* from, size_t size) {
  for (size_t i = 0; i < size; ++i) ((char*)to)[i] = ((const char*)from)[i];
  return to;
}

void* memset(void* to, int byte, size_t size) {
  for (size_t i = 0; i < size; ++i) ((char*)to)[i] = (char)byte;
  return to;
}

static size_t length(const char* text) {
  size_t size = 0;
  while (text[size]) ++size;
  return size;
}

static int equal(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

static void copy(char* to, const char* from) {
  while (*from) *to++ = *from++;
}

static void print(const char* text) {
  unsigned long written = 0;
  WriteFile(GetStdHandle((unsigned long)-11), text, length(text), &written, 0);
}

static int failures = 0;

static void expect(int condition, const char* what) {
  print(condition ? "ok      " : "FAILED  ");
  print(what);
  print("\n");
  failures += !condition;
}

static const SteuerFallSchluessel kKey = {.StNr = "9198011310010"};
static const char kJahr[] = "2008";

static char data[256];
static DB_EndsD part;

/// The fixed-width texts of a return with one part of form N.
static void writeTexts(char* header) {
  memset(header, ' ', 2715);
  copy(header, "V0001");
  copy(header + 5, "9198S");
  copy(header + 10, kKey.StNr);
  copy(header + 23, "10200801");
  copy(header + 2715, "\r\n");
  header[2717] = '\0';
  memset(data, ' ', 88);
  copy(data, "D0001");
  copy(data + 5, "9198S");
  copy(data + 10, kKey.StNr);
  copy(data + 23, "10200801");
  // Field, line, form copy, a number of the caller's own, length of the value, value.
  copy(data + 88,
       "0206920"
       "01"
       "00001"
       "0000000001"
       "005"
       "31000"
       "\r\n");
}

static void setPart(const char* lfdNrVordruck, const char* wert) {
  memset(&part, 0, sizeof part);
  copy(part.StNr, kKey.StNr);
  copy(part.Jahr, kJahr);
  copy(part.Feldkennung, "0206920");
  copy(part.ZeilenIndex, "01");
  copy(part.LfdNrVordruck, lfdNrVordruck);
  copy(part.Laenge, "005");
  copy(part.Wert, wert);
}

static int hasValue(const char* lfdNrVordruck, const char* expected) {
  char* wert = 0;
  _getWertFromTableEndsDField(&kKey, kJahr, "0206920", "01", lfdNrVordruck, &wert);
  const int found = wert && equal(wert, expected);
  _releaseMemory(wert);
  return found;
}

// More than 4 KB of locals, as a caller's often has: its stack is committed at the start, since
// nothing probes it.
void start(void) {
  char header[2718];
  DB_EndsV vorsatz = {0};
  char version[20] = {0};
  getTamoSharedLibProductversion(version);
  expect(equal(version, "2008, 4, 8, 19604"), "getTamoSharedLibProductversion");
  expect(equal(END_OF_EINGANGSDATENSATZ, "\r\n"), "END_OF_EINGANGSDATENSATZ");
  expect(dbCheck_Veranlagungsjahr_Supported(kJahr, "10") == 1,
         "dbCheck_Veranlagungsjahr_Supported");

  writeTexts(header);
  expect(_WriteFields(header, data, 0, 0, 0) == 0, "_WriteFields");
  expect(_GetDB_EndsV(&vorsatz, &kKey, kJahr) == 0 && equal(vorsatz.StNr, kKey.StNr),
         "_GetDB_EndsV");
  expect(_CheckDB_EndsD_N_Mann_Exists(&kKey, kJahr) == 1, "_CheckDB_EndsD_N_Mann_Exists");
  expect(CheckDB_EndsD_N_Mann_Exists(&kKey, kJahr) == 1, "CheckDB_EndsD_N_Mann_Exists");
  expect(hasValue("00001", "31000"), "_getWertFromTableEndsDField");

  setPart("00002", "42000");
  expect(_FillDB_EndsD(part) == 0 && hasValue("00002", "42000"), "_FillDB_EndsD");
  setPart("00003", "17000");
  expect(FillDB_EndsD(part) == 0 && hasValue("00003", "17000"), "FillDB_EndsD");
  expect(_checkFieldExists(&kKey, kJahr, "0206920", "01", "00003") == 1, "_checkFieldExists");

  expect(ResetDB() == 0 && !_CheckDB_EndsD_N_Mann_Exists(&kKey, kJahr), "ResetDB");
  ExitProcess(failures != 0);
}
