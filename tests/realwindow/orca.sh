#!/usr/bin/env bash
# The screen reader Orca, headless, reads the game as a player hears it: what it would speak is
# read back from its debug file (no speech server runs here), after the focus comes to the first
# control by Tab, after a move by Enter, and after the verdict of a crossing made by the
# boat's click action.
# Usage: orca.sh VLK_KOZA_KAPUSTA ATSPI_PLAN WMCLOSE
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 PLAN=$2 WMCLOSE=$3

"$PLAN" vlk-koza-kapusta >"$WORK/plan.json" || fail "no plan"
# The first control's words, and the verdict of the wolf sailing away from the goat and the
# cabbage.
mapfile -t words < <(/usr/bin/python3 - "$WORK/plan.json" <<'PYTHON'
import json, sys
plan = json.load(open(sys.argv[1], encoding="utf-8"))
print(plan["controls"][0]["name"])
print(plan["controls"][1]["id"])
print(plan["lines"][1][1]["state"])
print(plan["lines"][1][-1]["invoke"])
print(plan["lines"][1][-1]["message"])
PYTHON
)
first=${words[0]} second=${words[1]} loaded=${words[2]} sail=${words[3]} verdict=${words[4]}
[ "$second" = VlkR ] || fail "the plan's second control is $second, not the wolf"

start_display
start_accessibility_bus
start_program "$GAME"
mkdir "$WORK/prefs" "$WORK/tmp"
# Orca writes its debug file in blocks, unless the file is a terminal: it writes to the
# terminal that script(1) gives it, which script copies into the file as it comes. Its
# temporary files (the sound library's) go inside the test's folder.
TMPDIR="$WORK/tmp" script -q -f -e -c \
  "/usr/bin/orca --replace -u '$WORK/prefs' --debug-file /dev/tty >/dev/null 2>&1" \
  "$WORK/orca.out" </dev/null >"$WORK/orca.log" 2>&1 &
# Ended before the buses it listens on.
BUS_PIDS="$! $BUS_PIDS"

# Waits until Orca would have spoken the given words.
wait_for_speech() {
  for _ in $(seq 600); do
    grep -qF "SPEECH OUTPUT: '$1" "$WORK/orca.out" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "Orca did not say '$1': $(grep 'SPEECH OUTPUT' "$WORK/orca.out" | tail -n 5)"
}

wait_for_speech "Screen reader on."
xdotool windowfocus --sync "$WINDOW"
xdotool key Tab
wait_for_speech "$first push button"
xdotool key Tab Return
# Once Enter has loaded the wolf, the boat sails by its click action.
/usr/bin/python3 - "$loaded" "$sail" <<'PYTHON' || fail "no click on $sail"
import sys
import time
import pyatspi
app = [a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "vlk-koza-kapusta"][0]
board = app[0][0]
for _ in range(600):
    if board.description == sys.argv[1]:
        break
    time.sleep(0.1)
else:
    sys.exit("the wolf was never loaded: " + board.description)
[b for b in board if b.accessibleId == sys.argv[2]][0].queryAction().doAction(0)
PYTHON
wait_for_speech "notification $verdict"
close_and_expect_success "$WMCLOSE"
