#!/usr/bin/env bash
# A close that comes while the caption is held down (as the task bar's "Close window" sends it
# in the middle of a drag) ends the game, the button still held, with status 0.
# Usage: held_caption_close.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 GAME=$4 SYSTEM_WINDOWS=$5

start_display
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
xdotool mousemove $((CLIENT_X + CLIENT_WIDTH / 2)) $((CLIENT_Y - 8)) mousedown 1
wait_for_loop yes movesize
run_windows "$SYSTEM_WINDOWS" close || fail "no window to close"
expect_end_within 10 "a close while the caption was held"
xdotool mouseup 1
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a close while the caption was held"
echo "held caption: a close while the caption was held ended the game with status 0"
