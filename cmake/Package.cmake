# What `cmake --install` gives a caller: the libraries, the headers and a CMake package.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tamodata)

set_target_properties(tamodata PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS tamodata tamoutil EXPORT tamodata
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY source/tamo source/tamoutil TYPE INCLUDE FILES_MATCHING PATTERN *.h)

install(EXPORT tamodata NAMESPACE tamodata:: FILE tamodataConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(tamodataConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tamodataConfigVersion.cmake DESTINATION ${package_dir})

# The compiler's runtime DLLs are mostly debug data.
foreach(dll IN LISTS TAMODATA_RUNTIME_DLLS)
  cmake_path(GET dll FILENAME name)
  set(stripped ${PROJECT_BINARY_DIR}/runtime/${name})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/runtime)
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${dll}
                  COMMAND_ERROR_IS_FATAL ANY)
  install(PROGRAMS ${stripped} TYPE BIN)
endforeach()
