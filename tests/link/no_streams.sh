#!/usr/bin/env bash
# Fails when a program's link pulls in the C++ streams again: their static initialiser or an
# output or input stream, defined in the program (a static C++ runtime) or wanted from a
# shared one. A program without symbols cannot be checked, which fails too.
# Usage: no_streams.sh NM PROGRAM...
set -uo pipefail
NM=$1
shift
status=0
for program in "$@"; do
  symbols=$("$NM" -C "$program" 2>&1) || { echo "FAIL: $NM cannot read $program: $symbols"; exit 1; }
  [ -n "$symbols" ] || { echo "FAIL: $program has no symbols to check"; exit 1; }
  found=$(grep -E "std::ios_base::Init|std::basic_ostream|std::basic_istream" <<<"$symbols" |
    head -n 5)
  if [ -n "$found" ]; then
    echo "FAIL: $(basename "$program") links the C++ streams:"
    echo "$found"
    status=1
  else
    echo "$(basename "$program"): no C++ streams"
  fi
done
exit $status
