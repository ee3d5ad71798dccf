// One return on its way through the library: in, checked, reported on and listed for printing.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tamo/wrapper/native/tamodata.h"

#define COUNT(array) (sizeof(array) / sizeof((array)[0]))

// A made-up income-tax return for the test office 9198.
static const SteuerFallSchluessel kKey = {.StNr = "9198011310010"};
static const char kJahr[] = "2008";

static const struct {
  const char* feldkennung;
  const char* lfdNrVordruck;
  const char* wert;
} kFields[] = {
    {"0206920", "00002", "+1200"},
    {"0206920", "00001", "31000"},
    {"0101800", "00001", "J\xFCrgen Wei\xDF"},
    {"0100001", "00001", "X"},
    {"0100001", "00001", "X"},
};

/// Prints a text of the library, which is ISO 8859-15, as UTF-8.
static void print(const char* text) {
  static const char* const kUnlikeLatin1[256] = {
      [0xA4] = "€", [0xA6] = "Š", [0xA8] = "š", [0xB4] = "Ž",
      [0xB8] = "ž", [0xBC] = "Œ", [0xBD] = "œ", [0xBE] = "Ÿ"};
  for (const unsigned char* c = (const unsigned char*)text; *c; ++c) {
    if (kUnlikeLatin1[*c]) {
      fputs(kUnlikeLatin1[*c], stdout);
    } else if (*c >= 0x80) {
      printf("%c%c", 0xC0 | *c >> 6, 0x80 | (*c & 0x3F));
    } else if (*c != '\r') {
      putchar(*c);
    }
  }
}

static void put(char* text, size_t position, const char* value) {
  while (*value) text[position++] = *value++;
}

/// Writes the two fixed-width texts of the return and hands them in.
static int handIn(void) {
  char header[2718];
  snprintf(header, sizeof header, "%-2715s\r\n", "V");
  put(header, 5, "9198");  // The tax office.
  put(header, 9, "S");     // The key is a tax number.
  put(header, 10, kKey.StNr);
  put(header, 23, "10");  // Income tax.
  put(header, 25, kJahr);

  char data[1024];
  int length = snprintf(data, sizeof data, "%-88s", "D");
  for (size_t i = 0; i < COUNT(kFields); ++i) {
    // Field, line, form copy, a number of the caller's own, length of the value, value.
    length += snprintf(data + length, sizeof data - length, "%s01%s%010d%03d%s",
                       kFields[i].feldkennung, kFields[i].lfdNrVordruck, (int)i + 1,
                       (int)strlen(kFields[i].wert), kFields[i].wert);
  }
  snprintf(data + length, sizeof data - length, "\r\n");

  return _WriteFields(header, data, NULL, NULL, NULL);
}

static void showForm(const char* name, short isPresent) {
  printf("  %-18s%s\n", name, isPresent ? "yes" : "no");
}

static void showForms(void) {
  puts("Forms");
  showForm("ESt1A", _CheckDB_EndsD_ESt1A_Exists(&kKey, kJahr));
  showForm("N, first person", _CheckDB_EndsD_N_Mann_Exists(&kKey, kJahr));
  showForm("N, second person", _CheckDB_EndsD_N_Frau_Exists(&kKey, kJahr));
  showForm("KAP", _CheckDB_EndsD_KAP_Exists(&kKey, kJahr));
}

static void showErrors(void) {
  // The caller finds one error, a plus sign; the library finds the other, a field given twice.
  _FillDB_Errorcode(&kKey, kJahr, "0206920", "01", "00002", 10093);
  _dbCheck_EndsD_Dubletten(&kKey, kJahr);

  char* report = NULL;
  _getErrorsAsXML(&report);
  puts("\nError report");
  if (report) print(report);
  _releaseMemory(report);
}

static void showPrintFields(void) {
  TamoWrapperArray* array = NULL;
  _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&array);
  puts("\nFields in print order\n  form    copy   field    value");
  const PrintFeldStruct* fields = array->items;
  for (int i = 0; i < array->count; ++i) {
    const DB_EndsD* part = &fields[i].endsD;
    printf("  %-8s%-7s%-9s", fields[i].formular.VordruckName, part->LfdNrVordruck,
           part->Feldkennung);
    print(part->Wert);
    putchar('\n');
  }
  _releaseTamoWrapperArray(array);
}

int main(void) {
  const int rejection = handIn();
  if (rejection != 0) {
    fprintf(stderr, "The return was rejected with code %d.\n", rejection);
    return EXIT_FAILURE;
  }
  printf("Stored the %s return of tax number %s.\n\n", kJahr, kKey.StNr);

  showForms();
  showErrors();
  showPrintFields();
  _ResetDB();
  return EXIT_SUCCESS;
}
