# Fails unless the newest release in RELEASES, the first match of PATTERN's
# group, is the project's VERSION, so a version bump cannot ship without its
# release entry.
file(READ ${RELEASES} releases)
string(REGEX MATCH "${PATTERN}" release "${releases}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${RELEASES}: the newest release is '${CMAKE_MATCH_1}' "
    "but the project is ${VERSION}; add a release entry for it")
endif()
