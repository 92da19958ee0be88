# Sourced by the real-window tests: a private Xvfb display, a program on it, and cleanup.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""

# Ends the given processes, children of the test's shell, and waits until they are gone: asked
# first, forced after 5 s. Fails nothing, even under errexit: what ended already is no fault.
stop_processes() {
  local pid stat alive
  [ $# -gt 0 ] || return 0
  kill "$@" 2>/dev/null || true
  for _ in $(seq 50); do
    alive=false
    for pid; do
      # The state follows the command's name, which ends at the last parenthesis.
      stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
      stat=${stat##*) }
      if [ "${stat:0:1}" != Z ]; then alive=true; fi
    done
    $alive || break
    sleep 0.1
  done
  kill -9 "$@" 2>/dev/null || true
  wait "$@" 2>/dev/null || true
}

# However the test ends, it ends everything it started in the background (the program and the
# display server among them) before it removes its folder.
cleanup() {
  # shellcheck disable=SC2046 # one word a PID
  stop_processes $APP_PID $XVFB_PID $(jobs -p)
  rm -rf "$WORK"
}
trap cleanup EXIT

# The desktop's scale for the test: SCALE_SOURCE=xrdb sets Xft.dpi to 192 in the display's
# resources, SCALE_SOURCE=gdk sets GDK_SCALE=2; either doubles the window. SCALE is the factor.
SCALE=1
case "${SCALE_SOURCE:-}" in
  xrdb | gdk) SCALE=2 ;;
  "") ;;
  *) echo "unknown SCALE_SOURCE $SCALE_SOURCE" >&2; exit 1 ;;
esac

# Starts Xvfb on a display number it picks itself, so parallel tests never collide; its screen
# has the given depth, 24 bits unless told, and room for a doubled window when the test scales.
# The server keeps its resources when its last client leaves (-noreset), so that those the test
# sets stay.
start_display() {
  local size=1024x768
  [ "$SCALE" -gt 1 ] && size=2560x1600
  Xvfb -displayfd 3 -screen 0 "${size}x${1:-24}" -nolisten tcp -noreset 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(head -n1 "$WORK/display")"
      if xdotool getdisplaygeometry >/dev/null 2>&1; then
        case "${SCALE_SOURCE:-}" in
          xrdb) echo "Xft.dpi: 192" | xrdb -nocpp -merge || fail "xrdb failed" ;;
          gdk) export GDK_SCALE=2 ;;
        esac
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

# Starts a program and waits for its window; sets APP_PID and WINDOW.
start_program() {
  "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n1) ||
    fail "no window appeared: $(cat "$WORK/program.log")"
  [ -n "$WINDOW" ] || fail "no window appeared"
}

# Prints the mapped top-level window whose title is the given text, found through the window
# tree and read by the title reader WMNAME names (wmname), whatever the title's property type
# or the locale; nothing when there is none. For windows without the program's process in
# _NET_WM_PID (xdotool search --pid), such as a message box.
window_titled() {
  "$WMNAME" | awk -F '\t' -v title="$1" '$3 == title || $4 == title { print $1; exit }'
}

# Waits until the window's title is the given text; with WMNAME naming the title reader
# (wmname), until the legacy WM_NAME, decoded as a window manager decodes it, says so too.
wait_for_title() {
  local title="" legacy=""
  for _ in $(seq 50); do
    title=$(xdotool getwindowname "$WINDOW")
    if [ "$title" = "$1" ]; then
      [ -z "${WMNAME:-}" ] && return 0
      legacy=$("$WMNAME" "$WINDOW" | sed -n 2p)
      [ "$legacy" = "$1" ] && return 0
    fi
    sleep 0.1
  done
  [ "$title" = "$1" ] || fail "title is '$title', expected '$1'"
  fail "WM_NAME reads '$legacy' (type $("$WMNAME" "$WINDOW" | head -n1)), expected '$1'"
}

# Ends once the program has ended, at most after the given seconds; fails when it runs on.
# Sets STATUS to its exit status.
expect_end_within() {
  local seconds=$1 what=$2
  if ! timeout "$seconds" tail --pid="$APP_PID" -s 0.05 -f /dev/null; then
    local state
    state=$(ps -o stat=,time= -p "$APP_PID")
    kill -9 "$APP_PID"  # a program in this state may ignore anything milder
    fail "$what: still running after $seconds s (state and CPU time: $state)"
  fi
  STATUS=0
  wait "$APP_PID" || STATUS=$?
  APP_PID=""
}

# Writes the window's client area, as the screen shows it, to a file.
screenshot() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

# Closes the window through the window manager's protocol and expects a clean exit.
close_and_expect_success() {
  "$1" "$WINDOW"
  local status=0
  timeout 10 tail --pid="$APP_PID" -f /dev/null || fail "the program did not end"
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$WORK/program.log")"
}
