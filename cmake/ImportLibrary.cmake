# The import library that MSVC's linker reads.
#
# The one that GNU ld writes holds objects without the mark of safe exception handlers, which
# MSVC's linker and lld-link refuse under /SAFESEH. So llvm-dlltool writes another, <name>.lib, from
# the C exports of the DLL: those that a C caller or an `extern "C"` declaration reaches.

if(WIN32)
  find_program(TAMODATA_LLVM_DLLTOOL llvm-dlltool REQUIRED
               DOC "Writes the import library for MSVC's linker")
endif()

# Writes <name>.lib beside the GNU import library of the DLL target <name>, and installs it.
function(tamo_add_msvc_import_library name)
  set(linker_exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.linker.def)
  set(c_exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
  set(library ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${name}.lib)

  target_link_options(${name} PRIVATE LINKER:--output-def,${linker_exports})
  # Callers import by the name without the stdcall suffix (-k), which the DLL exports as well.
  add_custom_command(
    TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFROM=${linker_exports} -DTO=${c_exports}
            -DLIBRARY=$<TARGET_FILE_NAME:${name}> -P ${PROJECT_SOURCE_DIR}/cmake/CExports.cmake
    COMMAND ${TAMODATA_LLVM_DLLTOOL} -m i386 -k -d ${c_exports} -l ${library}
    BYPRODUCTS ${linker_exports} ${c_exports} ${library}
    COMMENT "Writing ${name}.lib for MSVC's linker"
    VERBATIM)
  install(FILES ${library} TYPE LIB)
endfunction()
