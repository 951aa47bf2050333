# The game installed into an empty folder, then removed as the README says:
# every path the install writes is in install_manifest.txt, the link in bin/
# leads to the program, and removing what the manifest lists leaves no file or
# link behind.
# Usage: cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed: ${status}")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false ${PREFIX}/*)
file(STRINGS ${BUILD}/install_manifest.txt listed)
list(SORT written)
list(SORT listed)
if(NOT written STREQUAL listed)
  message(FATAL_ERROR "written:\n${written}\nbut the manifest lists:\n${listed}")
endif()

set(link ${PREFIX}/bin/kvelbit)
file(REAL_PATH ${link} program)
if(NOT IS_SYMLINK ${link} OR NOT program STREQUAL "${PREFIX}/libexec/kvelbit/kvelbit")
  message(FATAL_ERROR "${link} does not lead to the program but to ${program}")
endif()

execute_process(COMMAND sh -c "xargs -d '\\n' rm -f < '${BUILD}/install_manifest.txt'" RESULT_VARIABLE status)
file(GLOB_RECURSE left LIST_DIRECTORIES false ${PREFIX}/*)
if(NOT status EQUAL 0 OR left)
  message(FATAL_ERROR "the removal failed (${status}) or left:\n${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})
