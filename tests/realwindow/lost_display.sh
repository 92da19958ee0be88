#!/usr/bin/env bash
# The display going away ends the program within 2 s, with status 1 and one line on stderr,
# whether it waits idle or animates a crossing, and so does a display that stops reading what
# the program sends; SIGTERM, SIGINT and SIGHUP end it with status 0 in the first two states,
# within a second even when the display does not answer (its server stopped).
# Usage: lost_display.sh MISSIONARIES_GAME VKK_GAME PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
MISSIONARIES=$1 VKK=$2 PLAN=$3

"$PLAN" vlk-koza-kapusta solution >"$WORK/vkk_plan" || fail "no plan for the wolf, goat and cabbage game"

# Starts the program in the given state: idle on its first board, or a crossing under way.
start_in() {
  case $1 in
    idle)
      start_program env --default-signal=INT "$MISSIONARIES"
      wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
      ;;
    crossing)
      start_program env --default-signal=INT "$VKK"
      wait_for_title "VLK, KOZA A KAPUSTA"
      # The clicks before the first wait load a piece and sail; the crossing takes 1.5 s.
      while read -r what x y; do
        [ "$what" = wait ] && break
        xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
      done <"$WORK/vkk_plan"
      sleep 0.3
      ;;
  esac
}

# Expects the program that ended (STATUS) to have said that its display was lost, in one line
# and with status 1; the argument names the case.
expect_loss_reported() {
  [ "$STATUS" -eq 1 ] || fail "$1: exit status $STATUS"
  if [ "$(wc -l <"$WORK/program.log")" -ne 1 ] ||
    ! grep -q "Lost the connection to the display" "$WORK/program.log"; then
    fail "$1: stderr says: $(cat "$WORK/program.log")"
  fi
  echo "$1: status 1, '$(cat "$WORK/program.log")'"
}

for state in idle crossing; do
  start_display
  start_in "$state"
  kill "$XVFB_PID"
  XVFB_PID=""
  expect_end_within 2 "display lost while $state"
  expect_loss_reported "display lost while $state"

  start_display
  for signal in TERM INT HUP; do
    start_in "$state"
    kill -s "$signal" "$APP_PID"
    expect_end_within 2 "SIG$signal while $state"
    [ "$STATUS" -eq 0 ] || fail "SIG$signal while $state: exit status $STATUS"
    echo "SIG$signal while $state: status 0"

    # The way out that closes the window would wait for the stopped server's answer. The
    # cleanup lets the server go on should the test fail meanwhile.
    start_in "$state"
    kill -STOP "$XVFB_PID"
    sleep 0.3
    kill -s "$signal" "$APP_PID"
    expect_end_within 1 "SIG$signal while $state, the display stopped"
    kill -CONT "$XVFB_PID"
    [ "$STATUS" -eq 0 ] || fail "SIG$signal while $state, the display stopped: exit status $STATUS"
    echo "SIG$signal while $state, the display stopped: status 0"
  done
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
done

# The program's connection passes through a display that stops reading; the click that follows
# makes the program draw, and its first request meets the closed connection.
start_display
python3 "$(dirname "$0")/deaf_display.py" "/tmp/.X11-unix/X${DISPLAY#:}" "$WORK/deaf" &
deaf_pid=$!
for _ in $(seq 50); do
  [ -s "$WORK/deaf" ] && break
  sleep 0.1
done
[ -s "$WORK/deaf" ] || fail "the display that stops reading did not start"
start_program env DISPLAY=":$(cat "$WORK/deaf")" "$VKK"
wait_for_title "VLK, KOZA A KAPUSTA"
kill -s USR1 "$deaf_pid"
read -r _ x y <"$WORK/vkk_plan"
xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
expect_end_within 2 "display stopped reading"
expect_loss_reported "display stopped reading"
