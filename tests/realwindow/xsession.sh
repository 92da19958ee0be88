# Sourced by the real-window tests: a private Xvfb display, a program on it, and cleanup.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
WESTON_PID=""
BUS_PIDS=""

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
  # A server that the test stopped would hold every request of its clients until it goes on.
  if [ -n "$XVFB_PID" ]; then kill -CONT "$XVFB_PID" 2>/dev/null; fi
  # The program first, then the compositor it draws on, then the display server under both.
  # shellcheck disable=SC2086 # one word a PID, or none
  stop_processes $APP_PID
  # The accessibility bus's launcher, which ends the bus it started, then the session bus.
  for pid in $BUS_PIDS; do
    stop_processes "$pid"
  done
  # shellcheck disable=SC2086
  stop_processes $WESTON_PID
  # shellcheck disable=SC2046
  stop_processes $XVFB_PID $(jobs -p)
  rm -rf "$WORK"
}
trap cleanup EXIT

# The desktop's scale for the test: SCALE_SOURCE=xrdb sets Xft.dpi to 192 in the display's
# resources, SCALE_SOURCE=gdk sets GDK_SCALE=2, SCALE_SOURCE=weston gives the Wayland
# compositor's output the scale 2; each doubles the window. SCALE_SOURCE=gdk3 sets GDK_SCALE=3,
# which triples it; SCALE_SOURCE=gdk2.5 sets GDK_SCALE=2.5, which doubles it as it does a GTK
# program's. SCALE is the factor.
SCALE=1
case "${SCALE_SOURCE:-}" in
  xrdb | gdk | gdk2.5 | weston) SCALE=2 ;;
  gdk3) SCALE=3 ;;
  "") ;;
  *) echo "unknown SCALE_SOURCE $SCALE_SOURCE" >&2; exit 1 ;;
esac

# Starts Xvfb on a display number it picks itself, so parallel tests never collide; its screen
# has the given depth, 24 bits unless told, and room for a doubled window when the test scales
# (or SCREEN_SIZE, WIDTHxHEIGHT).
# The server keeps its resources when its last client leaves (-noreset), so that those the test
# sets stay. NO_RENDER=1 leaves out the RENDER extension, with which the server scales windows.
start_display() {
  local size=1024x768 extensions=()
  [ "$SCALE" -gt 1 ] && size=2560x1600
  # A test of the screen's own size names it.
  [ -n "${SCREEN_SIZE:-}" ] && size=$SCREEN_SIZE
  [ "${NO_RENDER:-}" = 1 ] && extensions=(-extension RENDER)
  Xvfb -displayfd 3 -screen 0 "${size}x${1:-24}" "${extensions[@]}" -nolisten tcp -noreset \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(head -n1 "$WORK/display")"
      if xdotool getdisplaygeometry >/dev/null 2>&1; then
        case "${SCALE_SOURCE:-}" in
          xrdb) echo "Xft.dpi: 192" | xrdb -nocpp -merge || fail "xrdb failed" ;;
          gdk) export GDK_SCALE=2 ;;
          gdk3) export GDK_SCALE=3 ;;
          gdk2.5) export GDK_SCALE=2.5 ;;
        esac
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

