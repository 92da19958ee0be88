#!/usr/bin/env bash
# The player's help in the missionaries game's real window under Wine, by the keys (after one
# click on "Znovu", which gives the window the focus): F1 outlines the next action's control and
# changes nothing, F9 solves and stops at a click, and Ctrl+Y and Ctrl+Shift+Z redo three
# crossings taken back, pixel for pixel.
# Usage: help.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4

start_display
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
click_client 592 424
held_shot client_screenshot "$WORK/first.png"
xdotool key F1
held_shot client_screenshot "$WORK/hint.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/hint.png")" != 0 ] || fail "the hint shows nothing"
# A press on the bare sky takes the outline away: the hint had changed nothing else.
click_client 600 20
held_shot client_screenshot "$WORK/after_hint.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/after_hint.png")" = 0 ] || fail "the hint changed the board"

xdotool key F9
sleep 2
click_client 600 20
held_shot client_screenshot "$WORK/stopped.png"
[ "$(differing_pixels "$WORK/first.png" "$WORK/stopped.png")" != 0 ] || fail "solving took no step"
sleep 2
client_screenshot "$WORK/later.png"
[ "$(differing_pixels "$WORK/stopped.png" "$WORK/later.png")" = 0 ] || fail "solving went on after a click"

xdotool key F9
wait_for_windows_title "!!! ÚSPEŠNÝ PREVOZ !!!" 600
held_shot client_screenshot "$WORK/won.png"
xdotool key --delay 100 ctrl+z ctrl+z BackSpace
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
xdotool key --delay 100 ctrl+y ctrl+shift+z ctrl+y
wait_for_windows_title "!!! ÚSPEŠNÝ PREVOZ !!!"
held_shot client_screenshot "$WORK/redone.png"
[ "$(differing_pixels "$WORK/won.png" "$WORK/redone.png")" = 0 ] || fail "redo did not put the board back"
close_and_expect_success "$WMCLOSE"
echo "help: the hint, solving stopped and resumed to the win, three redos"
