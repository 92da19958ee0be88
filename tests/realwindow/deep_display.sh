#!/usr/bin/env bash
# On a display 30 bits deep, ten bits a channel, as X servers are set up for 10-bit monitors,
# the game plays: its first board shows with each channel of every screen pixel the 10-bit
# level nearest the headless picture's 8-bit one, at the desktop's scale.
# Usage: deep_display.sh GAME PLAN_CLICKS WINDOW_LEVELS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 PLAN=$2 LEVELS=$3

start_display 30
"$PLAN" misionari first-board "$WORK/expected.bmp" || fail "no headless render"
start_program "$GAME"
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
for _ in $(seq 30); do
  "$LEVELS" "$WINDOW" "$WORK/expected.bmp" "$SCALE" >"$WORK/levels" 2>&1 && break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/program.log")"
grep -q "^0 pixels differ in a 30-bit window" "$WORK/levels" || fail "$(cat "$WORK/levels")"
kill "$APP_PID"
expect_end_within 2 "SIGTERM"
echo "first board on a 30-bit display at scale $SCALE: every pixel the nearest 10-bit levels"
