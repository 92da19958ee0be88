#!/usr/bin/env bash
# Installs into a fresh prefix and checks what landed (landed.sh), and that the 32-pixel icon of
# the first game is its window's own picture with its white surround transparent.
# Usage: into_prefix.sh BUILD-DIR BINDIR WINDOW-ICON.bmp (PROGRAM METAINFO-ID TITLE)...
set -euo pipefail
source "$(dirname "$0")/landed.sh"
build=$1
bindir=$2
window_icon=$3
collect_programs "${@:4}"

prefix=$WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$WORK/install.log")"
(cd "$prefix" && find . ! -type d | LC_ALL=C sort) >"$WORK/landed"
expect_files "$WORK/landed" . "$bindir" ""
check_landed "$prefix" "$bindir"

convert "$window_icon" -transparent white "PNG32:$WORK/keyed.png"
differing=$(compare -metric AE "$WORK/keyed.png" "$prefix/share/icons/hicolor/32x32/apps/${PROGRAMS[0]}.png" null: 2>&1) ||
  fail "the 32-pixel icon differs from the window's in $differing pixels"
echo "installed ${#PROGRAMS[@]} programs with their desktop entries, metainfo, manual pages and icons"
