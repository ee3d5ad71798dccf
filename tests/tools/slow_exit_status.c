// Writes "start", waits as many seconds as its first argument gives, writes "end" and ends with the
// status that its second gives; it takes Ctrl-C as handled. It waits a second at a time on an
// event, which Wine's server times, so that it fails if the server ends. With a third argument it
// starts a copy of itself after "start", detached, which Wine puts in a session of its own: a
// program for the tests of run-win32.
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static BOOL WINAPI handled(DWORD event) {
  (void)event;
  return TRUE;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  SetConsoleCtrlHandler(handled, TRUE);
  puts("start");
  fflush(stdout);
  if (argc > 3) {
    char line[MAX_PATH + 64];
    STARTUPINFOA startup = {.cb = sizeof startup};
    PROCESS_INFORMATION started;
    snprintf(line, sizeof line, "\"%s\" %s %s", argv[0], argv[1], argv[2]);
    if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, DETACHED_PROCESS, NULL, NULL, &startup,
                        &started))
      return 2;
  }
  HANDLE never = CreateEventA(NULL, TRUE, FALSE, NULL);
  for (int second = 0; second < atoi(argv[1]); ++second) WaitForSingleObject(never, 1000);
  puts("end");
  fflush(stdout);
  return atoi(argv[2]);
}
