#!/usr/bin/env bash
# Builds everything twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test in both builds, and fuzzes the parsers of outside bytes for a minute each.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
jobs=$(nproc)
status=0
passed=0
failed=0
for variant in plain sanitized; do
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitized ] && options+=(-DSANITIZE=ON)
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

# The web edition: emscripten builds the site and the suites, which node runs; then the pages
# play in headless Chromium against what the plain build's headless mode plays.
echo "=== web build"
if emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
     -DWEB_DESKTOP_BUILD="$PWD/build/plain" >/dev/null && cmake --build build/web -- -j"$jobs"; then
  (cd build/web && ctest --output-on-failure -j"$jobs") | tee build/web/ctest.log
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  summary=$(grep -E "tests passed, [0-9]+ tests failed out of" build/web/ctest.log | tail -n1)
  if [ -n "$summary" ]; then
    total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
    bad=$(echo "$summary" | sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/')
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  else
    status=1
  fi
else
  status=1
fi

echo "=== fuzzing"
fuzz/run.sh 60 || status=1
echo "tests: $passed passed, $failed failed"
exit $status
