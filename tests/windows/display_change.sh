#!/usr/bin/env bash
# The window refits when the screen changes: on a 192-dpi screen of 2040x1560 (a desktop of
# Wine's own, whose mode a helper changes as the display's settings do) the client area is the
# board at scale 2; after a change to 800x600, where that does not fit, at scale 1; back at
# 2040x1560, at scale 2 again. Moved towards the larger screen's far corner before the change, it
# comes back within the smaller one. A close then ends the game with status 0.
# Usage: display_change.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 GAME=$4 SYSTEM_WINDOWS=$5

# Changes the display's mode, then waits until the client area is the given size.
expect_size_after_mode() {
  run_windows "$SYSTEM_WINDOWS" display "$1" "$2" || fail "the display did not change to $1x$2"
  for _ in $(seq 50); do
    read_client_area
    [ "${CLIENT_WIDTH}x$CLIENT_HEIGHT" = "$3" ] && return 0
    sleep 0.1
  done
  fail "at $1x$2 the client area is ${CLIENT_WIDTH}x$CLIENT_HEIGHT, expected $3"
}

SCREEN_SIZE=2560x1600 start_display
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
[ "${CLIENT_WIDTH}x$CLIENT_HEIGHT" = 1268x896 ] ||
  fail "at 2040x1560 the client area is ${CLIENT_WIDTH}x$CLIENT_HEIGHT, expected 1268x896"
# Far from the corner, where the window would lie beyond the smaller screen's edges.
run_windows "$SYSTEM_WINDOWS" move 700 600 || fail "the window did not move"
expect_size_after_mode 800 600 634x448
[ "$CLIENT_X" -ge 0 ] && [ "$CLIENT_Y" -ge 0 ] && [ $((CLIENT_X + CLIENT_WIDTH)) -le 800 ] &&
  [ $((CLIENT_Y + CLIENT_HEIGHT)) -le 600 ] ||
  fail "at 800x600 the client area lies at $CLIENT_X,$CLIENT_Y, beyond the screen's edge"
expect_size_after_mode 2040 1560 1268x896
run_windows "$SYSTEM_WINDOWS" close || fail "no window to close"
expect_end_within 10 "a close"
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a close"
echo "display change: 1268x896 at 2040x1560, 634x448 at 800x600, 1268x896 again at 2040x1560"
