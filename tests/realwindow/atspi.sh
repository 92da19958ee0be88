#!/usr/bin/env bash
# Plays a game through the accessibility bus alone, as a screen reader's user does: its tree,
# names, roles and places against the headless game's, the focus following Tab, and every line
# of the plan won or lost by the buttons' click actions, each verdict read from the events; then
# the bus lost.
# Usage: atspi.sh GAME ATSPI_PLAN WMCLOSE
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 PLAN=$2 WMCLOSE=$3
game=$(basename "$GAME")

"$PLAN" "$game" >"$WORK/plan.json" || fail "no plan"
start_display
start_accessibility_bus
start_program "$GAME"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
# Debian's python, which has the bindings, rather than another python on the PATH.
/usr/bin/python3 "$(dirname "$0")/atspi_game.py" "$WORK/plan.json" "$game" "$WINDOW" \
  "$SCALE" "$X" "$Y" || fail "$game: the accessible game failed"
# The accessibility bus goes away (its launcher ends it): the program lets go of it, its thread
# that waited on the bus ends, and it plays on and closes as ever.
launcher=${BUS_PIDS%% *}
stop_processes "$launcher"
for _ in $(seq 100); do
  [ "$(ls "/proc/$APP_PID/task" | wc -l)" -eq 1 ] && break
  sleep 0.1
done
[ "$(ls "/proc/$APP_PID/task" | wc -l)" -eq 1 ] || fail "$game: still waiting on a lost bus"
close_and_expect_success "$WMCLOSE"
