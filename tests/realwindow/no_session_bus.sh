#!/usr/bin/env bash
# Without a session bus the program tries none and starts none: no bus launcher joins its
# display (libdbus would start one for SDL, which outlives the program), and no thread waits
# for the accessibility bus.
# Usage: no_session_bus.sh GAME WMCLOSE
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2

unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR
start_display
start_program "$GAME"
# Each client of the display makes its windows under a base of its own, the bits above the 21
# low ones.
clients=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }' |
  while read -r id; do echo $((id >> 21)); done | sort -u)
[ "$clients" = $((WINDOW >> 21)) ] ||
  fail "windows of other clients on the display: $(xwininfo -root -children | awk '/^ +0x/' |
    paste -sd ';')"
threads=$(ls "/proc/$APP_PID/task" | wc -l)
[ "$threads" -eq 1 ] || fail "$threads threads without a bus"
close_and_expect_success "$WMCLOSE"
