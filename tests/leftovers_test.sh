#!/usr/bin/env bash
# The test command's check for what its tests leave behind: after a clean run it says nothing
# and passes; after a run that leaves a process and a temporary file it names both, ends the
# process, and fails. The run itself (here, this script, which carries the mark) is spared.
# Usage: leftovers_test.sh LEFTOVERS
set -uo pipefail
LEFTOVERS=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
run=$(mktemp -d)
export RIVER_CROSSING_TEST_RUN=$run
trap 'kill "${planted:-}" 2>/dev/null; rm -rf "$run"' EXIT

out=$("$LEFTOVERS" "$run" "$run") || fail "a clean run fails: $out"
[ -z "$out" ] || fail "a clean run reports: $out"
[ ! -e "$run" ] || fail "the run's folder is left"

mkdir "$run" && touch "$run/planted-file"
sleep 1000 &
planted=$!
out=$("$LEFTOVERS" "$run" "$run") && fail "a run that left things behind passes: $out"
grep -q "^  $planted sleep 1000" <<<"$out" || fail "the planted process is not named: $out"
grep -q "^  planted-file$" <<<"$out" || fail "the planted file is not named: $out"
grep -q "^  $$ " <<<"$out" && fail "the run itself is named: $out"
! kill -0 "$planted" 2>/dev/null || ps -o stat= -p "$planted" | grep -q Z ||
  fail "the planted process still runs"
[ ! -e "$run" ] || fail "the run's folder is left"
echo "a clean run passes; a planted process and file are named and removed"
