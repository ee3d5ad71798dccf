# Keeps the C exports of the .def file that GNU ld wrote for a DLL:
#   cmake -DFROM=linker.def -DTO=c.def -DLIBRARY=name.dll -P CExports.cmake
#
# ld lists each stdcall function by its name with the suffix, `ResetDB@0`, which is how a .def file
# names it for the MSVC ABI, and its twin without the suffix as an alias, `ResetDB = ResetDB@0`.
# The aliases go, and so do C++ names, which the MSVC ABI mangles in another way, and the ordinals,
# because callers import by name.

file(STRINGS ${FROM} lines)
set(exports "LIBRARY ${LIBRARY}\nEXPORTS\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]+([^ =]+) @[0-9]+( DATA)?$")
    set(export "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    if(NOT export MATCHES "^_Z")
      string(APPEND exports "  ${export}\n")
    endif()
  endif()
endforeach()
file(WRITE ${TO} ${exports})
