#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time, starting
# from the seeds; any input found at fault is written to build/fuzz/artifacts and fails the run.
# Usage: fuzz/run.sh [SECONDS-EACH]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz || exit 1
mkdir -p build/fuzz/artifacts build/fuzz/corpus/form build/fuzz/corpus/bitmap
run() {
  local target=$1 corpus=$2
  shift 2
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/ "$corpus" "$@" \
    >"build/fuzz/$target.log" 2>&1
  local status=$?
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "build/fuzz/$target.log" | tail -n 2
  [ $status -eq 0 ] || { tail -n 40 "build/fuzz/$target.log"; echo "$target found a fault"; }
  return $status
}
status=0
run formreader_fuzz build/fuzz/corpus/form app fuzz/regressions/form &
form=$!
run bitmap_fuzz build/fuzz/corpus/bitmap resources fuzz/regressions/bitmap &
bitmap=$!
wait $form || status=1
wait $bitmap || status=1
[ $status -eq 0 ] && echo "fuzzing: no faults in ${seconds} s per target"
exit $status
