#!/usr/bin/env bash
# Measures under Xvfb what the accessibility bus costs a window program that no assistive
# technology listens to: its resident memory a second after its first picture, with the bus
# present (a private session bus with the accessibility bus on it) and with no session bus,
# taking turns in each round; and the CPU time it spends in 3 s of idling after that, with the
# bus and without. Prints a line for each: what ran (bus, none; idle-bus, idle-none), then the
# milliseconds to the first picture and the kilobytes, or the clock ticks spent idling.
# Usage: measure_accessibility.sh FIRST_FRAME PROGRAM [ROUNDS]
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
FIRST_FRAME=$1 PROGRAM=$2 ROUNDS=${3:-9}
start_display
start_accessibility_bus
bus=$DBUS_SESSION_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The user and system clock ticks the process has spent.
ticks() {
  local stat
  stat=$(cat "/proc/$1/stat") || fail "the program ended"
  stat=${stat##*) }
  # After the state: fields 4 to 15 of stat, utime and stime the 12th and 13th here.
  awk '{ print $12 + $13 }' <<<"$stat"
}

for _ in $(seq "$ROUNDS"); do
  none=$("$FIRST_FRAME" --resident 1000 "$PROGRAM") || fail "the program did not start"
  echo "none $none"
  present=$(DBUS_SESSION_BUS_ADDRESS=$bus "$FIRST_FRAME" --resident 1000 "$PROGRAM") ||
    fail "the program did not start with the bus"
  echo "bus $present"
done
for kind in none bus; do
  if [ "$kind" = bus ]; then
    DBUS_SESSION_BUS_ADDRESS=$bus "$PROGRAM" >"$WORK/program.log" 2>&1 &
  else
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
  fi
  APP_PID=$!
  sleep 2
  before=$(ticks "$APP_PID")
  sleep 3
  echo "idle-$kind 0 $(($(ticks "$APP_PID") - before))"
  stop_processes "$APP_PID"
  APP_PID=""
done
