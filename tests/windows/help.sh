#!/usr/bin/env bash
# The player's help in the missionaries game's real window under Wine, by the keys (after one
# click on "Znovu", which gives the window the focus): F1 outlines the next action's control and
# changes nothing, F9 solves and stops at a click, and Ctrl+Y and Ctrl+Shift+Z redo three
# crossings taken back, pixel for pixel.
# Usage: help.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4

# Takes a screenshot of the client area into the given file once it has held still a moment.
still_shot() {
  local last="" now
  for _ in $(seq 30); do
    sleep 0.2
    client_screenshot "$1"
    now=$(identify -format '%#' "$1")
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  fail "the window did not hold still"
}
differing() {
  compare -metric AE "$1" "$2" null: 2>&1
}

start_display
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
click_client 592 424
still_shot "$WORK/first.png"
xdotool key F1
still_shot "$WORK/hint.png"
[ "$(differing "$WORK/first.png" "$WORK/hint.png")" != 0 ] || fail "the hint shows nothing"
# A press on the bare sky takes the outline away: the hint had changed nothing else.
click_client 600 20
still_shot "$WORK/after_hint.png"
[ "$(differing "$WORK/first.png" "$WORK/after_hint.png")" = 0 ] || fail "the hint changed the board"

xdotool key F9
sleep 2
click_client 600 20
still_shot "$WORK/stopped.png"
[ "$(differing "$WORK/first.png" "$WORK/stopped.png")" != 0 ] || fail "solving took no step"
sleep 2
client_screenshot "$WORK/later.png"
[ "$(differing "$WORK/stopped.png" "$WORK/later.png")" = 0 ] || fail "solving went on after a click"

xdotool key F9
for _ in $(seq 120); do
  read_client_area
  [ "$TITLE" = "!!! ÚSPEŠNÝ PREVOZ !!!" ] && break
  sleep 0.5
done
wait_for_windows_title "!!! ÚSPEŠNÝ PREVOZ !!!"
still_shot "$WORK/won.png"
xdotool key --delay 100 ctrl+z ctrl+z BackSpace
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
xdotool key --delay 100 ctrl+y ctrl+shift+z ctrl+y
wait_for_windows_title "!!! ÚSPEŠNÝ PREVOZ !!!"
still_shot "$WORK/redone.png"
[ "$(differing "$WORK/won.png" "$WORK/redone.png")" = 0 ] || fail "redo did not put the board back"
close_and_expect_success "$WMCLOSE"
echo "help: the hint, solving stopped and resumed to the win, three redos"
