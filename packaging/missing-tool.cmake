# Stands in for a validator that was not found when the build was configured.
message(FATAL_ERROR "${PROGRAM} is not installed: install the Debian package "
  "${DEBIAN_PACKAGE} (scripts/install-deps) and configure again")
