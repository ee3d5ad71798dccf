// Ends with the status that its argument gives, or 0, as the DLL that it imports reads it: a
// program for the tests of run-win32 that cannot start where Windows finds no such DLL.
__declspec(dllimport) int status_of(const char* text);

int main(int argc, char** argv) { return argc > 1 ? status_of(argv[1]) : 0; }
