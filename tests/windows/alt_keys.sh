#!/usr/bin/env bash
# Combinations with Alt are the system's, Ctrl+Alt (which is how Windows delivers AltGr)
# included: in the missionaries game's real window under Wine, after a crossing, AltGr+Q (the
# backslash of a Slovak keyboard) and Ctrl+Alt with Q, N and Z leave the board as it was and
# the game running; Ctrl+Z then takes the crossing back.
# Usage: alt_keys.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5

differing() { compare -metric AE "$1" "$2" null: 2>&1; }
# Photographs the client area once it differs from the picture $1 and has held still for a
# second: the board after the crossing or its undoing that a key or click started.
settled_shot_after() {
  local still=0
  client_screenshot "$2"
  for _ in $(seq 200); do
    sleep 0.3
    client_screenshot "$WORK/now.png"
    if [ "$(differing "$2" "$WORK/now.png")" = 0 ] && [ "$(differing "$1" "$2")" != 0 ]; then
      still=$((still + 1))
      [ "$still" -ge 3 ] && return 0
    else
      still=0
      cp "$WORK/now.png" "$2"
    fi
  done
  fail "the board did not settle"
}

start_display
# The solution's first crossing: two board, the boat sails.
run_windows "$PLAN" misionari solution | head -n 3 >"$WORK/crossing" || fail "no plan"
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
client_screenshot "$WORK/first.png"
while read -r _ x y; do click_client "$x" "$y"; done <"$WORK/crossing"
settled_shot_after "$WORK/first.png" "$WORK/crossed.png"

for keys in ISO_Level3_Shift+q ctrl+alt+q ctrl+alt+n ctrl+alt+z; do
  xdotool key "$keys"
  sleep 0.5
  kill -0 "$APP_PID" 2>/dev/null || fail "$keys ended the game"
  client_screenshot "$WORK/after.png"
  [ "$(differing "$WORK/crossed.png" "$WORK/after.png")" = 0 ] || fail "$keys changed the board"
done
xdotool key ctrl+z
settled_shot_after "$WORK/crossed.png" "$WORK/undone.png"
[ "$(differing "$WORK/first.png" "$WORK/undone.png")" = 0 ] ||
  fail "Ctrl+Z did not take the crossing back"
close_and_expect_success "$WMCLOSE"
echo "Alt keys: AltGr+Q and Ctrl+Alt+Q, N and Z left the board after a crossing; Ctrl+Z took it back"
