#include "tamoutil/Environment.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace tamoutil {
namespace {

namespace fs = std::filesystem;

/// An address inside this library, by which the loader finds it.
const char kAnchor = 0;

#ifdef _WIN32

fs::path libraryFile() {
  constexpr DWORD kFlags =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(kFlags, &kAnchor, &module)) return {};
  std::wstring name(UNICODE_STRING_MAX_CHARS, L'\0');
  name.resize(GetModuleFileNameW(module, name.data(), name.size()));
  return name;
}

#else

fs::path libraryFile() {
  Dl_info info{};
  if (dladdr(&kAnchor, &info) == 0) return {};
  std::error_code ignored;
  return fs::absolute(info.dli_fname, ignored);
}

#endif

// Taken at load: the loader may know the library by a path relative to the working directory.
const fs::path kLibraryFolder = libraryFile().parent_path();

}  // namespace

fs::path pathFromEnvironment(const char* variable) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(fs::path(variable).c_str());
#else
  const char* value = std::getenv(variable);
#endif
  return value ? fs::path(value) : fs::path();
}

std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

const fs::path& libraryFolder() { return kLibraryFolder; }

}  // namespace tamoutil
