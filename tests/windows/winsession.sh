# Sourced by the Windows edition's window tests: the real-window helpers of the desktop edition
# (a private Xvfb display, cleanup, titles, closing), with programs run through Wine, whose
# window frame Wine draws itself, so the client area is asked of Windows, not assumed.
# Expects RUN (the Wine runner with its prefix: "wine.sh PREFIX") and CLIENT_AREA (the
# client_area helper's exe) to be set, and for the system's loops SYSTEM_WINDOWS (that helper's).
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

# Waits until the window's title, as Windows has it, is the given text: for 5 s, or for the
# tenths of a second given second.
wait_for_windows_title() {
  for _ in $(seq "${2:-50}"); do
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

# Waits until the system's loops of the window's thread (see system_windows.cpp) do (want
# "yes") or do not (want "no") include the given one: menu, movesize or popup.
wait_for_loop() {
  local loops=""
  for _ in $(seq 50); do
    loops=$(run_windows "$SYSTEM_WINDOWS" loops) || fail "the program's window is gone"
    case " $loops " in
      *" $2 "*) [ "$1" = yes ] && return 0 ;;
      *) [ "$1" = no ] && return 0 ;;
    esac
    sleep 0.1
  done
  fail "the window's loops are '$loops', expected $1 $2"
}

# Ends the window menu's loop by Escape: the first closes the popup, and where the system then
# stays in the menu's loop with the window's icon highlighted, a second ends it.
close_window_menu() {
  xdotool key Escape
  wait_for_loop no popup
  case " $(run_windows "$SYSTEM_WINDOWS" loops) " in
    *" menu "*) xdotool key Escape ;;
  esac
  wait_for_loop no menu
}
