#!/usr/bin/env bash
# With GDK_SCALE=2 under a window manager that frames windows (openbox), the window is doubled
# only where it fits the work area with its frame: on a 1268x900 screen, where the doubled
# client area alone would just fit but not below a title bar, it keeps scale 1; on a 2560x1600
# screen it is doubled. Either way the whole window, frame included, is on the screen.
# Usage: frame_fit.sh GAME
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1
export GDK_SCALE=2

while read -r screen want; do
  SCREEN_SIZE=$screen start_display
  openbox >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  # Openbox has started once it has set the work area, its last step.
  for _ in $(seq 100); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= " && break
    sleep 0.1
  done
  start_program "$GAME"
  wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  read -r left right top bottom <<<"$(xprop -id "$WINDOW" -notype _NET_FRAME_EXTENTS |
    sed 's/.*= //; s/,/ /g')"
  [ "${WIDTH}x${HEIGHT}" = "$want" ] ||
    fail "on $screen: client area ${WIDTH}x${HEIGHT}, expected $want"
  [ "$((X - left))" -ge 0 ] && [ "$((Y - top))" -ge 0 ] &&
    [ "$((X + WIDTH + right))" -le "${screen%x*}" ] &&
    [ "$((Y + HEIGHT + bottom))" -le "${screen#*x}" ] ||
    fail "on $screen: window ${WIDTH}x${HEIGHT}+$X+$Y in a frame of $left $right $top $bottom is not wholly on screen"
  echo "on $screen under openbox: client ${WIDTH}x${HEIGHT} at $X,$Y, frame $left $right $top $bottom: on screen"
  kill "$APP_PID" "$WM_PID"
  wait "$APP_PID" "$WM_PID" 2>/dev/null
  APP_PID=""
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
done <<'CASES'
1268x900 634x448
2560x1600 1268x896
CASES
