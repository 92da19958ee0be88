#!/usr/bin/env bash
# The system's keys in the missionaries game's real window under Wine: with a missionary
# aboard, Alt+Space opens the window menu and Alt with a digit boards nobody, so the board stays
# as it was; the keypad's digits (Num Lock on) board as the number row's do; Alt+F4 closes.
# Usage: system_keys.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 GAME=$4 SYSTEM_WINDOWS=$5
TITLE="ĽUDOŽRÚTI A MISIONÁRI"

# The number of pixels in which two screenshots differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1; }
# Presses the keys, then photographs the client area once the window has drawn them.
keys_then_shot() {
  local shot=$1
  shift
  xdotool key --delay 100 "$@"
  sleep 0.5
  client_screenshot "$shot"
}

start_display
xdotool key Num_Lock
start_program $RUN "$GAME"
wait_for_windows_title "$TITLE"
click_client 5 5  # the window takes the keyboard
keys_then_shot "$WORK/aboard.png" 1

xdotool key alt+space
wait_for_loop yes popup
client_screenshot "${SYSTEM_KEYS_SHOT:-$WORK/menu.png}"
close_window_menu
keys_then_shot "$WORK/after.png" alt+2 alt+shift+3
read_client_area
[ "$TITLE" = "ĽUDOŽRÚTI A MISIONÁRI" ] || fail "the system's keys played: the title is '$TITLE'"
[ "$(differing "$WORK/aboard.png" "$WORK/after.png")" = 0 ] ||
  fail "the system's keys changed the board"

keys_then_shot "$WORK/fresh.png" F2
keys_then_shot "$WORK/row.png" 1 2
keys_then_shot "$WORK/again.png" F2
keys_then_shot "$WORK/keypad.png" KP_1 KP_2
[ "$(differing "$WORK/fresh.png" "$WORK/row.png")" != 0 ] || fail "the number row boarded nobody"
[ "$(differing "$WORK/again.png" "$WORK/fresh.png")" = 0 ] || fail "F2 did not start again"
[ "$(differing "$WORK/row.png" "$WORK/keypad.png")" = 0 ] ||
  fail "the keypad's digits board otherwise than the number row's"

xdotool key alt+F4
expect_end_within 10 "after Alt+F4"
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after Alt+F4"
echo "system keys: Alt+Space opened the window menu and, with Alt+digits, left the board; the keypad boarded as the number row; Alt+F4 closed"
