#!/usr/bin/env bash
# Time goes on in the system's own loops: a crossing of the missionaries game in its real window
# under Wine reaches its end (the title's verdict) while the caption is held down, as in a drag,
# and while the window menu is open; a close that comes while the menu is open ends the game.
# Usage: modal_loops.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 SYSTEM_WINDOWS=$5
START="ĽUDOŽRÚTI A MISIONÁRI"
# One missionary sails: the cannibals outnumber the two left behind.
VERDICT="!!! NA ĽAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!"

# Waits up to 10 s for the verdict while the system's loop runs; says whether it came.
verdict_within_the_loop() {
  for _ in $(seq 100); do
    read_client_area
    [ "$TITLE" = "$VERDICT" ] && return 0
    sleep 0.1
  done
  return 1
}

start_display
start_program $RUN "$GAME"
wait_for_windows_title "$START"
click_client 5 5  # the window takes the keyboard

xdotool key 1 space
# Held a few pixels above the client area, in the caption, and not moved.
xdotool mousemove $((CLIENT_X + CLIENT_WIDTH / 2)) $((CLIENT_Y - 8)) mousedown 1
wait_for_loop yes movesize
verdict_within_the_loop
held=$?
xdotool mouseup 1
[ $held -eq 0 ] || fail "with the caption held, the crossing stopped: the title is '$TITLE'"

click_client 5 5
xdotool key F2
wait_for_windows_title "$START"
xdotool key 1 space alt+space
wait_for_loop yes popup
verdict_within_the_loop || fail "with the window menu open, the crossing stopped: the title is '$TITLE'"
wait_for_loop yes menu
close_and_expect_success "$WMCLOSE"
echo "modal loops: the crossing ended while the caption was held and while the window menu was open, which a close ended"
