// Keeps the C++ runtime loaded once this library has brought it in. Linux never unloads it; Windows
// unloads it with the last DLL that uses it.

#ifdef _WIN32

#include <windows.h>

namespace {

/// The C++ runtime allocates its emergency pool for exceptions each time it is loaded, and never
/// frees it. A host that loads and unloads this library again and again would lose that pool on
/// each round, so the runtime stays loaded for the rest of the process, and with it the DLLs that
/// it needs. It holds no state of this library's, so a reload still starts afresh.
const struct PinRuntime {
  PinRuntime() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"libstdc++-6.dll", &module);
  }
} kPinRuntime;

}  // namespace

#endif
