#!/usr/bin/env bash
# A game's real window under Wine: its title, its client size, its first board pixel for pixel
# as the headless mode paints it with the same system's text, and a clean exit when the window
# is closed as a window manager closes it.
# Usage: first_board.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAN_CLICKS TITLE [SCALE]
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5 EXPECTED_TITLE=$6 SCALE=${7:-1}

start_display
run_windows "$PLAN" "$(basename "$GAME" .exe)" first-board "$WORK/expected.bmp" >/dev/null || fail "no headless render"
start_program $RUN "$GAME"
wait_for_windows_title "$EXPECTED_TITLE"
read -r width height < <(identify -format '%w %h\n' "$WORK/expected.bmp")
want="$((width * SCALE))x$((height * SCALE))"
[ "${CLIENT_WIDTH}x${CLIENT_HEIGHT}" = "$want" ] ||
  fail "client area is ${CLIENT_WIDTH}x${CLIENT_HEIGHT}, expected $want"

# Every SCALE-th pixel of the screen is the headless picture's pixel, and each is repeated
# over its whole SCALE x SCALE square.
differing=""
for _ in $(seq 30); do
  client_screenshot "$WORK/shot.png"
  convert "$WORK/shot.png" -sample "${width}x${height}!" "$WORK/sampled.png"
  convert "$WORK/sampled.png" -scale "$((SCALE * 100))%" "$WORK/blown.png"
  differing=$(compare -metric AE "$WORK/sampled.png" "$WORK/expected.bmp" null: 2>&1)
  squares=$(compare -metric AE "$WORK/blown.png" "$WORK/shot.png" null: 2>&1)
  [ "$differing" = "0" ] && [ "$squares" = "0" ] && break
  sleep 0.1
done
[ "$differing" = "0" ] || fail "$differing pixels differ from the headless render"
[ "$squares" = "0" ] || fail "$squares screen pixels differ from their square's pixel"

close_and_expect_success "$WMCLOSE"
echo "first board: '$EXPECTED_TITLE', ${CLIENT_WIDTH}x${CLIENT_HEIGHT} at scale $SCALE, every pixel as headless; closed with status 0"
