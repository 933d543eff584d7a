# The documents that travel with the program on Linux: the manual page, the
# licence in Debian's machine-readable copyright format, the changelog and
# lintian's overrides. Made in the build folder, gzipped as Debian wants.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(documentDir ${CMAKE_CURRENT_BINARY_DIR}/documents)

# Roff takes a backslash as an escape; the About texts are shown as typed.
foreach(text IN ITEMS Author Email Group Website Signature)
  string(TOUPPER ${text} cacheName)
  string(REPLACE "\\" "\\e" man${text} "${BANKWRIGHT_${cacheName}}")
endforeach()
# The page's date is that of the newest release the metainfo lists.
file(READ ${resourceDir}/${appId}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\" date=\"([^\"]*)\"" release "${metainfo}")
set(releaseDate ${CMAKE_MATCH_1})
configure_file(bankwright.1.in ${documentDir}/bankwright.1 @ONLY)

# The licence's notice line names the holders; its text follows, indented
# one space with "." for blank lines.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*[^\n])\n*$" notice "${license}")
set(copyrightHolders ${CMAKE_MATCH_1})
string(REPLACE "\n\n" "\n.\n" licenseText "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " licenseText " ${licenseText}")
configure_file(copyright.in ${documentDir}/copyright @ONLY)

# Debian wants an address with the maintainer's name, in the Maintainer field
# and in each changelog entry's signature. While none is published the
# package carries none, and tells lintian so, rather than inventing one.
if(BANKWRIGHT_MAINTAINER MATCHES "<[^>@]+@[^>]+>")
  set(changelogSignature "${BANKWRIGHT_MAINTAINER}")
  set(maintainerOverrides "")
else()
  set(changelogSignature "${BANKWRIGHT_MAINTAINER} <>")
  set(maintainerOverrides "# No contact address is published yet; a packager sets one in the
# CMake cache variable BANKWRIGHT_MAINTAINER as \"Name <address>\".
bankwright: malformed-contact Maintainer *
bankwright: bogus-mail-host-in-debian-changelog *")
endif()
configure_file(changelog.in ${documentDir}/changelog @ONLY)
configure_file(lintian-overrides.in ${documentDir}/bankwright @ONLY)

foreach(document IN ITEMS bankwright.1 changelog)
  add_custom_command(OUTPUT ${documentDir}/${document}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${document}
    DEPENDS ${documentDir}/${document}
    WORKING_DIRECTORY ${documentDir}
    COMMENT "Compressing ${document}"
    VERBATIM)
endforeach()
add_custom_target(bankwright_documents ALL
  DEPENDS ${documentDir}/bankwright.1.gz ${documentDir}/changelog.gz)

install(FILES ${documentDir}/bankwright.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${documentDir}/copyright ${documentDir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${documentDir}/bankwright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
