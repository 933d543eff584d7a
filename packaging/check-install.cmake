# Installs the build into a scratch DESTDIR and compares what lands under the
# prefix with the list of files the program ships: a test or benchmark binary
# that slips into the installation fails here, as does a missing icon.
file(REMOVE_RECURSE ${SCRATCH})
# A single-configuration build without a build type has no configuration.
if(CONFIG)
  set(configOption --config ${CONFIG})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}
    ${CMAKE_COMMAND} --install ${BUILD_DIR} ${configOption}
  OUTPUT_QUIET
  RESULT_VARIABLE installResult)
if(NOT installResult EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installResult}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${SCRATCH}${PREFIX}
  ${SCRATCH}/*)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")

set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
if(installed)
  list(REMOVE_ITEM missing ${installed})
endif()
set(report "")
foreach(kind IN ITEMS unexpected missing)
  foreach(path IN LISTS ${kind})
    string(APPEND report "\n  ${kind}: ${path}")
  endforeach()
endforeach()
if(report)
  message(FATAL_ERROR "the installation under ${SCRATCH}${PREFIX} differs "
    "from ${EXPECTED}:${report}")
endif()
