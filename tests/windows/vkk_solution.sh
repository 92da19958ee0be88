#!/usr/bin/env bash
# Plays a shortest solution of the wolf, goat and cabbage game by mouse clicks in its real
# window under Wine, waits out each crossing (until the picture holds still), and finds the
# success message by its place and colour (Wine draws it in a face of its own choosing): the
# pure red pixels of the message line.
# Usage: vkk_solution.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5

start_display
run_windows "$PLAN" vlk-koza-kapusta solution >"$WORK/plan" || fail "the headless game did not end in success"
start_program $RUN "$GAME"
wait_for_windows_title "VLK, KOZA A KAPUSTA"

# The message line: client rows 443 to 466 from x 39.
message_red_pixels() {
  sleep 0.3
  import -window root -crop "560x24+$((CLIENT_X + 39))+$((CLIENT_Y + 443))" +repage \
    "$WORK/message.png"
  convert "$WORK/message.png" -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
    -format "%[fx:round(mean*w*h)]" info:
}

[ "$(message_red_pixels)" -eq 0 ] || fail "a message stands on the first board"
while read -r what x y; do
  case $what in
    click) click_client "$x" "$y" ;;
    wait) wait_until_still client_screenshot ;;
  esac
done <"$WORK/plan"
red=$(message_red_pixels)
[ "$red" -ge 200 ] || fail "the success message shows $red red pixels"

close_and_expect_success "$WMCLOSE"
echo "solution: $(grep -c click "$WORK/plan") clicks, $red red pixels in the message"
