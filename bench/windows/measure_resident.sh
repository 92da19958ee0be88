#!/usr/bin/env bash
# Measures under a warmed Wine on Xvfb the resident memory of the missionaries game's exe as it
# ships (stripped) beside the bare Win32 window, a second after each shows its first picture;
# in each round both start once, in turn. Prints a line for each start: what started,
# milliseconds to the first picture, kilobytes.
# Usage: measure_resident.sh BUILD_DIR [ROUNDS]
set -uo pipefail
BUILD=$(realpath "$1")
ROUNDS=${2:-9}
source "$(dirname "$0")/../../tests/realwindow/xsession.sh"
# A prefix of its own, whose server (which outlives the programs) ends with the measurement,
# and the folder of the server's socket in the measurement's own, which goes with it.
PREFIX=$BUILD/wine-bench
RUN="$(realpath "$(dirname "$0")/../../tests/windows/wine.sh") $PREFIX"
export TMPDIR=$WORK
trap 'WINEPREFIX=$PREFIX wineserver -k 2>/dev/null; cleanup' EXIT
FIRST_FRAME=$BUILD/tests/windows/host/first_frame
x86_64-w64-mingw32-strip -o "$WORK/misionari.exe" "$BUILD/app/misionari.exe" ||
  fail "cannot strip the game"
declare -A programs=([bare]=$BUILD/bench/windows/bare_window.exe [game]=$WORK/misionari.exe)
start_display

# A point well inside the client area, wherever Wine's frame puts it.
measure() {
  "$FIRST_FRAME" --at 320 240 --resident 1000 $RUN "$1"
}
for name in bare game; do
  measure "${programs[$name]}" >/dev/null || fail "$name did not start"
done
for _ in $(seq "$ROUNDS"); do
  for name in bare game; do
    figures=$(measure "${programs[$name]}") || fail "$name did not start"
    echo "$name $figures"
  done
done
