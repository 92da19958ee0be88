# Sourced by the installation tests: what an installation must hold, and failing with a reason.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Collects the program names given into PROGRAMS. CMake passes an empty name for a program
# whose target this build does not have.
PROGRAMS=()
collect_programs() {
  local name
  for name in "$@"; do
    [ -n "$name" ] && PROGRAMS+=("$name")
  done
  [ ${#PROGRAMS[@]} -gt 0 ] || fail "no programs given"
}

# Every file an installation under the prefix holds, sorted.
expected_files() {
  local name
  {
    for name in "${PROGRAMS[@]}"; do
      echo "$1/bin/$name"
      echo "$1/share/applications/$name.desktop"
    done
    echo "$1/share/icons/hicolor/32x32/apps/misionari.png"
  } | LC_ALL=C sort
}

# Fails with the difference unless the sorted list in the file is the expected one.
expect_files() {
  expected_files "$1" >"$WORK/expected"
  diff -u "$WORK/expected" "$2" >&2 || fail "the installation does not hold exactly the expected files"
}