# Starts a program and waits for its window; sets APP_PID and WINDOW. A search ends with an
# error when a window it looks at goes meanwhile (as Wine's short-lived windows do), so it is
# asked again until the window is found.
start_program() {
  "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n1) || true
    [ -n "$WINDOW" ] && return 0
    sleep 0.1
  done
  fail "no window appeared: $(cat "$WORK/program.log")"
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

# Sets BOX to the program's error box once it is on the screen: with no window manager, the
# one window besides WINDOW (the program's own, if it has one). Returns 1 when none shows within
# the given seconds. (Its title, typed UTF-8 by SDL, is one xdotool's search cannot read.)
find_box() {
  local id
  BOX=""
  for _ in $(seq $(($1 * 10))); do
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
      if [ $((id)) -ne "${WINDOW:-0}" ] && xwininfo -id "$id" | grep -q IsViewable; then
        BOX=$((id))
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits out an animation that a click started: until the picture that the screenshot command
# $1 writes has changed and then held still for a second, so that a slow machine takes longer
# rather than failing. Fails when that has not happened after a minute.
wait_until_still() {
  local last="" now changed=0 still=0
  for _ in $(seq 200); do
    sleep 0.3
    "$1" "$WORK/still.png"
    now=$(identify -format '%#' "$WORK/still.png")
    if [ -z "$last" ] || [ "$now" != "$last" ]; then
      [ -n "$last" ] && changed=1
      still=0
    else
      still=$((still + 1))
    fi
    last=$now
    if [ "$changed" = 1 ] && [ "$still" -ge 3 ]; then
      return 0
    fi
  done
  fail "the picture did not settle after an animation"
}

# Writes the window's client area, as the screen shows it, to a file.
screenshot() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

# Writes, with the screenshot command $1, the picture into the file $2 once it holds still: the
# same twice in a row, a fifth of a second apart. Fails when it never does within six seconds.
held_shot() {
  local last="" now
  for _ in $(seq 30); do
    sleep 0.2
    "$1" "$2"
    now=$(identify -format '%#' "$2")
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  fail "the window did not hold still"
}

# How many pixels differ between two pictures.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1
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

# Starts weston, the Wayland compositor, on a private Xvfb display through its X11 backend,
# which has a seat (its headless backend has none, and SDL cannot start without one), with an
# output of the given logical size at the scale SCALE_SOURCE=weston asks for, nothing on it but
# a black ground (no panel), and its socket in a runtime folder of the test's own. Sets
# WESTON_WINDOW, the X window that shows the output, and exports WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR for the programs. A window no wider than the output and exactly as high
# stands at its top, a random number of pixels from its left (weston's placement).
start_weston() {
  local width=$1 height=$2 weston_scale=1
  [ "${SCALE_SOURCE:-}" = weston ] && weston_scale=2
  start_display
  # A runtime folder of its own: the socket of a compositor before it must not be taken for this
  # one's.
  rm -rf "$WORK/runtime"
  mkdir -m 700 "$WORK/runtime"
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff000000\n%s\n' \
    'locking=false' >"$WORK/weston.ini"
  # No on-screen keyboard: the input method's path is empty.
  printf '[input-method]\npath=\n' >>"$WORK/weston.ini"
  XDG_RUNTIME_DIR="$WORK/runtime" weston --config="$WORK/weston.ini" --backend=x11-backend.so \
    --use-pixman --width="$width" --height="$height" --scale="$weston_scale" \
    --socket=wayland-test >"$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  export XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY=wayland-test
  for _ in $(seq 100); do
    if [ -S "$WORK/runtime/wayland-test" ]; then
      WESTON_WINDOW=$(xdotool search --class "^Weston Compositor$" 2>/dev/null | head -n1)
      # The shell draws its black ground once its client has started.
      if [ -n "$WESTON_WINDOW" ] && grep -q "launching.*weston-desktop-shell" "$WORK/weston.log"
      then
        # Weston's X11 backend places its pointer only when the X pointer enters its window;
        # one already inside when it starts moves it by a difference from nothing, which loses
        # it for good. The pointer leaves for the screen's far corner, outside the output, so
        # that the first move onto the output enters it.
        eval "$(xdotool getdisplaygeometry --shell)"
        xdotool mousemove $((WIDTH - 1)) $((HEIGHT - 1))
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "weston did not start: $(cat "$WORK/weston.log")"
}

# Starts a program on weston alone (no DISPLAY), with the pointer at the output's right edge,
# where no window of the program's width lies and weston's cursor covers none of it; sets
# APP_PID.
start_wayland_program() {
  eval "$(xdotool getwindowgeometry --shell "$WESTON_WINDOW")"
  xdotool mousemove --window "$WESTON_WINDOW" $((WIDTH - 1)) 0
  env -u DISPLAY "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
}

# Waits until weston's output shows the given picture, each pixel a SCALE x SCALE square, at
# its top and somewhere from its left; sets CLIENT_X, its left in the output's pixels. Fails
# naming the pixels that differ, or when the program shows no window.
wait_for_wayland_picture() {
  local expected=$1 what=$2 width height differing="no window"
  convert "$expected" -scale "$((100 * SCALE))%" "$WORK/expected.png"
  width=$(identify -format %w "$WORK/expected.png")
  height=$(identify -format %h "$WORK/expected.png")
  # Generous: a loaded machine draws the compositor's software GL slowly, and the first frame
  # may come late. A window that never shows the picture fails after a minute.
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    import -window "$WESTON_WINDOW" "$WORK/output.png" 2>/dev/null
    # The output is black but for the window and the pointer: the first pixel that is not
    # black, on a row halfway down the window, below where the pointer may stand, is the
    # window's left edge.
    CLIENT_X=$(convert "$WORK/output.png" -crop "x1+0+$((height / 2))" +repage txt:- |
      awk -F'[,:]' '!/^#/ && !/#000000/ { print $1; exit }')
    if [ -n "$CLIENT_X" ]; then
      convert "$WORK/output.png" -crop "${width}x${height}+${CLIENT_X}+0" +repage "$WORK/shot.png"
      differing=$(compare -metric AE "$WORK/shot.png" "$WORK/expected.png" null: 2>&1)
      [ "$differing" = "0" ] && return 0
    fi
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null || fail "$what: the program ended: $(cat "$WORK/program.log")"
  fail "$what: $differing pixels differ from the headless picture"
}

# Clicks the client point (x, y) of the window found by wait_for_wayland_picture, then puts the
# pointer back at the output's right edge.
wayland_click() {
  eval "$(xdotool getwindowgeometry --shell "$WESTON_WINDOW")"
  xdotool mousemove --window "$WESTON_WINDOW" $((CLIENT_X + $1 * SCALE)) $(($2 * SCALE)) click 1 \
    mousemove --window "$WESTON_WINDOW" $((WIDTH - 1)) 0
}

# Starts a private D-Bus session and the accessibility bus on it, and exports the session's
# address for the programs; the bus's registry starts on demand, as on a desktop.
start_accessibility_bus() {
  local address
  dbus-daemon --session --nofork --print-address=3 3>"$WORK/session" >"$WORK/dbus.log" 2>&1 &
  BUS_PIDS=$!
  for _ in $(seq 100); do
    [ -s "$WORK/session" ] && break
    sleep 0.1
  done
  address=$(head -n1 "$WORK/session")
  [ -n "$address" ] || fail "the session bus did not start: $(cat "$WORK/dbus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$address
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/launcher.log" 2>&1 &
  BUS_PIDS="$! $BUS_PIDS"
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  fail "the accessibility bus did not start: $(cat "$WORK/launcher.log")"
}
