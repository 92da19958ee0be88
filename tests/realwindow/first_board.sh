#!/usr/bin/env bash
# The game's real window: title, client size, the first board pixel for pixel as the headless
# mode paints it, and a clean exit when the window manager asks it to close.
# Usage: first_board.sh GAME WMCLOSE PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2 PLAN=$3

start_display
"$PLAN" misionari first-board "$WORK/expected.bmp" || fail "no headless render"
start_program "$GAME"
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "${WIDTH}x${HEIGHT}" = "$((634 * SCALE))x$((448 * SCALE))" ] ||
  fail "client area is ${WIDTH}x${HEIGHT} at scale $SCALE"
# Each pixel of the board a SCALE x SCALE block of screen pixels.
convert "$WORK/expected.bmp" -scale "$((100 * SCALE))%" "$WORK/expected.png"

differing=""
for _ in $(seq 30); do
  screenshot "$WORK/shot.png"
  differing=$(compare -metric AE "$WORK/shot.png" "$WORK/expected.png" null: 2>&1)
  [ "$differing" = "0" ] && break
  sleep 0.1
done
[ "$differing" = "0" ] || fail "$differing pixels differ from the headless render"

close_and_expect_success "$WMCLOSE"
echo "first board at scale $SCALE: title, size and every pixel match; closed with status 0"
