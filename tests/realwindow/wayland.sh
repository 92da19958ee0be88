#!/usr/bin/env bash
# Both games natively on a Wayland compositor, weston, with no X display for the program: the
# first board pixel for pixel as the headless mode paints it, a shortest solution by mouse
# clicks and another by keys alone (for the missionaries game the board each ends with, pixel
# for pixel; for the wolf, goat and cabbage game the success message's red pixels, as many as
# the headless board has), Escape closing the window with status 0 and no word of a compose
# file on stderr; then the resident memory of each beside a bare SDL window on the same
# compositor, printed as a measurement.
# Usage: wayland.sh MISSIONARIES VKK WEB_PLAN PLAN_CLICKS BARE_WINDOW
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
MISSIONARIES=$1 VKK=$2 WEB_PLAN=$3 PLAN=$4 BARE=$5

"$WEB_PLAN" "$WORK/plan" >/dev/null || fail "no headless plan"
"$PLAN" misionari solution "$WORK/misionari-solved.bmp" >/dev/null || fail "no headless solution"
# Each line of play as steps for xdotool, and what the wolf, goat and cabbage game's board
# shows at its end.
for game in misionari vlk-koza-kapusta; do
  for line in solution keys; do
    python3 "$(dirname "$0")/../support/plan_steps.py" "$WORK/plan/plan.json" "$game" "$line" \
      "$WORK/$game.$line" || fail "unreadable plan"
  done
done

stop_weston() {
  # shellcheck disable=SC2086 # one word a PID
  stop_processes $WESTON_PID $XVFB_PID
  WESTON_PID="" XVFB_PID=""
}

# Plays the steps of a line in the window.
play() {
  local what a b
  while read -r what a b; do
    case $what in
      click) wayland_click "$a" "$b" ;;
      key)
        xdotool key "$a"
        sleep 0.05
        ;;
      wait) sleep "$(awk -v ms="$a" 'BEGIN { print ms / 1000 + 1 }')" ;;
    esac
  done <"$1"
}

# The board's red pixels in the box the message file names; fails unless they are as many.
expect_message() {
  local want left top right bottom red
  read -r want left top right bottom <"$1"
  want=$((want * SCALE * SCALE))
  for _ in $(seq 50); do
    import -window "$WESTON_WINDOW" "$WORK/output.png"
    red=$(convert "$WORK/output.png" -crop "$(((right - left + 1) * SCALE))x$(((bottom - top + 1) * SCALE))+$((CLIENT_X + left * SCALE))+$((top * SCALE))" \
      +repage -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
      -format "%[fx:round(mean*w*h)]" info:)
    [ "$red" -eq "$want" ] && return 0
    sleep 0.1
  done
  fail "$2: the message shows $red red pixels, the headless board $want"
}

for game in misionari vlk-koza-kapusta; do
  if [ "$game" = misionari ]; then
    program=$MISSIONARIES width=634 height=448
  else
    program=$VKK width=639 height=479
  fi
  start_weston $((width + 40)) "$height"
  start_wayland_program "$program"
  wait_for_wayland_picture "$WORK/plan/$game.bmp" "$game: first board"
  for line in solution keys; do
    play "$WORK/$game.$line"
    if [ "$game" = misionari ]; then
      wait_for_wayland_picture "$WORK/misionari-solved.bmp" "$game: the $line's last board"
    else
      expect_message "$WORK/$game.$line.message" "$game: the $line"
    fi
    echo "$game: the $line line ends on the board it ends on headless"
  done
  xdotool key Escape
  expect_end_within 5 "$game: Escape"
  [ "$STATUS" -eq 0 ] || fail "$game: Escape: exit status $STATUS: $(cat "$WORK/program.log")"
  # The empty compose file is X11's alone: the Wayland keyboard reads the locale's own.
  ! grep -q "Compose" "$WORK/program.log" || fail "$game: $(grep Compose "$WORK/program.log")"
  echo "$game at scale $SCALE on weston: first board, solutions by mouse and keys, Escape: status 0"

  # Memory, measured and printed: the game and the floor, each 2 s after its start.
  for measured in "$program" "$BARE"; do
    start_wayland_program "$measured"
    sleep 2
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$APP_PID/status")
    echo "$game: $(basename "$measured") resident after 2 s: $((rss / 1024)) MB"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
  done
  stop_weston
done
