#!/usr/bin/env bash
# Measures under Xvfb how long the missionaries game takes from a click on "Znovu" (a new game)
# to changed pixels on the screen, beside a click that boards a missionary: in each round one
# run of each, 6 timed clicks a run (before each "Znovu", a missionary boards so that the new
# game changes the board). Prints a line for each run: what was clicked, the run's median in
# microseconds.
# Usage: measure_restart.sh CLICK_ANSWER MISSIONARIES_GAME [ROUNDS]
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
CLICK=$1 GAME=$2 ROUNDS=${3:-9}
start_display

for _ in $(seq "$ROUNDS"); do
  boarding=$("$CLICK" --clicks 6 "$GAME" 250 300 230 200) || fail "the boarding clicks failed"
  restart=$("$CLICK" --clicks 6 --timed 2 "$GAME" 250 300 590 424) || fail "the new games failed"
  echo "boarding $boarding"
  echo "restart $restart"
done
