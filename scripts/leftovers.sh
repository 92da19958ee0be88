#!/usr/bin/env bash
# Names what a test run left behind, and ends or removes it: every process whose environment
# holds the run's mark (RIVER_CROSSING_TEST_RUN=ID, which the test command hands down to all it
# starts), and everything in the run's temporary folder. Processes get a few seconds to end on
# their own first, as a server told to stop a moment ago still may. Exits 1 when anything was
# left. The caller (its parent) is spared: it is the run itself.
# Usage: leftovers.sh ID FOLDER
set -u
# Without the mark itself, so that neither this nor what it starts is taken for the run's.
[ -z "${RIVER_CROSSING_TEST_RUN:-}" ] || exec env -u RIVER_CROSSING_TEST_RUN "$0" "$@"
mark="RIVER_CROSSING_TEST_RUN=$1"
folder=$2

# The run's processes still alive, as PIDs, one a line. A process that ends meanwhile, or whose
# environment is not ours to read, is not the run's.
marked() {
  grep -lzxF -- "$mark" /proc/[0-9]*/environ 2>/dev/null |
    sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | grep -vx -e "$$" -e "$PPID"
}

status=0
pids=$(marked)
for _ in $(seq 50); do
  [ -z "$pids" ] && break
  sleep 0.2
  pids=$(marked)
done
if [ -n "$pids" ]; then
  status=1
  echo "left running by the tests:"
  for pid in $pids; do
    echo "  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" \
      "(in $(readlink "/proc/$pid/cwd" 2>/dev/null))"
  done
  # shellcheck disable=SC2086 # one word a PID
  kill $pids 2>/dev/null
  sleep 2
  pids=$(marked)
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -9 $pids 2>/dev/null
fi

if [ -d "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
  status=1
  echo "left in the temporary folder by the tests:"
  ls -A "$folder" | sed 's/^/  /'
fi
rm -rf "$folder"
exit $status
