#!/usr/bin/env bash
# Both title properties carry the exact title, diacritics included, from the first board
# through each verdict: _NET_WM_NAME, and WM_NAME as a window manager that reads only it
# decodes it through Xlib.
# Usage: titles.sh GAME PLAN_CLICKS WMNAME
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 PLAN=$2 WMNAME=$3

start_display
for line in losing solution; do
  "$PLAN" misionari "$line" >"$WORK/plan" || fail "no $line plan"
  start_program "$GAME"
  wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
  while read -r _ x y; do
    xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
  done < <(grep '^click ' "$WORK/plan")
  verdict=$(sed -n 's/^title //p' "$WORK/plan")
  wait_for_title "$verdict"
  echo "$line: WM_NAME is '$verdict' as $("$WMNAME" "$WINDOW" | head -n1)"
  kill "$APP_PID"
  wait "$APP_PID"
  APP_PID=""
done
