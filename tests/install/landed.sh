# Sourced by the installation tests: what an installation must hold, that each of its files is
# valid for the tools that read it, and failing with a reason.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ -z "${WORK:-}" ]; then
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
fi

# The sizes of the hicolor icon theme that desktops ask for.
ICON_SIZES=(16 22 24 32 48 64 128 256)

# Collects the games given, each as its program, its AppStream id and its window's title (as
# the build registered them), into PROGRAMS, METAINFO_IDS and TITLES.
PROGRAMS=()
declare -A METAINFO_IDS=() TITLES=()
collect_programs() {
  [ $(($# % 3)) -eq 0 ] || fail "games come as PROGRAM METAINFO-ID TITLE, not: $*"
  while [ $# -gt 0 ]; do
    PROGRAMS+=("$1")
    METAINFO_IDS[$1]=$2
    TITLES[$1]=$3
    shift 3
  done
  [ ${#PROGRAMS[@]} -gt 0 ] || fail "no programs given"
}

metainfo_id() {
  [ -n "${METAINFO_IDS[$1]:-}" ] || fail "no metainfo id for $1"
  echo "${METAINFO_IDS[$1]}"
}

# Every file of the programs under ROOT, sorted: the programs in ROOT/BINDIR, manual pages named
# with MAN-SUFFIX (a package compresses them).
# Usage: expected_files ROOT BINDIR MAN-SUFFIX
expected_files() {
  local name size
  for name in "${PROGRAMS[@]}"; do
    echo "$1/$2/$name"
    echo "$1/share/applications/$name.desktop"
    echo "$1/share/metainfo/$(metainfo_id "$name").metainfo.xml"
    echo "$1/share/man/man6/$name.6$3"
    echo "$1/share/man/sk/man6/$name.6$3"
    for size in "${ICON_SIZES[@]}"; do
      echo "$1/share/icons/hicolor/${size}x${size}/apps/$name.png"
    done
  done | LC_ALL=C sort
}

# Fails with the difference unless the sorted list in the file is the expected one.
# Usage: expect_files LISTED-FILE ROOT BINDIR MAN-SUFFIX [MORE-FILE...]
expect_files() {
  local listed=$1
  shift
  { expected_files "$1" "$2" "$3"; printf '%s\n' "${@:4}"; } | sed '/^$/d' | LC_ALL=C sort \
    >"$WORK/expected"
  diff -u "$WORK/expected" "$listed" >&2 || fail "the installation does not hold exactly the expected files"
}

# Checks what an installation under ROOT gives each program: a valid desktop entry with English
# defaults and Slovak translations naming the program and its icon, valid AppStream metainfo
# launching that entry, manual pages in both languages that render without a warning, and an
# icon of its own at every size, with a transparent surround.
# Usage: check_landed ROOT BINDIR
check_landed() {
  local root=$1 name key entry metainfo page size icon described
  for name in "${PROGRAMS[@]}"; do
    [ -x "$root/$2/$name" ] || fail "$2/$name is not executable"

    entry=$root/share/applications/$name.desktop
    desktop-file-validate "$entry" || fail "$name.desktop is not a valid desktop entry"
    grep -qx "Exec=$name" "$entry" || fail "$name.desktop does not start $name"
    grep -qx "Icon=$name" "$entry" || fail "$name.desktop does not show the icon $name"
    grep -qx "Categories=Game;LogicGame;" "$entry" || fail "$name.desktop is not in Game;LogicGame;"
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key=[[:print:]]*$" "$entry" || fail "$name.desktop has no plain English $key"
      grep -q "^$key\[sk\]=." "$entry" || fail "$name.desktop has no Slovak $key"
    done

    metainfo=$root/share/metainfo/$(metainfo_id "$name").metainfo.xml
    appstreamcli validate --no-net "$metainfo" >"$WORK/appstream" 2>&1 ||
      fail "$(basename "$metainfo") is not valid: $(cat "$WORK/appstream")"
    ! grep -qE "^[EW]:" "$WORK/appstream" ||
      fail "$(basename "$metainfo") has warnings: $(cat "$WORK/appstream")"
    grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" "$metainfo" ||
      fail "$(basename "$metainfo") does not launch $name.desktop"
    grep -q "<binary>$name</binary>" "$metainfo" || fail "$(basename "$metainfo") does not provide $name"

    for page in "$root"/share/man/man6/"$name".6* "$root"/share/man/sk/man6/"$name".6*; do
      [ -f "$page" ] || fail "no manual page $page"
      mandoc -T lint -W warning "$page" >"$WORK/lint" 2>&1 || true
      [ ! -s "$WORK/lint" ] || fail "mandoc finds faults in $page: $(cat "$WORK/lint")"
      LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>"$WORK/man" >"$WORK/page" ||
        fail "man cannot render $page: $(cat "$WORK/man")"
      [ ! -s "$WORK/man" ] || fail "man warns about $page: $(cat "$WORK/man")"
      for described in "EXIT STATUS|NÁVRATOVÁ HODNOTA" "DISPLAY" "SDL_VIDEODRIVER"; do
        grep -qE "$described" "$WORK/page" || fail "$page does not describe $described"
      done
    done

    for size in "${ICON_SIZES[@]}"; do
      icon=$root/share/icons/hicolor/${size}x${size}/apps/$name.png
      [ "$(identify -format '%w %h %[channels] %[opaque]' "$icon")" = "$size $size srgba false" ] ||
        fail "$icon is $(identify -format '%w x %h %[channels], opaque %[opaque]' "$icon")"
      if [ "$name" != "${PROGRAMS[0]}" ]; then
        ! cmp -s "$icon" "$root/share/icons/hicolor/${size}x${size}/apps/${PROGRAMS[0]}.png" ||
          fail "$name borrows the icon of ${PROGRAMS[0]} at $size pixels"
      fi
    done
  done
}
