# Debian's hardening flags on every optimised build made where dpkg-buildflags
# is installed: the Debian package, the release preset, scripts/run and the
# tested dev build alike. They are what dpkg-buildflags adds with every
# hardening feature on over what it gives with them all off (on amd64:
# -fstack-protector-strong, -D_FORTIFY_SOURCE=2, format checks, RELRO and
# bind now), so they follow Debian's choice for each architecture. The
# sanitizer presets turn this off: they check what these flags guard, and
# the fortified wrappers would bypass some of their interceptors.
option(BANKWRIGHT_HARDENING "Build optimised configurations with Debian's hardening flags" ON)

if(BANKWRIGHT_HARDENING AND NOT (WIN32 OR APPLE))
  find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
endif()

if(BANKWRIGHT_HARDENING AND DPKG_BUILDFLAGS_EXECUTABLE)
  # Sets hardening<flagsName>, say hardeningLDFLAGS, to the hardening part of
  # dpkg-buildflags' value for flagsName.
  function(bankwright_hardening_flags flagsName)
    foreach(features IN ITEMS on off)
      if(features STREQUAL "on")
        set(maintainerOptions hardening=+all)
      else()
        set(maintainerOptions hardening=-all)
      endif()
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maintainerOptions}
          ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${flagsName}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags_${features} UNIX_COMMAND "${flags}")
    endforeach()
    if(flags_off)
      list(REMOVE_ITEM flags_on ${flags_off})
    endif()
    set(hardening${flagsName} ${flags_on} PARENT_SCOPE)
  endfunction()

  bankwright_hardening_flags(CPPFLAGS)
  bankwright_hardening_flags(CXXFLAGS)
  bankwright_hardening_flags(LDFLAGS)
  list(JOIN hardeningCPPFLAGS " " shown)
  foreach(flagsName IN ITEMS CXXFLAGS LDFLAGS)
    list(JOIN hardening${flagsName} " " flags)
    string(APPEND shown " ${flags}")
  endforeach()
  message(STATUS "Hardening of optimised builds: ${shown}")

  # _FORTIFY_SOURCE works only with optimisation, so a Debug build has none.
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_library(bankwright_hardening INTERFACE)
  target_compile_options(bankwright_hardening INTERFACE "$<${optimised}:${hardeningCPPFLAGS};${hardeningCXXFLAGS}>")
  target_link_options(bankwright_hardening INTERFACE "$<${optimised}:${hardeningLDFLAGS}>")
elseif(BANKWRIGHT_HARDENING AND NOT (WIN32 OR APPLE))
  message(STATUS "dpkg-buildflags not found (Debian package dpkg-dev): "
    "building without Debian's hardening flags")
endif()

# Gives every target this project defines in `directory` and below the
# hardening flags, and no one else's: a parent project's targets, or what
# it adds beside this one, keep their own flags.
function(bankwright_harden_targets directory)
  if(NOT TARGET bankwright_hardening)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE bankwright_hardening)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    bankwright_harden_targets(${subdirectory})
  endforeach()
endfunction()
