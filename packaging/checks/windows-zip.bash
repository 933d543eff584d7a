# The checks of the Windows release zip, one function a check, which
# run-check runs: the zip BANKWRIGHT_WINDOWS_ZIP that the cross build
# BANKWRIGHT_WINDOWS_BUILD made, whose wine prefix is its folder wine.
# It must hold exactly the files of packaging/windows/zip-files.txt (the
# program, README.txt and LICENSE.txt) in one folder, with a SHA256SUMS
# beside it that names the zip; the program must be a 64-bit (PE32+) window
# program without a console, carry the program icon in 16, 32, 48 and 256
# pixels, the version block and the manifest, import no DLL but Windows' own
# (packaging/windows/system-dlls.txt), name no folder of the build machine
# and stay up under wine; the texts must be for Windows users, with CRLF.

zip=${BANKWRIGHT_WINDOWS_ZIP:?set by the CTest project of packaging/checks}
build=${BANKWRIGHT_WINDOWS_BUILD:?set by the CTest project of packaging/checks}
name=$(basename "$zip" .zip)
unpacked="$work/unpacked"
exe="$unpacked/$name/bankwright.exe"
readme="$unpacked/$name/README.txt"
license="$unpacked/$name/LICENSE.txt"
# A value of the cross build's CMake cache.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# The version as Windows writes it, with four parts: 1.2.0.0.
windowsVersion="$(cache_value CMAKE_PROJECT_VERSION).0"

# Without the program in the zip there is nothing else to check.
setup_unpack() {
  echo "checking $zip"
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$zip") || stop "cannot unpack $zip"
  [ -f "$exe" ] || stop "no bankwright.exe in $zip"
}

check_holds_the_listed_files() {
  holds_exactly "$unpacked/$name" "$unpacked" "$root/packaging/windows/zip-files.txt" "the zip"
}

check_sha256sums_names_the_zip() {
  local sums
  sums="$(dirname "$zip")/SHA256SUMS"
  if [ ! -f "$sums" ]; then
    fail "no SHA256SUMS beside the zip"
  elif [ "$(awk '{ print $2 }' "$sums")" != "$name.zip" ] \
    || ! (cd "$(dirname "$zip")" && sha256sum --check --status SHA256SUMS); then
    fail "SHA256SUMS does not give the zip's checksum: $(cat "$sums")"
  fi
}

# The program's headers as objdump prints them, into $scratch/headers.
read_headers() {
  x86_64-w64-mingw32-objdump -p "$exe" >"$scratch/headers" || stop "objdump cannot read bankwright.exe"
}

check_program_is_pe32_plus() {
  read_headers
  grep -Eq '^Magic[[:space:]]+020b[[:space:]]+\(PE32\+\)' "$scratch/headers" \
    || fail "bankwright.exe is not PE32+: $(grep '^Magic' "$scratch/headers")"
}

check_program_is_a_window_program() {
  read_headers
  grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' "$scratch/headers" \
    || fail "bankwright.exe is not a window program: $(grep '^Subsystem' "$scratch/headers")"
}

check_program_imports_only_windows_dlls() {
  read_headers
  # DLL names are case-insensitive on Windows.
  sed -n 's/^[[:space:]]*DLL Name: //p' "$scratch/headers" | tr '[:upper:]' '[:lower:]' | sort -u >"$scratch/imports"
  grep -Ev '^(#|$)' "$root/packaging/windows/system-dlls.txt" | sort -u >"$scratch/allowed"
  [ -s "$scratch/imports" ] || fail "bankwright.exe imports no DLL at all"
  local dll
  while read -r dll; do fail "bankwright.exe imports $dll, which is not one of Windows' own"; done \
    < <(comm -23 "$scratch/imports" "$scratch/allowed")
}

# The images of an icon file, one PNG each, into a folder: icon_images
# <.ico file> <folder>. icotool names them after the file, so it is always
# icon.ico.
icon_images() {
  mkdir -p "$2"
  cp "$1" "$2/icon.ico"
  icotool -x -o "$2" "$2/icon.ico" 2>/dev/null
  rm -f "$2/icon.ico"
}

# The icon's images as Explorer reads them from the program, into
# $scratch/carried.
read_carried_icon() {
  wrestool -x --type=14 -o "$scratch/carried.ico" "$exe" 2>/dev/null
  icon_images "$scratch/carried.ico" "$scratch/carried"
}

# Against the images drawn; wrestool rebuilds the .ico file, so its bytes
# differ.
check_program_carries_the_drawn_icon() {
  read_carried_icon
  icon_images "$root/resources/bankwright.ico" "$scratch/drawn"
  if [ -z "$(ls "$scratch/drawn")" ] || ! diff -r "$scratch/carried" "$scratch/drawn" >/dev/null; then
    fail "bankwright.exe does not carry the images of resources/bankwright.ico as its icon"
  fi
}

# Explorer's sizes: small and normal icons, large icons, the largest views.
check_icon_has_explorers_sizes() {
  read_carried_icon
  local iconSizes
  iconSizes=$(ls "$scratch/carried" | sed -n 's/.*_\([0-9]*\)x[0-9]*x[0-9]*\.png$/\1/p' | sort -n | tr '\n' ' ')
  [ "$iconSizes" = "16 32 48 256 " ] || fail "the icon's images are ${iconSizes:-none}, not 16 32 48 256 pixels"
}

