#!/usr/bin/env bash
# Plays a shortest solution of the wolf, goat and cabbage game in a real window under Xvfb by
# mouse clicks, waits out each crossing, and finds the success message's pure red pixels in a
# screenshot; then closes the window and expects a clean exit.
# Usage: solution.sh GAME PLAN_CLICKS WMCLOSE
set -uo pipefail
GAME=$1 PLAN=$2 WMCLOSE=$3

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$PLAN" >"$WORK/plan" || fail "the headless game did not end in success"

# Xvfb picks a free display itself and reports it, so parallel tests never collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"

"$GAME" >"$WORK/game.log" 2>&1 &
APP_PID=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n1)
[ -n "$WINDOW" ] || fail "no window appeared: $(cat "$WORK/game.log")"
title=$(xdotool getwindowname "$WINDOW")
[ "$title" = "VLK, KOZA A KAPUSTA" ] || fail "title is '$title'"

# The pure red pixels of the board's message line, client rows 443 to 466 from x 39.
message_red_pixels() {
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  import -window root -crop "560x24+$((X + 39))+$((Y + 443))" +repage "$WORK/message.png"
  convert "$WORK/message.png" -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
    -format "%[fx:round(mean*w*h)]" info:
}

[ "$(message_red_pixels)" -eq 0 ] || fail "a message stands on the first board"
while read -r what x y; do
  case $what in
    click) xdotool mousemove --window "$WINDOW" "$x" "$y" click 1 ;;
    wait) sleep 2.5 ;;
  esac
done <"$WORK/plan"
red=$(message_red_pixels)
[ "$red" -ge 200 ] || fail "the success message shows $red red pixels"

"$WMCLOSE" "$WINDOW"
timeout 10 tail --pid="$APP_PID" -f /dev/null || fail "the program did not end"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$WORK/game.log")"
echo "solution: $(grep -c click "$WORK/plan") clicks, $red red pixels in the message"
