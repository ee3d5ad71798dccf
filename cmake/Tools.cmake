# The build steps that run the Python tools.

find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE TAMODATA_TOOL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*.py)

# Runs tools/<tool>.py, which reads the lists in the folders FROM and writes FILES into the folder
# TO. The paths of those files are returned in <result>. DEPENDS names generated lists.
function(tamo_run_tool tool result)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" TO "FROM;FILES;DEPENDS")
  if(NOT arg_DEPENDS)
    list(TRANSFORM arg_FROM APPEND /*.tsv OUTPUT_VARIABLE patterns)
    file(GLOB arg_DEPENDS CONFIGURE_DEPENDS ${patterns})
  endif()
  list(TRANSFORM arg_FILES PREPEND ${arg_TO}/ OUTPUT_VARIABLE files)
  add_custom_command(
    OUTPUT ${files}
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/${tool}.py ${arg_FROM} ${arg_TO}
    DEPENDS ${TAMODATA_TOOL_SOURCES} ${arg_DEPENDS}
    COMMENT "Running ${tool}.py"
    VERBATIM)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds the sources that tamo_run_tool() makes in the calling folder to the data library. Build rules
# do not reach across folders, hence the target <name> in between.
function(tamo_add_generated_sources name)
  add_custom_target(${name} DEPENDS ${ARGN})
  add_dependencies(tamodata ${name})
  target_sources(tamodata PRIVATE ${ARGN})
endfunction()