# The version block as Explorer's Details tab shows it, from the build's
# version and the About window's group and author.
check_version_block_as_explorer_shows_it() {
  local version=$windowsVersion licenseName expectedVersionInfo
  licenseName=$(head -n 1 "$root/LICENSE")
  expectedVersionInfo="FILEVERSION=$version
PRODUCTVERSION=$version
CompanyName=$(cache_value BANKWRIGHT_GROUP)
FileDescription=Bankwright
FileVersion=$version
InternalName=bankwright
LegalCopyright=Copyright (c) $(sed -n 's/^Copyright (c) \([0-9]*\) .*/\1/p' "$root/LICENSE") $(cache_value BANKWRIGHT_AUTHOR), $licenseName
OriginalFilename=bankwright.exe
ProductName=Bankwright
ProductVersion=$version"
  if ! wrestool -x --raw --type=16 -o "$scratch/version.res" "$exe" 2>/dev/null \
    || ! "$root/scripts/lib/version-info" "$scratch/version.res" >"$scratch/version" 2>&1; then
    fail "bankwright.exe carries no version block"
  elif ! diff <(echo "$expectedVersionInfo") "$scratch/version" >"$scratch/version-diff"; then
    fail "bankwright.exe's version block differs (< expected, > carried): $(grep "^[<>]" "$scratch/version-diff" | tr "\n" " ")"
  fi
}

# Windows 10 and 11 as supported systems, Qt 6's DPI awareness.
check_manifest_for_windows_10_and_qt_dpi_awareness() {
  if ! wrestool -x --raw --type=24 -o "$scratch/manifest.xml" "$exe" 2>/dev/null; then
    fail "bankwright.exe carries no manifest"
  elif ! python3 "$root/packaging/checks/windows-manifest.py" "$scratch/manifest.xml" "$windowsVersion" \
    >"$scratch/manifest" 2>&1; then
    fail "bankwright.exe's manifest: $(cat "$scratch/manifest")"
  fi
}

# Not the checkout, the home folder, the cache (where Qt was built and
# installed) or a temporary folder, in 8-bit or in UTF-16 strings.
check_program_names_no_folder_of_the_build_machine() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}" folder
  (strings -a "$exe"; strings -a -e l "$exe") >"$scratch/strings"
  for folder in "$root" "$HOME/" "$cache" /tmp/ .partial; do
    if grep -Fq -- "$folder" "$scratch/strings"; then
      fail "bankwright.exe names $folder: $(grep -F -- "$folder" "$scratch/strings" | head -n 3 | tr '\n' ' ')"
    fi
  done
}

check_texts_have_crlf_line_ends() {
  local file
  for file in "$readme" "$license"; do
    if [ ! -f "$file" ]; then
      fail "no $(basename "$file") in the zip"
    elif grep -q $'[^\r]$\|^$' "$file" || [ -n "$(tail -c 1 "$file" | tr -d '\n')" ]; then
      fail "$(basename "$file") has line ends other than CRLF"
    fi
  done
}

check_licence_is_the_repositorys() {
  [ -f "$license" ] || stop "no LICENSE.txt in the zip"
  cmp -s <(tr -d '\r' <"$license") "$root/LICENSE" || fail "LICENSE.txt is not the licence of the repository"
}

# README.txt as one line of words, into $words, so that the checks do not
# depend on where it wraps.
read_readme_words() {
  [ -f "$readme" ] || stop "no README.txt in the zip"
  words=$(tr -s '\r\n\t ' ' ' <"$readme")
}

# What the program is, how to start it, the example conversion, the memory
# maps and where the licence is.
check_readme_says_what_windows_users_need() {
  read_readme_words
  local wanted
  for wanted in 'Double-click bankwright.exe' 'Type 01 and 0200 into the "Adress in Rom" fields and click the upper "Convert!"' \
    '$02:8000' 'Hi-Rom (C0-000-FF:FFFF) Banks: $C0-$FF, ROM offsets: $000000-$3FFFFF, '\
'File offsets without header: $000000-$3FFFFF, File offsets with header: $000200-$4001FF' \
    'LICENSE.txt' 'certutil -hashfile' 'SmartScreen'; do
    grep -Fqi -- "$wanted" <<<"$words" || fail "README.txt does not say: $wanted"
  done
}

# Notepad wraps a longer line into rows that no longer line up.
check_readme_lines_fit_notepad() {
  [ -f "$readme" ] || stop "no README.txt in the zip"
  local wide
  wide=$(tr -d '\r' <"$readme" | awk 'length($0) > 78' | head -3)
  [ -z "$wide" ] || fail "README.txt has lines over 78 columns: $wide"
}

# No Markdown, image links or build steps.
check_readme_holds_no_developers_text() {
  read_readme_words
  local unwanted
  for unwanted in '](' '![' '.png' '```' '**' '`' 'scripts/' 'cmake' 'apt-get' '<!--'; do
    if grep -Fqi -- "$unwanted" <<<"$words"; then fail "README.txt holds developers' text: $unwanted"; fi
  done
}

check_program_stays_up_under_wine() {
  WINEPREFIX=$(cd "$build/wine" && pwd) || stop "no wine prefix $build/wine"
  export WINEPREFIX WINEDEBUG=-all
  "$root/scripts/virtual-desktop" "$root/scripts/lib/stays-up" 5 wine "$exe" >"$scratch/run" 2>&1 \
    || fail "bankwright.exe under wine: $(cat "$scratch/run")"
  # What wine started besides the program, in this prefix.
  wineserver --kill
}
