#!/usr/bin/env bash
# On an 8-bit display, whose pixels the window surface cannot take, the program says so and
# ends with status 1 instead of running with a black window.
# Usage: pixel_format.sh GAME WMNAME
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMNAME=$2

start_display 8
"$GAME" >"$WORK/program.log" 2>&1 &
APP_PID=$!
# Should the error box come up, it is dismissed as a user would.
for _ in $(seq 30); do
  kill -0 "$APP_PID" 2>/dev/null || break
  box=$(window_titled "$(basename "$GAME")")
  [ -n "$box" ] && xdotool key --window "$box" Return
  sleep 0.1
done
expect_end_within 2 "on an 8-bit display"
[ "$STATUS" -eq 1 ] || fail "on an 8-bit display: exit status $STATUS"
grep -q "The display's pixel format is not supported" "$WORK/program.log" ||
  fail "on an 8-bit display: stderr says: $(cat "$WORK/program.log")"
echo "8-bit display: status 1, '$(cat "$WORK/program.log")'"
