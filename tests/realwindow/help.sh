#!/usr/bin/env bash
# The player's help in the real window, by the keys: F1 outlines the next action's control and
# changes nothing, F9 solves and stops at a click, and Ctrl+Y and Ctrl+Shift+Z redo three
# crossings taken back, pixel for pixel.
# Usage: help.sh GAME WMCLOSE
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2

# Presses keys in the window, which has the keyboard's focus for them.
keys() {
  xdotool windowfocus --sync "$WINDOW" key --delay 50 "$@"
}

start_display
start_program "$GAME"
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
held_shot screenshot "$WORK/first.png"
keys F1
held_shot screenshot "$WORK/hint.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/hint.png")" != 0 ] || fail "the hint shows nothing"
# A press on the bare sky takes the outline away: the hint had changed nothing else.
xdotool mousemove --window "$WINDOW" $((600 * SCALE)) $((20 * SCALE)) click 1
held_shot screenshot "$WORK/after_hint.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/after_hint.png")" = 0 ] || fail "the hint changed the board"

keys F9
sleep 2
xdotool mousemove --window "$WINDOW" $((600 * SCALE)) $((20 * SCALE)) click 1
held_shot screenshot "$WORK/stopped.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/stopped.png")" != 0 ] || fail "solving took no step"
sleep 2
screenshot "$WORK/later.png"
[ "$(differing_pixels "$WORK/stopped.png" "$WORK/later.png")" = 0 ] || fail "solving went on after a click"

keys F9
for _ in $(seq 120); do
  [ "$(xdotool getwindowname "$WINDOW")" = "!!! ÚSPEŠNÝ PREVOZ !!!" ] && break
  sleep 0.5
done
wait_for_title "!!! ÚSPEŠNÝ PREVOZ !!!"
held_shot screenshot "$WORK/won.png"
keys ctrl+z ctrl+z BackSpace
wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
keys ctrl+y ctrl+shift+z ctrl+y
wait_for_title "!!! ÚSPEŠNÝ PREVOZ !!!"
held_shot screenshot "$WORK/redone.png"
[ "$(differing_pixels "$WORK/won.png" "$WORK/redone.png")" = 0 ] || fail "redo did not put the board back"
close_and_expect_success "$WMCLOSE"
echo "help at scale $SCALE: the hint, solving stopped and resumed to the win, three redos"
