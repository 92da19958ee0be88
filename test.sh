#!/usr/bin/env bash
# Checks the formatting, builds everything twice, plainly with every warning an error and with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every test in both builds, and fuzzes
# the parsers of outside bytes for a minute each. Closes with the tests passed and failed in
# both builds, as counted in ctest's JUnit reports.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
jobs=$(nproc)
status=0
passed=0
failed=0

echo "=== formatting"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || status=1

# The value of an attribute of the JUnit report's test suite.
suite() {
  xmllint --xpath "string(/testsuite/@$2)" "$1"
}

for variant in plain sanitized; do
  echo "=== $variant build"
  report="build/$variant/junit.xml"
  rm -f "$report"
  cmake --preset "$variant" >/dev/null && cmake --build --preset "$variant" -- -j"$jobs" ||
    { status=1; continue; }
  ctest --preset "$variant" -j"$jobs" --output-junit junit.xml || status=1
  if [ -s "$report" ]; then
    bad=$(suite "$report" failures)
    passed=$((passed + $(suite "$report" tests) - bad - $(suite "$report" skipped) -
      $(suite "$report" disabled)))
    failed=$((failed + bad))
  else
    status=1
  fi
done
echo "=== fuzzing"
fuzz/run.sh 60 || status=1
echo "tests: $passed passed, $failed failed"
exit $status
