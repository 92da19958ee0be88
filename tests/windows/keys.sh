#!/usr/bin/env bash
# Plays a game's shortest solution from the keyboard alone in its real window under Wine, as the
# headless planner played it (after one click on "Znovu", which starts from a known board and
# gives the window the focus): the title after the last key, and for the wolf, goat and
# cabbage game the success message's red pixels, as many as the headless board has.
# Usage: keys.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME WEB_PLAN PLAN_NAME TITLE
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLANNER=$5 NAME=$6 EXPECTED_TITLE=$7

start_display
run_windows "$PLANNER" "$WORK/plan" >/dev/null || fail "no plan"
# The plan's key line as xdotool's steps; beside them the last title, and the message's red
# pixels and box (nothing for a game without a message).
python3 "$(dirname "$0")/../support/plan_steps.py" "$WORK/plan/plan.json" "$NAME" keys \
  "$WORK/steps" || fail "unreadable plan"

start_program $RUN "$GAME"
wait_for_windows_title "$EXPECTED_TITLE"
keys=0
while read -r what a b; do
  case $what in
    click) click_client "$a" "$b" ;;
    key)
      xdotool key "$a"
      keys=$((keys + 1))
      sleep 0.05
      ;;
    wait) sleep "$(awk -v ms="$a" 'BEGIN { print ms / 1000 + 0.5 }')" ;;
  esac
done <"$WORK/steps"
wait_for_windows_title "$(cat "$WORK/steps.title")"

red=""
if [ -e "$WORK/steps.message" ]; then
  read -r want left top right bottom <"$WORK/steps.message"
  sleep 0.3
  import -window root -crop "$((right - left + 1))x$((bottom - top + 1))+$((CLIENT_X + left))+$((CLIENT_Y + top))" \
    +repage "$WORK/message.png"
  red=$(convert "$WORK/message.png" -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
    -format "%[fx:round(mean*w*h)]" info:)
  [ "$red" -eq "$want" ] || fail "the message shows $red red pixels, the headless board $want"
fi
close_and_expect_success "$WMCLOSE"
echo "keys: $keys keys, title '$(cat "$WORK/steps.title")'${red:+, $red red pixels in the message}"
