#!/usr/bin/env bash
# Plays a shortest solution in the real window with mouse clicks and reads the final title.
# Usage: solution.sh GAME WMCLOSE PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2 PLAN=$3

start_display
"$PLAN" misionari solution >"$WORK/plan" || fail "no plan"
expected=$(sed -n 's/^title //p' "$WORK/plan")
[ "$expected" = "!!! ÚSPEŠNÝ PREVOZ !!!" ] || fail "the headless game ended with '$expected'"
start_program "$GAME"
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
clicks=0
while read -r _ x y; do
  xdotool mousemove --window "$WINDOW" $((x * SCALE)) $((y * SCALE)) click 1
  clicks=$((clicks + 1))
done < <(grep '^click ' "$WORK/plan")
wait_for_title "$expected"
close_and_expect_success "$WMCLOSE"
echo "solution: $clicks clicks, title '$expected'"
