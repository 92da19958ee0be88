#!/usr/bin/env bash
# Plays a shortest solution of the wolf, goat and cabbage game in a real window under Xvfb by
# mouse clicks, waits out each crossing (until the picture holds still), and finds the success
# message's pure red pixels in a screenshot; then closes the window and expects a clean exit.
# Usage: vkk_solution.sh GAME WMCLOSE PLAN_CLICKS
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
GAME=$1 WMCLOSE=$2 PLAN=$3

"$PLAN" vlk-koza-kapusta solution >"$WORK/plan" || fail "the headless game did not end in success"
start_display
start_program "$GAME"
wait_for_title "VLK, KOZA A KAPUSTA"

# The pure red pixels of the board's message line, client rows 443 to 466 from x 39.
message_red_pixels() {
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  import -window root -crop "$((560 * SCALE))x$((24 * SCALE))+$((X + 39 * SCALE))+$((Y + 443 * SCALE))" \
    +repage "$WORK/message.png"
  convert "$WORK/message.png" -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
    -format "%[fx:round(mean*w*h)]" info:
}

[ "$(message_red_pixels)" -eq 0 ] || fail "a message stands on the first board"
while read -r what x y; do
  case $what in
    click) xdotool mousemove --window "$WINDOW" $((x * SCALE)) $((y * SCALE)) click 1 ;;
    wait) wait_until_still screenshot ;;
  esac
done <"$WORK/plan"
red=$(message_red_pixels)
[ "$red" -ge $((200 * SCALE * SCALE)) ] || fail "the success message shows $red red pixels"

close_and_expect_success "$WMCLOSE"
echo "solution: $(grep -c click "$WORK/plan") clicks, $red red pixels in the message"
