#!/usr/bin/env bash
# A request the display refuses, before or after SDL has let it go, ends nothing: the program
# reports it on stderr and goes on.
# Usage: refused_request.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/xsession.sh"

start_display
status=0
"$1" >"$WORK/program.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$WORK/program.log")"
grep -q "the display refused request" "$WORK/program.log" ||
  fail "the refusal was not reported: $(cat "$WORK/program.log")"
echo "refused request: reported, status 0"
