#!/usr/bin/env bash
# Without a usable display the program says so and ends with status 1 at once, instead of
# running on SDL's invisible drivers: DISPLAY unset, and DISPLAY naming no server.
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
    env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" >"$WORK/program.log" 2>&1 &
  else
    env -u WAYLAND_DISPLAY DISPLAY="$gone" "$GAME" >"$WORK/program.log" 2>&1 &
  fi
  APP_PID=$!
  expect_end_within 1 "DISPLAY $how"
  [ "$STATUS" -eq 1 ] || fail "DISPLAY $how: exit status $STATUS"
  grep -q "Cannot open the display: ." "$WORK/program.log" ||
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
