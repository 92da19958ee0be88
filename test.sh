#!/usr/bin/env bash
# Checks the formatting; builds everything plainly with every warning an error, with
# AddressSanitizer and UndefinedBehaviorSanitizer, for the browser and for Windows; runs every
# test of each build (the browser's under node and in headless Chromium, the Windows edition's
# under Wine); and fuzzes the parsers of outside
# bytes for a minute each. Closes with the tests passed and failed in all builds, as counted in
# ctest's JUnit reports. Fails, too, when the tests leave a process running, a file in their
# temporary folder or a file in the source tree, and names it.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
# The Debian package's build dependencies are all installed; a package manager at work meanwhile
# leaves packages between states for a moment, so a failure is asked again.
echo "=== build dependencies"
dpkg-checkbuilddeps 2>/dev/null || { sleep 10; dpkg-checkbuilddeps; } || exit 1
jobs=$(nproc)
status=0
passed=0
failed=0

echo "=== formatting"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || status=1

# Everything the tests start carries the run's mark in its environment and makes its temporary
# files in the run's own folder, so that whatever outlives its test is found at the end; the
# source tree gets no compiled Python beside the browser tests' scripts.
run=$(mktemp -d "${TMPDIR:-/tmp}/tests.XXXXXX") || exit 1
export RIVER_CROSSING_TEST_RUN=$run TMPDIR=$run PYTHONDONTWRITEBYTECODE=1
trap 'scripts/leftovers.sh "$run" "$run"; exit 130' INT TERM
# The files in the source tree that git does not track, the build folders aside.
untracked() {
  git status --porcelain --untracked-files=all --ignored -- . ':(exclude)build' 2>/dev/null |
    grep -E '^(\?\?|!!) ' | sort
}
untracked_before=$(untracked)

# The value of an attribute of the JUnit report's test suite.
suite() {
  xmllint --xpath "string(/testsuite/@$2)" "$1"
}

# Each edition is the workflow of its name in CMakePresets.json: configure, build, test, the
# tests writing their JUnit report. The desktop builds first: the web edition's browser tests
# replay what the plain build's headless mode plays.
for preset in plain sanitized web windows; do
  echo "=== $preset build"
  report="build/$preset/junit.xml"
  rm -f "$report"
  CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset "$preset" ||
    status=1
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

echo "=== what the tests left behind"
scripts/leftovers.sh "$run" "$run" || status=1
added=$(comm -13 <(echo "$untracked_before") <(untracked))
[ -z "$added" ] || { echo "left in the source tree by the tests:"; echo "$added"; status=1; }
echo "tests: $passed passed, $failed failed"
exit $status
