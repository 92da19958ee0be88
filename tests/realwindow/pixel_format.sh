#!/usr/bin/env bash
# On an 8-bit display, whose pixels the window surface cannot take, the program says so and
# ends with status 1 instead of running with a black window.
# Usage: pixel_format.sh GAME
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1

start_display 8
"$GAME" >"$WORK/program.log" 2>&1 &
APP_PID=$!
# Should the error box come up, it is dismissed as a user would.
find_box 10 && xdotool windowfocus --sync "$BOX" key Return
expect_end_within 2 "on an 8-bit display"
[ "$STATUS" -eq 1 ] || fail "on an 8-bit display: exit status $STATUS"
grep -q "The display's pixel format is not supported" "$WORK/program.log" ||
  fail "on an 8-bit display: stderr says: $(cat "$WORK/program.log")"
echo "8-bit display: status 1, '$(cat "$WORK/program.log")'"
