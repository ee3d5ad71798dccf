/*
 * Ties one load of the library to the life of an object: the constructor loads, the destructor
 * gives the load back. A pointer from `find` must not be called once the object is gone.
 */
#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

/// The data library, loaded at run time as its callers load it.
class SharedLibrary {
 public:
  // A copy would give back the same load a second time.
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Null if the library exports no such name.
  template <class Function>
  Function* find(const std::string& name) const {
    return reinterpret_cast<Function*>(address(name.c_str()));
  }

#ifdef _WIN32
  SharedLibrary() : handle_(LoadLibraryA(kName)) {}
  ~SharedLibrary() { FreeLibrary(handle_); }

  static bool isLoaded() { return GetModuleHandleA(kName) != nullptr; }

 private:
  static constexpr const char* kName = "tamodata.dll";

  void* address(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(handle_, name));
  }

  HMODULE handle_;
#else
  SharedLibrary() : handle_(dlopen(TAMODATA_LIBRARY_PATH, RTLD_NOW)) {}
  ~SharedLibrary() { dlclose(handle_); }

  static bool isLoaded() {
    // `RTLD_NOLOAD` yields a handle only if the library is already loaded. That handle counts as a
    // further reference, so it is closed at once.
    void* handle = dlopen(TAMODATA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    return handle && dlclose(handle) == 0;
  }

 private:
  void* address(const char* name) const { return dlsym(handle_, name); }

  void* handle_;
#endif
};
