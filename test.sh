#!/usr/bin/env bash
# Builds everything twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test in both builds, and fuzzes the parsers of outside bytes for a minute each.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
jobs=$(nproc)
status=0
for variant in plain sanitized; do
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitized ] && options+=(-DSANITIZE=ON)
  echo "=== $variant build"
  cmake -S . -B "build/$variant" -G Ninja "${options[@]}" >/dev/null &&
    cmake --build "build/$variant" -- -j"$jobs" || { status=1; continue; }
  (cd "build/$variant" && ctest --output-on-failure -j"$jobs") || status=1
done
echo "=== fuzzing"
fuzz/run.sh 60 || status=1
exit $status
