#!/usr/bin/env bash
# Measures under Xvfb how long a click takes to change the pixels on the screen, for the
# missionaries game (a missionary boards, then lands again, by turns) beside the bare SDL
# window's fill and update of its whole surface on each click: 5 rounds of 20 clicks, the
# two programs taking turns, and of each program the median of its rounds' medians.
# Usage: measure_click.sh CLICK_ANSWER BARE_WINDOW MISSIONARIES_GAME
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
CLICK=$1 BARE=$2 GAME=$3
start_display

for _ in 1 2 3 4 5; do
  "$CLICK" "$BARE" 300 200 >>"$WORK/bare" || fail "the bare window did not answer"
  "$CLICK" "$GAME" 250 300 230 200 >>"$WORK/game" || fail "the game did not answer"
done
bare=$(sort -n "$WORK/bare" | sed -n 3p)
game=$(sort -n "$WORK/game" | sed -n 3p)
awk -v bare_name="$(basename "$BARE")" -v game_name="$(basename "$GAME")" -v bare="$bare" \
  -v game="$game" 'BEGIN {
    printf "%-24s %12s %8s\n", "program", "click (us)", "ratio"
    printf "%-24s %12d %8.2f\n", bare_name, bare, 1
    printf "%-24s %12d %8.2f\n", game_name, game, game / bare
  }'
