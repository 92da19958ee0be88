#!/usr/bin/env bash
# Measures a window program under Xvfb beside the bare SDL window: resident memory, CPU time
# over 10 idle seconds, and the time from start to the first picture on the screen (the
# median of 5 starts).
# Usage: measure_window.sh FIRST_FRAME BARE_WINDOW PROGRAM...
set -uo pipefail
source "$(dirname "$0")/../tests/realwindow/xsession.sh"
FIRST_FRAME=$1 BARE=$2
shift 2
start_display

ticks=$(getconf CLK_TCK)
measure() {
  local program=$1 starts=() rss cpu_before cpu_after
  for _ in 1 2 3 4 5; do
    starts+=("$("$FIRST_FRAME" "$program")")
    xdotool getactivewindow >/dev/null 2>&1
    sleep 0.2
  done
  local median
  median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)
  "$program" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null
  awk -v name="$(basename "$program")" -v rss="$rss" -v cpu=$((cpu_after - cpu_before)) \
    -v ticks="$ticks" -v start="$median" \
    'BEGIN { printf "%-24s %8.1f MB %10.2f s %12s ms\n", name, rss / 1024, cpu / ticks, start }'
}
printf '%-24s %11s %12s %15s\n' program resident "idle CPU/10s" "first frame"
measure "$BARE"
for program in "$@"; do
  measure "$program"
done
