#!/usr/bin/env bash
# Measures the Windows edition under a warmed Wine on Xvfb beside the bare Win32 window: the
# exe's size, the time from start to the first picture in the client area and the resident
# memory 2 s after the start (each the median of 9 starts, taken in turns with the other
# programs so that a drift of the machine touches all alike, after one start each that warms
# Wine), and the CPU time over 10 idle seconds.
# Usage: measure_windows.sh BUILD_DIR
set -uo pipefail
BUILD=$(realpath "$1")
source "$(dirname "$0")/../../tests/realwindow/xsession.sh"
# A prefix of its own, whose server (which outlives the programs) ends with the measurement,
# and the folder of the server's socket in the measurement's own, which goes with it.
PREFIX=$BUILD/wine-windows
RUN="$(realpath "$(dirname "$0")/../../tests/windows/wine.sh") $PREFIX"
export TMPDIR=$WORK
trap 'WINEPREFIX=$PREFIX wineserver -k 2>/dev/null; cleanup' EXIT
FIRST_FRAME=$BUILD/tests/windows/host/first_frame
PROGRAMS=("$BUILD/bench/windows/bare_window.exe" "$BUILD/app/misionari.exe"
          "$BUILD/vkk/vlk-koza-kapusta.exe")
start_display

# A point well inside the client area, wherever Wine's frame puts it.
first_frame() {
  "$FIRST_FRAME" --at 320 240 $RUN "$1"
  sleep 0.5
}
# The resident memory of the program's process (the Wine loader runs the exe in it) in KB.
resident() {
  $RUN "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null
}
declare -A starts memory
for program in "${PROGRAMS[@]}"; do
  first_frame "$program" >/dev/null
done
for _ in $(seq 9); do
  for program in "${PROGRAMS[@]}"; do
    starts[$program]+="$(first_frame "$program") "
    memory[$program]+="$(resident "$program") "
  done
done

ticks=$(getconf CLK_TCK)
median_of() { printf '%s\n' $1 | sort -n | sed -n 5p; }
floor_rss=$(median_of "${memory[${PROGRAMS[0]}]}")
printf '%-24s %11s %12s %15s %12s\n' program "exe size" "idle CPU/10s" "first frame" resident
for program in "${PROGRAMS[@]}"; do
  size=$(stat -c %s "$program")
  median=$(median_of "${starts[$program]}")
  rss=$(median_of "${memory[$program]}")
  $RUN "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null
  awk -v name="$(basename "$program")" -v size="$size" -v cpu=$((cpu_after - cpu_before)) \
    -v ticks="$ticks" -v start="$median" -v rss="$rss" -v floor="$floor_rss" \
    'BEGIN { printf "%-24s %8.0f KB %10.2f s %12s ms %6.1f MB (%.2f)\n", name, size / 1024,
             cpu / ticks, start, rss / 1024, rss / floor }'
done
