// Prints the seconds from loading the library to its first answer out of the catalogue.

#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

int main(void) {
  const double start = now();
  void* library = dlopen(TAMODATA_LIBRARY_PATH, RTLD_NOW);
  if (!library) return EXIT_FAILURE;
  short (*isSupported)(const char* jahr, const char* unterfallArt) =
      dlsym(library, "_dbCheck_Veranlagungsjahr_Supported");
  if (!isSupported || !isSupported("2008", "10")) return EXIT_FAILURE;
  printf("%.6f\n", now() - start);
  return EXIT_SUCCESS;
}
