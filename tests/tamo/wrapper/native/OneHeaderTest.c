// A C caller that includes tamodata.h alone, and is built so that a call of an undeclared export
// fails to compile: the header leads to every native export, the version exports among them.

#include <stdio.h>
#include <string.h>

#include "tamo/wrapper/native/tamodata.h"

static int failures = 0;

static void expectText(const char* export, const char* text, const char* expected) {
  if (strcmp(text, expected) == 0) return;
  printf("%s gave \"%s\", not \"%s\"\n", export, text, expected);
  ++failures;
}

int main(void) {
  char product[18] = "", file[16] = "";
  getTamoSharedLibProductversion(product);
  getTamoSharedLibFileversion(file);
  expectText("getTamoSharedLibProductversion", product, "2008, 4, 8, 19604");
  expectText("getTamoSharedLibFileversion", file, "2008, 12, 18, 0");

  if (_ResetDB() != 0) {
    puts("_ResetDB failed");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
