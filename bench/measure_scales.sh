#!/usr/bin/env bash
# Measures under Xvfb a window program at the desktop's scales 1, 2 and 3 (GDK_SCALE) beside the
# bare SDL window: the time from start to the first picture, and the resident memory a second
# after it. In each round every one starts once, in turn, so that the machine's load falls on
# all alike. Prints a line for each start: what started, milliseconds, kilobytes.
# Usage: measure_scales.sh FIRST_FRAME BARE_WINDOW PROGRAM [ROUNDS]
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
FIRST_FRAME=$1 BARE=$2 PROGRAM=$3 ROUNDS=${4:-9}
SCALE=3  # a screen with room for the window at scale 3
start_display

for _ in $(seq "$ROUNDS"); do
  bare=$("$FIRST_FRAME" --resident 1000 "$BARE") || fail "the bare window did not start"
  echo "bare $bare"
  for scale in 1 2 3; do
    start=$(GDK_SCALE=$scale "$FIRST_FRAME" --resident 1000 "$PROGRAM") ||
      fail "the program did not start at scale $scale"
    echo "scale$scale $start"
  done
done
