#!/usr/bin/env bash
# Time goes on in the system's own loops: in the wolf, goat and cabbage game's real window under
# Wine, the boat's crossing (30 steps of 50 ms) moves on while the caption is held down, as in a
# drag, and while the window menu is open; a close that comes while the menu is open ends the
# game.
# Usage: modal_loops.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAN_CLICKS SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5 SYSTEM_WINDOWS=$6

# The river with the boat, below the corner where the window menu opens.
river_shot() {
  import -window root -crop "${CLIENT_WIDTH}x150+${CLIENT_X}+$((CLIENT_Y + 170))" +repage "$1"
}
# Photographs the river once the system's loop runs, and again after the crossing's time, with
# the loop still running: the boat must have moved between them.
expect_the_boat_to_move_in() {
  sleep 0.1
  river_shot "$WORK/during.png"
  wait_for_loop yes "$1"
  sleep 1.5
  river_shot "$WORK/later.png"
  wait_for_loop yes "$1"
  [ "$(compare -metric AE "$WORK/during.png" "$WORK/later.png" null: 2>&1)" != 0 ] ||
    fail "in the system's $1 loop, the boat stood still"
}

start_display
# The plan's first two clicks: the goat boards, the boat sails.
run_windows "$PLAN" vlk-koza-kapusta solution | head -n 2 >"$WORK/plan" || fail "no plan"
{ read -r _ board_x board_y && read -r _ sail_x sail_y; } <"$WORK/plan"
start_program $RUN "$GAME"
wait_for_windows_title "VLK, KOZA A KAPUSTA"

click_client "$board_x" "$board_y"
click_client "$sail_x" "$sail_y"
# Held a few pixels above the client area, in the caption, and not moved.
xdotool mousemove $((CLIENT_X + CLIENT_WIDTH / 2)) $((CLIENT_Y - 8)) mousedown 1
expect_the_boat_to_move_in movesize
xdotool mouseup 1

sleep 1  # the boat moored
xdotool key F2
sleep 0.5
click_client "$board_x" "$board_y"
click_client "$sail_x" "$sail_y"
xdotool key alt+space
expect_the_boat_to_move_in menu
wait_for_loop yes popup
close_and_expect_success "$WMCLOSE"
echo "modal loops: the crossing went on while the caption was held and while the window menu was open, which a close ended"
