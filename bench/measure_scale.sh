#!/usr/bin/env bash
# Measures a window program under Xvfb at the desktop scales 1, 2 and 3 (GDK_SCALE): the time
# from start to the first picture on the screen (the median of 9 starts, the scales taking
# turns so that the machine's load falls on all alike) and resident memory 2 s after start,
# each against scale 1.
# Usage: measure_scale.sh FIRST_FRAME PROGRAM
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
FIRST_FRAME=$1 PROGRAM=$2
SCALE=3  # room on the screen for the tripled window
start_display
scales=(1 2 3)

for _ in $(seq 9); do
  for scale in "${scales[@]}"; do
    GDK_SCALE=$scale "$FIRST_FRAME" "$PROGRAM" >>"$WORK/starts.$scale"
    sleep 0.2
  done
done

printf '%-6s %11s %7s %13s %7s\n' scale resident ratio "first frame" ratio
for scale in "${scales[@]}"; do
  GDK_SCALE=$scale "$PROGRAM" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  start=$(sort -n "$WORK/starts.$scale" | sed -n 5p)
  [ "$scale" -eq 1 ] && rss1=$rss start1=$start
  awk -v scale="$scale" -v rss="$rss" -v rss1="$rss1" -v start="$start" -v start1="$start1" \
    'BEGIN { printf "%-6s %8.1f MB %7.2f %10s ms %7.2f\n", scale, rss / 1024, rss / rss1,
             start, start / start1 }'
done
