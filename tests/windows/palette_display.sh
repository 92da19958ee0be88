#!/usr/bin/env bash
# On an 8-bit screen, whose palette GDI cannot show the game's colours on, the game under Wine
# says so in a message box and on its error output and ends with status 1, as the desktop
# edition does, instead of showing an almost black window.
# Usage: palette_display.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME SYSTEM_WINDOWS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 GAME=$4 SYSTEM_WINDOWS=$5
WANTED="The display's pixel format is not supported (8 bits per pixel)"

start_display 8
start_program $RUN "$GAME"
shown=""
for _ in $(seq 50); do
  shown=$(run_windows "$SYSTEM_WINDOWS" message) && break
  sleep 0.1
done
[ "$shown" = "$WANTED" ] || fail "the message box says '$shown'"
expect_end_within 10 "after the message"
[ "$STATUS" -eq 1 ] || fail "exit status $STATUS"
grep -qF "$WANTED" "$WORK/program.log" || fail "the error output says $(cat "$WORK/program.log")"
echo "palette display: '$WANTED' in a message box and on the error output, status 1"
