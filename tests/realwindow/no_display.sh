#!/usr/bin/env bash
# Without a usable display the program says so, naming what it tried, and ends with status 1 at
# once, instead of running on SDL's invisible drivers: DISPLAY unset, and DISPLAY naming no
# server; with no XDG_RUNTIME_DIR either, nothing of the Wayland library's complaint about it.
# With SDL_VIDEODRIVER naming the offscreen driver it runs there, as asked.
# Usage: no_display.sh GAME
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1

# A display number no server has: far above those the other tests' servers take (each takes
# the lowest free one), so that none can start on it while this test runs.
number=$((30000 + $$ % 20000))
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
gone=":$number"

for how in unset gone; do
  if [ "$how" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$GAME" >"$WORK/program.log" 2>&1 &
    said="Cannot open the display: no DISPLAY or WAYLAND_DISPLAY is set"
  else
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY="$gone" "$GAME" >"$WORK/program.log" 2>&1 &
    said="Cannot open the display: the X display $gone (DISPLAY) cannot be opened"
  fi
  APP_PID=$!
  expect_end_within 2 "DISPLAY $how"
  [ "$STATUS" -eq 1 ] || fail "DISPLAY $how: exit status $STATUS"
  grep -qF "$said" "$WORK/program.log" && ! grep -q "XDG_RUNTIME_DIR" "$WORK/program.log" ||
    fail "DISPLAY $how: stderr says: $(cat "$WORK/program.log")"
  echo "DISPLAY $how: status 1, '$(grep "Cannot open" "$WORK/program.log")'"
done

SDL_VIDEODRIVER=offscreen "$GAME" >"$WORK/program.log" 2>&1 &
APP_PID=$!
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the offscreen driver the user named was refused: \
$(cat "$WORK/program.log")"
kill "$APP_PID"
expect_end_within 2 "SIGTERM on the offscreen driver"
[ "$STATUS" -eq 0 ] || fail "SIGTERM on the offscreen driver: exit status $STATUS"
echo "SDL_VIDEODRIVER=offscreen: runs there, as named"
