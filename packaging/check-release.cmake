# Fails unless the newest release of the metainfo is the project's version,
# so a version bump cannot ship without its release entry.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is '${CMAKE_MATCH_1}' "
    "but the project is ${VERSION}; add a <release> entry for it")
endif()
