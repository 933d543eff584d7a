# The program's Windows resources: its icon, the manifest and the version
# block, made from the project's own data. The company and the copyright
# holder are the About window's group and author (ui/windows/CMakeLists.txt),
# so a packager sets them once; their defaults name nobody. Sets
# windowsResourceFile to the .rc file to build into the program.
set(versionDots ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
string(REPLACE "." "," versionCommas ${versionDots})
set(exeName bankwright${CMAKE_EXECUTABLE_SUFFIX})
set(iconFile ${CMAKE_CURRENT_LIST_DIR}/bankwright.ico)

# The licence's year and name: "Copyright (c) 2026 <author>, MIT License".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "^([^\n]*)\n\nCopyright \\(c\\) ([0-9]+) " licenseHead "${license}")
set(copyright "Copyright (c) ${CMAKE_MATCH_2} ${BANKWRIGHT_AUTHOR}, ${CMAKE_MATCH_1}")

# A resource string escapes a quote by doubling it and takes a backslash as
# an escape.
foreach(text IN ITEMS BANKWRIGHT_GROUP copyright)
  string(REPLACE "\\" "\\\\" escaped "${${text}}")
  string(REPLACE "\"" "\"\"" escaped "${escaped}")
  set(rc_${text} "${escaped}")
endforeach()
set(rcCompany "${rc_BANKWRIGHT_GROUP}")
set(rcCopyright "${rc_copyright}")

set(manifestFile ${CMAKE_CURRENT_BINARY_DIR}/bankwright.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/bankwright.manifest.in ${manifestFile} @ONLY)
set(windowsResourceFile ${CMAKE_CURRENT_BINARY_DIR}/bankwright.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/bankwright.rc.in ${windowsResourceFile} @ONLY)
