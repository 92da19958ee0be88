#!/usr/bin/env bash
# What each game's window tells the window manager: its icon (_NET_WM_ICON) is its own 32-pixel
# icon, the one its desktop entry installs, pixel for pixel where it is opaque and transparent
# where that is; and its Motif hints offer only moving and closing the window, beside the
# decorations.
# Usage: window_hints.sh MISSIONARIES_GAME VKK_GAME ICONS_DIR
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
MISSIONARIES=$1 VKK=$2 ICONS=$3

start_display
for game in misionari vlk-koza-kapusta; do
  if [ "$game" = misionari ]; then
    start_program "$MISSIONARIES"
    wait_for_title "ĽUDOŽRÚTI A MISIONÁRI"
  else
    start_program "$VKK"
    wait_for_title "VLK, KOZA A KAPUSTA"
  fi
  xprop -id "$WINDOW" -notype 32c _NET_WM_ICON >"$WORK/icon"
  convert "$ICONS/$game-32.png" -depth 8 rgba:"$WORK/expected.rgba"
  python3 - "$WORK/icon" "$WORK/expected.rgba" <<'PYTHON' || fail "$game: the window's icon is not its own"
import sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("no _NET_WM_ICON: " + text)
values = [int(v) for v in text.split("=", 1)[1].split(",")]
width, height, argb = values[0], values[1], values[2:2 + values[0] * values[1]]
expected = open(sys.argv[2], "rb").read()
if (width, height) != (32, 32):
    sys.exit(f"the icon is {width}x{height}")
wrong = 0
for i, pixel in enumerate(argb):
    r, g, b, a = expected[4 * i:4 * i + 4]
    shown = ((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, pixel >> 24)
    if shown[3] != a or (a != 0 and shown[:3] != (r, g, b)):
        wrong += 1
if wrong:
    sys.exit(f"{wrong} of its pixels differ from the icon")
PYTHON
  echo "$game: _NET_WM_ICON is its own 32-pixel icon"

  hints=$(xprop -id "$WINDOW" -notype 32c _MOTIF_WM_HINTS)
  # Flags: functions (1) and decorations (2) given; functions: move (4) and close (32).
  [[ "$hints" =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+), ]] &&
    [ "$((BASH_REMATCH[1] & 3))" -eq 3 ] && [ "${BASH_REMATCH[2]}" -eq 36 ] &&
    [ "${BASH_REMATCH[3]}" -eq 1 ] || fail "$game: $hints"
  hints=${hints#*= }
  echo "$game: _MOTIF_WM_HINTS '$hints': decorated, move and close only"
  kill "$APP_PID"
  wait "$APP_PID"
  APP_PID=""
done
