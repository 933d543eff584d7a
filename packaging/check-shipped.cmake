# Compares what a release holds with the list of what it ships, and fails
# naming every file missing or not expected: the installation, the Debian
# package and the Windows zip are each checked by it.
#   cmake -DTREE=<folder> -DEXPECTED=<list> [-DSEARCH=<folder>] -P check-shipped.cmake
# EXPECTED holds a path below TREE a line; # starts a comment. SEARCH, TREE
# by default, is where files are looked for, so that a file put beside TREE
# (as ../etc/...) is found too.
if(NOT SEARCH)
  set(SEARCH ${TREE})
endif()
file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE ${TREE} ${SEARCH}/*)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")

set(unexpected ${shipped})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
if(shipped)
  list(REMOVE_ITEM missing ${shipped})
endif()
set(report "")
foreach(kind IN ITEMS unexpected missing)
  foreach(path IN LISTS ${kind})
    string(APPEND report "\n  ${kind}: ${path}")
  endforeach()
endforeach()
if(report)
  message(FATAL_ERROR "${TREE} differs from ${EXPECTED}:${report}")
endif()
