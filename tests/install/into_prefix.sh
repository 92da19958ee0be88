#!/usr/bin/env bash
# Installs into a fresh prefix and checks what landed: the programs, a valid desktop entry for
# each naming its program and the installed icon, and the icon itself, the window's picture with
# its white surround transparent.
# Usage: into_prefix.sh BUILD-DIR WINDOW-ICON.bmp PROGRAM...
set -euo pipefail
source "$(dirname "$0")/landed.sh"
build=$1
window_icon=$2
collect_programs "${@:3}"

prefix=$WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$WORK/install.log")"
(cd "$prefix" && find . ! -type d | LC_ALL=C sort) >"$WORK/landed"
expect_files . "$WORK/landed"

icon=$prefix/share/icons/hicolor/32x32/apps/misionari.png
for name in "${PROGRAMS[@]}"; do
  [ -x "$prefix/bin/$name" ] || fail "bin/$name is not executable"
  entry=$prefix/share/applications/$name.desktop
  desktop-file-validate "$entry" || fail "$name.desktop is not a valid desktop entry"
  grep -qx "Exec=$name" "$entry" || fail "$name.desktop does not start $name"
  grep -qx "Categories=Game;LogicGame;" "$entry" || fail "$name.desktop is not in Game;LogicGame;"
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon_name.png" = "$(basename "$icon")" ] || fail "$name.desktop names icon '$icon_name'"
done

file -b "$icon" | grep -q "^PNG image data, 32 x 32, 8-bit/color RGBA" ||
  fail "the icon is $(file -b "$icon")"
convert "$window_icon" -transparent white "PNG32:$WORK/keyed.png"
differing=$(compare -metric AE "$WORK/keyed.png" "$icon" null: 2>&1) ||
  fail "the icon differs from the window's in $differing pixels"
echo "installed ${#PROGRAMS[@]} programs, their desktop entries and the icon"
