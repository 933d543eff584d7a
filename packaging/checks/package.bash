# The checks of the Debian package, one function a check, which run-check
# runs. The set-ups build the package, here and in a second clone in
# another folder, which must give the same bytes, and run lintian once;
# the checks look at what it holds: exactly the files of
# packaging/installed-files.txt, metainfo that finds its desktop file, icons
# of the size their folders name, the Qt 6 libraries and the fonts among
# the dependencies, which apt can satisfy, a manual page that man formats
# cleanly, no error or warning from lintian and none of its notes on
# hardening or unneeded sections, no library search path in the binary,
# and a binary that starts and stays up.

# What the set-ups made; a set-up writes a path last, once all is there.
deb=$(cat "$work/deb-path" 2>/dev/null)
unpacked="$work/root"
binary="$unpacked/usr/bin/bankwright"
manPage="$unpacked/usr/share/man/man1/bankwright.1.gz"

# As a user makes it: scripts/package gives one commit's package the same
# bytes by itself.
setup_build() {
  rm -rf "$work/deb-path" "$unpacked"
  mkdir -p "$work"
  deb=$("$root/scripts/package") || stop "scripts/package failed"
  echo "checking $deb"
  dpkg-deb -x "$deb" "$unpacked" || stop "dpkg-deb -x $deb"
  [ -x "$binary" ] || stop "no executable usr/bin/bankwright in the package"
  echo "$deb" >"$work/deb-path"
}

# The same package from a second clone in another folder.
setup_second_clone_build() {
  rm -f "$work/second-deb-path"
  mkdir -p "$work"
  local clone secondDeb
  clone=$("$root/scripts/lib/second-clone") || stop "scripts/lib/second-clone failed"
  secondDeb=$("$clone/scripts/package") || stop "scripts/package failed in the second clone $clone"
  echo "$secondDeb" >"$work/second-deb-path"
}

check_same_bytes() {
  "$root/scripts/lib/same-bytes" "$deb" "$(cat "$work/second-deb-path")" \
    || fail "two builds of one commit give different packages"
}

# Lintian, Debian's package checker, once for the checks of what it says.
# Of its info tags, the hardening flags and the stripped sections are the
# build's to get right; the others are printed here for the reader.
setup_lintian() {
  rm -f "$work/lintian"
  lintian --pedantic --display-info --fail-on none "$deb" >"$scratch/lintian" 2>"$scratch/lintian-errors" \
    || stop "lintian could not check the package: $(cat "$scratch/lintian-errors")"
  cat "$scratch/lintian"
  mv "$scratch/lintian" "$work/lintian"
}

check_lintian_finds_no_error_or_warning() {
  if grep -Eq '^[EW]: ' "$work/lintian"; then
    fail "lintian reports errors or warnings: $(grep -E '^[EW]: ' "$work/lintian" | tr '\n' ' ')"
  fi
}

check_lintian_finds_the_binary_hardened_and_stripped() {
  local buildTags='^I: [^ ]+ (hardening-|binary-has-unneeded-section)'
  if grep -Eq "$buildTags" "$work/lintian"; then
    fail "lintian finds the binary built or stripped short: $(grep -E "$buildTags" "$work/lintian" | tr '\n' ' ')"
  fi
}

# The package installs under /usr; the list names paths below the prefix.
check_holds_the_listed_files() {
  holds_exactly "$unpacked/usr" "$unpacked" "$root/packaging/installed-files.txt" "the package"
}

# The metainfo as installed: its launchable must name the shipped desktop file.
check_metainfo_finds_its_desktop_file() {
  appstreamcli validate-tree --no-net --explain "$unpacked/usr" >"$scratch/tree" 2>&1 \
    || fail "appstreamcli validate-tree on the unpacked package: $(cat "$scratch/tree")"
}

check_icons_are_the_size_their_folders_name() {
  # The application id, as the package's one desktop entry is named.
  local appId icon size description found=
  appId=$(basename "$unpacked"/usr/share/applications/*.desktop .desktop)
  for icon in "$unpacked"/usr/share/icons/hicolor/*/apps/"$appId".png; do
    [ -f "$icon" ] || continue
    found=yes
    size=$(basename "$(dirname "$(dirname "$icon")")")
    description=$(file -b "$icon")
    case "$description" in
      "PNG image data, ${size/x/ x }, "*) ;;
      *) fail "icon in $size is not a $size PNG: $description" ;;
    esac
  done
  [ -n "$found" ] || fail "no icon named $appId.png in usr/share/icons/hicolor"
}

# Each Qt 6 library the binary links, libQt6Widgets.so.6 say, must be
# there as its Debian package, libqt6widgets6; Debian's 64-bit time
# transition may add a t64 suffix.
check_depends_on_the_qt_libraries_it_links() {
  local depends qtModules module library
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  qtModules=$(readelf -d "$binary" 2>/dev/null | sed -n 's/.*Shared library: \[libQt6\([A-Za-z]*\)\.so\.6\].*/\1/p')
  [ -n "$qtModules" ] || fail "usr/bin/bankwright links no Qt 6 library"
  for module in $qtModules; do
    library="libqt6${module,,}6"
    if ! grep -Eq "(^|, )${library}(t64)?( |,|$)" <<<"$depends"; then
      fail "Depends lacks $library, needed for libQt6$module.so.6"
    fi
  done
}

# The layout needs Arial's widths, which Liberation Sans has.
check_depends_on_liberation_fonts() {
  grep -Fq 'fonts-liberation2 | fonts-liberation' <<<"$(dpkg-deb -f "$deb" Depends)" \
    || fail "Depends lacks fonts-liberation2 | fonts-liberation"
}

# Debian's own checks of a manual page: a NAME line that whatis can index,
# and a page that groff formats without a warning.
check_manual_page_has_a_whatis_entry() {
  [ -f "$manPage" ] || stop "no manual page usr/share/man/man1/bankwright.1.gz"
  lexgrog "$manPage" >/dev/null || fail "lexgrog finds no whatis entry in bankwright(1)"
}

check_manual_page_formats_without_warnings() {
  [ -f "$manPage" ] || stop "no manual page usr/share/man/man1/bankwright.1.gz"
  local manWarnings
  manWarnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manPage" 2>&1 >/dev/null)
  [ -z "$manWarnings" ] || fail "man --warnings on bankwright(1): $manWarnings"
}

# What `apt-get install ./bankwright_*.deb` would do here, without doing it:
# every dependency must be found among the installed or available packages.
check_apt_can_install_it() {
  apt-get install --simulate "$deb" >"$scratch/simulated" 2>&1 \
    || fail "apt-get cannot install the package: $(cat "$scratch/simulated")"
}

# Qt comes from the system's library folders; a search path of the build's
# own would only widen what the loader looks at.
check_binary_has_no_library_search_path() {
  readelf -d "$binary" >"$scratch/dynamic" || stop "readelf cannot read usr/bin/bankwright"
  if grep -Eq '\((RPATH|RUNPATH)\)' "$scratch/dynamic"; then
    fail "usr/bin/bankwright carries a library search path: $(grep -E 'R(UN)?PATH' "$scratch/dynamic")"
  fi
}

check_binary_stays_up() {
  local runtime="$scratch/runtime"
  mkdir -m 700 "$runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$root/scripts/lib/stays-up" 3 "$binary" >"$scratch/up" \
    || fail "the unpacked binary $(cat "$scratch/up")"
}
