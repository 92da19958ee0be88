#!/usr/bin/env bash
# Measures window programs under Xvfb beside the bare SDL window: the time from start to the
# first picture on the screen (the median of 11 starts, the programs taking turns so that
# the machine's load falls on all alike), then resident memory and CPU time over 10 idle
# seconds.
# Usage: measure_window.sh FIRST_FRAME BARE_WINDOW PROGRAM...
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
FIRST_FRAME=$1
shift
programs=("$@")
start_display

for _ in $(seq 11); do
  for i in "${!programs[@]}"; do
    "$FIRST_FRAME" "${programs[$i]}" >>"$WORK/starts.$i"
    xdotool getactivewindow >/dev/null 2>&1
    sleep 0.2
  done
done

ticks=$(getconf CLK_TCK)
printf '%-24s %11s %12s %15s %8s\n' program resident "idle CPU/10s" "first frame" ratio
floor=""
for i in "${!programs[@]}"; do
  program=${programs[$i]}
  median=$(sort -n "$WORK/starts.$i" | sed -n 6p)
  [ -n "$floor" ] || floor=$median
  "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null
  awk -v name="$(basename "$program")" -v rss="$rss" -v cpu=$((cpu_after - cpu_before)) \
    -v ticks="$ticks" -v start="$median" -v floor="$floor" \
    'BEGIN { printf "%-24s %8.1f MB %10.2f s %12s ms %8.2f\n", name, rss / 1024, cpu / ticks,
             start, start / floor }'
done
