#!/usr/bin/env bash
# Plays a game's shortest solution in its real window under Wine through the window's UI
# Automation provider alone (no pointer, no keys but one Tab), with uia_standin.cpp's stand-in
# for the system's UI Automation beside a copy of the game, and reads what the provider told it:
# the tree's buttons, the focus following SetFocus and Tab, an Invoke event for each click, and
# the game's last message raised as a notification (or, without that, as a live region's change).
# PLAY is a planner's exe, whose solution is played, or the stand-in's steps, ';' between them.
# Usage: uia_play.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAY STANDIN_DLL UIA_ASK
#                    TITLE MESSAGE_EVENT MESSAGE [SCALE]
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5 STANDIN=$6 ASK=$7 TITLE=$8 EVENT=$9
MESSAGE=${10} SCALE=${11:-1}

start_display
# The planner prints "click X Y" and "wait" lines, and the title last; after each step the
# stand-in waits for the window to hold still.
if [[ $PLAN == *.exe ]]; then
  run_windows "$PLAN" "$(basename "$GAME" .exe)" solution >"$WORK/plan" || fail "no plan"
else
  tr ';' '\n' <<<"$PLAN" >"$WORK/plan"
fi
{
  echo "scale $SCALE"
  awk '$1 ~ /^(click|invoke|wait)$/ { print }' "$WORK/plan"
} >"$WORK/play"
clicks=$(grep -cE '^(click|invoke)' "$WORK/play")

mkdir "$WORK/game"
cp "$GAME" "$STANDIN" "$WORK/game/"
start_program env WINE_DLL_OVERRIDES=uiautomationcore=n UIA_PLAY="Z:$WORK/play" \
  UIA_LOG="Z:$WORK/log" $RUN "$WORK/game/$(basename "$GAME")"
wait_for_windows_title "$TITLE"
run_windows "$ASK" >/dev/null || fail "the window did not answer WM_GETOBJECT"
for _ in $(seq 600); do
  grep -qE '^(done|fail)' "$WORK/log" 2>/dev/null && break
  sleep 0.2
done
grep '^fail' "$WORK/log" && fail "the provider failed the checks above"
grep -q '^done' "$WORK/log" || fail "the play did not end: $(tail -n3 "$WORK/log" 2>/dev/null)"
[ "$(grep -c '^button' "$WORK/log")" -ge 3 ] || fail "the tree has too few buttons"
[ "$(grep -c '^focus' "$WORK/log")" -ge 2 ] || fail "fewer than two focus events"
invoked=$(grep -c '^invoked' "$WORK/log")
[ "$invoked" -eq "$clicks" ] || fail "$invoked Invoke events for $clicks clicks"
# The message may come at the end of the last crossing.
for _ in $(seq 100); do
  last=$(grep -E '^(notification|live) ' "$WORK/log" | tail -n1)
  [ "$last" = "$EVENT $MESSAGE" ] && break
  sleep 0.1
done
[ "$last" = "$EVENT $MESSAGE" ] ||
  fail "the last message event is '$last', not '$EVENT $MESSAGE'; the log: $(cat "$WORK/log")"
if [ "$EVENT" = notification ]; then
  ! grep -q '^live ' "$WORK/log" || fail "a live region's change where notifications are had"
fi
close_and_expect_success "$WMCLOSE"
echo "uia_play: $(grep -c '^button' "$WORK/log") buttons, $invoked Invoke events," \
  "$(grep -c '^focus' "$WORK/log") focus events, last message '$MESSAGE' as $EVENT"
