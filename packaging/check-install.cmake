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

set(TREE ${SCRATCH}${PREFIX})
set(SEARCH ${SCRATCH})
include(${CMAKE_CURRENT_LIST_DIR}/check-shipped.cmake)
