#!/usr/bin/env bash
# Runs a Windows program through Wine in the given prefix, preparing the prefix first if it is
# new: booted, and its X11 driver told that no window manager looks after its windows (else
# every window's destruction waits two seconds for one). Wine's server and services are started
# here with no output of the caller's, since they outlive the program and would hold CTest's
# pipes open after it ends; the server ends itself, and its services with it, a minute after
# its last program, and the tests' cleanup (end_servers.sh) ends it at once. Wine runs in a
# UTF-8 locale whatever the caller's: it names the files it makes in the locale's character set,
# and the games' names need more than ASCII; WINE_LOCALE, when set, names another UTF-8 locale,
# whose language Windows' user interface then has. A new prefix gets WINE_DPI, when set, as its
# screen's dots per inch, and WINE_DESKTOP (WIDTHxHEIGHT), when set, as a desktop of Wine's own
# of that size in a window of the display, whose mode the programs may change.
# WINE_DLL_OVERRIDES, when set, is added to the DLLs Wine is told of. Wine's programs run with
# their address space laid out the same each time: now and then a randomised layout takes the
# page Wine must map its shared user data at, and the program ends at once with status 1
# ("failed to map the shared user data"), before any of its code ran.
# With --prepare, only prepares the prefix and leaves no server behind: a server keeps the
# screen's size from the display it started on, so it is started by the first program run.
# Usage: wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
#        wine.sh --prepare PREFIX
set -u
# Everything Wine starts here inherits the layout without randomisation.
if (((0x$(cat /proc/self/personality) & 0x0040000) == 0)); then
  exec setarch "$(uname -m)" --addr-no-randomize "$BASH" "$0" "$@"
fi
prepare_only=false
if [ "$1" = --prepare ]; then
  prepare_only=true
  shift
fi
export WINEPREFIX=$1
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=${WINE_DLL_OVERRIDES:+;$WINE_DLL_OVERRIDES}" LC_ALL=${WINE_LOCALE:-C.UTF-8}
mkdir -p "$WINEPREFIX"
# A prepared prefix whose server runs (signal 0 finds it) is ready.
if ! $prepare_only && [ -e "$WINEPREFIX/.prepared" ] && wineserver -k0 2>/dev/null; then
  exec wine "$@"
fi
(
  flock 9
  # What Wine starts here outlives the lock, so it must not hold the lock's descriptor.
  if [ ! -e "$WINEPREFIX/.prepared" ]; then
    wineboot -i 9>&-
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f 9>&-
    if [ -n "${WINE_DPI:-}" ]; then
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$WINE_DPI" /f 9>&-
    fi
    if [ -n "${WINE_DESKTOP:-}" ]; then
      wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f 9>&-
      wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$WINE_DESKTOP" /f 9>&-
    fi
    wineserver -k
    wineserver -w
    touch "$WINEPREFIX/.prepared"
  fi
  if ! $prepare_only && ! wineserver -k0; then
    wineserver -p60 9>&-
    wineboot 9>&-
  fi
) 9>"$WINEPREFIX.lock" </dev/null >/dev/null 2>&1
$prepare_only && exit 0
exec wine "$@"
