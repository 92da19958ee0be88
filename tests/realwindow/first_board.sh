#!/usr/bin/env bash
# The game's real window: title, client size, the first board pixel for pixel as the headless
# mode paints it, and a clean exit when the window manager asks it to close.
# Usage: first_board.sh GAME WMCLOSE PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2 PLAN=$3

start_display
"$PLAN" first-board "$WORK/expected.bmp" || fail "no headless render"
start_program "$GAME"
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "${WIDTH}x${HEIGHT}" = "634x448" ] || fail "client area is ${WIDTH}x${HEIGHT}"

differing=""
for _ in $(seq 30); do
  screenshot "$WORK/shot.png"
  differing=$(compare -metric AE "$WORK/shot.png" "$WORK/expected.bmp" null: 2>&1)
  [ "$differing" = "0" ] && break
  sleep 0.1
done
[ "$differing" = "0" ] || fail "$differing pixels differ from the headless render"

close_and_expect_success "$WMCLOSE"
echo "first board: title, size and all 634x448 pixels match; closed with status 0"
