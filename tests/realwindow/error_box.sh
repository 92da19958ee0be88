#!/usr/bin/env bash
# The error box that the wolf, goat and cabbage game shows when it cannot write a crossing's
# message (no font at all) is modal in all the program does: while it is up, SIGTERM and SIGINT
# end the program with status 0 within 2 s and take the box with them; Escape typed into the
# main window is dropped, so that after OK the game plays on; and a lost display is reported in
# one line, not once by the program and again by its box. The box bears the game's title and
# shows in its colours on a display of BOX_DEPTH bits (24 unless told), whose pixels may hold
# other channels than SDL's box draws with.
# Usage: error_box.sh VKK_GAME WEB_PLAN WMNAME WINDOW_LEVELS WMCLOSE
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
VKK=$1 WEB_PLAN=$2 TITLES=$3 LEVELS=$4 WMCLOSE=$5

"$WEB_PLAN" "$WORK/plan" >/dev/null || fail "no headless plan"
# The clicks of a crossing in which the goat eats the cabbage: its message raises the error.
python3 - "$WORK/plan/plan.json" >"$WORK/clicks" <<'PYTHON' || fail "unreadable plan"
import json, sys
for step in json.load(open(sys.argv[1]))["vlk-koza-kapusta"]["goat-eats-cabbage"]["steps"]:
    if "click" in step:
        print(*step["click"])
PYTHON
printf '<fontconfig></fontconfig>\n' >"$WORK/no-fonts.conf"

# Starts the game without fonts, sails, and waits for its error box; sets BOX.
start_with_box() {
  # SIGINT as a terminal gives it: a background job of the shell would have it ignored.
  start_program env --default-signal=INT FONTCONFIG_FILE="$WORK/no-fonts.conf" "$VKK"
  wait_for_title "VLK, KOZA A KAPUSTA"
  while read -r x y; do
    xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
  done <"$WORK/clicks"
  find_box 10 && return 0
  fail "no error box: $(cat "$WORK/program.log")"
}


start_display "${BOX_DEPTH:-24}"
start_with_box
box_title=$("$TITLES" "$BOX" | sed -n 3p)
[ "$box_title" = "VLK, KOZA A KAPUSTA" ] || fail "the box is titled '$box_title'"
echo "the box is titled '$box_title'"
# Mostly its dark ground, with its light text and its button's face on it, once it is drawn.
drawn=false
for _ in $(seq 30); do
  read -r ground _ total _ <<<"$("$LEVELS" "$BOX" 33383D)"
  read -r text _ <<<"$("$LEVELS" "$BOX" E4E6E8)"
  read -r face _ <<<"$("$LEVELS" "$BOX" 4E565D)"
  if [ "$((ground * 2))" -gt "$total" ] && [ "$text" -gt 0 ] && [ "$face" -gt 0 ]; then
    drawn=true
    break
  fi
  sleep 0.1
done
$drawn || fail "the box's colours: of $total pixels $ground ground, $text text, $face button"
echo "the box's colours on ${BOX_DEPTH:-24} bits: of $total pixels $ground ground, $text text, $face button"
kill "$APP_PID"
expect_end_within 2 "SIGTERM during the box"

for signal in TERM INT; do
  start_with_box
  kill -s "$signal" "$APP_PID"
  expect_end_within 2 "SIG$signal during the box"
  [ "$STATUS" -eq 0 ] || fail "SIG$signal during the box: exit status $STATUS"
  for _ in $(seq 20); do
    xwininfo -id "$BOX" >/dev/null 2>&1 || break
    sleep 0.1
  done
  xwininfo -id "$BOX" >/dev/null 2>&1 && fail "SIG$signal during the box: the box stays"
  echo "SIG$signal during the box: status 0, the box gone"
done

start_with_box
xdotool windowfocus --sync "$WINDOW" key Escape
sleep 0.3
xdotool windowfocus --sync "$BOX" key Return
for _ in $(seq 20); do
  xwininfo -id "$BOX" >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "Escape typed during the box closed the game after OK"
echo "Escape during the box, then OK: the game plays on"
# Closed as the window manager closes it, the game ends by its loop, its leaks checked.
close_and_expect_success "$WMCLOSE"
echo "closed after the box: status 0"

start_with_box
kill "$XVFB_PID"
XVFB_PID=""
expect_end_within 2 "display lost during the box"
[ "$STATUS" -eq 1 ] || fail "display lost during the box: exit status $STATUS"
lost=$(grep -c "Lost the connection to the display" "$WORK/program.log")
[ "$lost" -eq 1 ] || fail "display lost during the box: reported $lost times: $(cat "$WORK/program.log")"
echo "display lost during the box: status 1, reported once"
