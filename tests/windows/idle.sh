#!/usr/bin/env bash
# A game's window under Wine that nobody touches uses no processor time: it waits for the
# system's next message, without polling. Over 5 idle seconds it may use at most 2 clock
# ticks (a loop that woke even every 16 ms would use more).
# Usage: idle.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME TITLE
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 EXPECTED_TITLE=$5

start_display
start_program $RUN "$GAME"
wait_for_windows_title "$EXPECTED_TITLE"
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$APP_PID/stat"; }
before=$(ticks)
sleep 5
used=$(($(ticks) - before))
[ "$used" -le 2 ] || fail "$used clock ticks of processor time in 5 idle seconds"
close_and_expect_success "$WMCLOSE"
echo "idle: $used clock ticks in 5 s"
