#!/usr/bin/env bash
# Builds everything twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the Windows edition once, runs every test in all three builds (the Windows edition's
# under Wine), and fuzzes the parsers of outside bytes for a minute each.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
jobs=$(nproc)
status=0
passed=0
failed=0
for variant in plain sanitized windows; do
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitized ] && options+=(-DSANITIZE=ON)
  # The Windows edition, cross-compiled; its tests run under Wine.
  [ "$variant" = windows ] && options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake)
  echo "=== $variant build"
  cmake -S . -B "build/$variant" -G Ninja "${options[@]}" >/dev/null &&
    cmake --build "build/$variant" -- -j"$jobs" || { status=1; continue; }
  (cd "build/$variant" && ctest --output-on-failure -j"$jobs") | tee "build/$variant/ctest.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  summary=$(grep -E "tests passed, [0-9]+ tests failed out of" "build/$variant/ctest.log" | tail -n1)
  total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
  bad=$(echo "$summary" | sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/')
  if [ -n "$summary" ]; then
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  else
    status=1
  fi
done
echo "=== fuzzing"
fuzz/run.sh 60 || status=1
echo "tests: $passed passed, $failed failed"
exit $status
