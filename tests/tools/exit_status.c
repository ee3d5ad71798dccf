// Ends with the status that its argument gives, or 0: a program for the tests of run-win32.
#include <stdlib.h>

int main(int argc, char** argv) { return argc > 1 ? atoi(argv[1]) : 0; }
