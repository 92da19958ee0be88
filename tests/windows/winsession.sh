# Sourced by the Windows edition's window tests: the real-window helpers of the desktop edition
# (a private Xvfb display, cleanup, titles, closing), with programs run through Wine, whose
# window frame Wine draws itself, so the client area is asked of Windows, not assumed.
# Expects RUN (the Wine runner with its prefix: "wine.sh PREFIX") and CLIENT_AREA (the
# client_area helper's exe) to be set.
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xsession.sh"

# Runs a Windows program to its end; its output with Windows' line ends made Unix ones.
run_windows() {
  $RUN "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# Reads the client area and title of the program's window: CLIENT_X, CLIENT_Y (on the screen),
# CLIENT_WIDTH, CLIENT_HEIGHT and TITLE.
read_client_area() {
  local line
  line=$(run_windows "$CLIENT_AREA") || fail "the program's window is gone"
  read -r CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT TITLE <<<"$line"
}

# Waits until the window's title, as Windows has it, is the given text.
wait_for_windows_title() {
  for _ in $(seq 50); do
    read_client_area
    [ "$TITLE" = "$1" ] && return 0
    sleep 0.1
  done
  fail "title is '$TITLE', expected '$1'"
}

# Clicks the left button at a client point, scaled by SCALE (1 unless set).
click_client() {
  local scale=${SCALE:-1}
  xdotool mousemove $((CLIENT_X + $1 * scale)) $((CLIENT_Y + $2 * scale)) click 1
}

# Writes the client area, as the screen shows it, to a file.
client_screenshot() {
  import -window root -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${CLIENT_X}+${CLIENT_Y}" +repage "$1"
}
