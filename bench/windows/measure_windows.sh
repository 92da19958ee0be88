#!/usr/bin/env bash
# Measures the Windows edition under a warmed Wine on Xvfb beside the bare Win32 window: the
# stripped exe's size, the time from start to the first picture in the client area (the median
# of 5 starts, after one start that warms Wine), and the CPU time over 10 idle seconds.
# Usage: measure_windows.sh BUILD_DIR
set -uo pipefail
BUILD=$(realpath "$1")
source "$(dirname "$0")/../../tests/realwindow/xsession.sh"
RUN="$(dirname "$0")/../../tests/windows/wine.sh $BUILD/wine-windows"
FIRST_FRAME=$BUILD/tests/windows/host/first_frame
start_display

ticks=$(getconf CLK_TCK)
measure() {
  local program=$1 starts=() size cpu_before cpu_after pid
  size=$(x86_64-w64-mingw32-strip -o "$WORK/stripped.exe" "$program" && stat -c %s "$WORK/stripped.exe")
  # A point well inside the client area, wherever Wine's frame puts it.
  "$FIRST_FRAME" --at 320 240 $RUN "$program" >/dev/null
  for _ in 1 2 3 4 5; do
    sleep 0.3
    starts+=("$("$FIRST_FRAME" --at 320 240 $RUN "$program")")
  done
  sleep 0.3
  local median
  median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)
  $RUN "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null
  awk -v name="$(basename "$program")" -v size="$size" -v cpu=$((cpu_after - cpu_before)) \
    -v ticks="$ticks" -v start="$median" \
    'BEGIN { printf "%-24s %8.0f KB %10.2f s %12s ms\n", name, size / 1024, cpu / ticks, start }'
}
printf '%-24s %11s %12s %15s\n' program "exe size" "idle CPU/10s" "first frame"
measure "$BUILD/bench/windows/bare_window.exe"
measure "$BUILD/app/misionari.exe"
measure "$BUILD/vkk/vlk-koza-kapusta.exe"
