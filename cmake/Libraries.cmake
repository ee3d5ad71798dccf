# What the two shared libraries have in common.

find_path(TAMODATA_BOOST_DIR boost/lexical_cast.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED
          HINTS /usr/include DOC "The folder that holds Boost's headers")

# A cross compiler must not see the host's other headers, so Boost is reached through a link.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/third_party)
file(CREATE_LINK ${TAMODATA_BOOST_DIR}/boost ${PROJECT_BINARY_DIR}/third_party/boost SYMBOLIC)

# The C++ runtime is linked dynamically because strings and exceptions cross the DLL boundary.
set(TAMODATA_RUNTIME_DLLS "")
if(MINGW)
  foreach(name libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH ${path} path)
    list(APPEND TAMODATA_RUNTIME_DLLS ${path})
  endforeach()
  file(COPY ${TAMODATA_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()

# Adds a shared library that exports only what its export macro marks.
function(tamo_add_library name)
  add_library(${name} SHARED ${ARGN})
  add_library(tamodata::${name} ALIAS ${name})
  target_compile_features(${name} PUBLIC c_std_11 cxx_std_20)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/source>)
  target_include_directories(${name} SYSTEM PRIVATE ${PROJECT_BINARY_DIR}/third_party)
  # The host program's locale must not change how numbers are read.
  target_compile_definitions(${name} PRIVATE BOOST_LEXICAL_CAST_ASSUME_C_LOCALE)

  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
    # Callers built with another compiler align the stack to 4 bytes only.
    target_compile_options(${name} PRIVATE -mincoming-stack-boundary=2)
    # Exports each stdcall function as both `name` and `name@bytes`.
    target_link_options(${name} PRIVATE LINKER:--add-stdcall-alias)
  else()
    # GCC's unique symbols would keep dlclose() from unloading the library.
    target_compile_options(${name} PRIVATE -fno-semantic-interposition
                                           $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    # As in a DLL, calls inside the library bind to the library's own functions.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  endif()
endfunction()
