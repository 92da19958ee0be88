#!/usr/bin/env bash
# Ends the Wine server of each prefix of a build folder (wine, wine-NAME), and with it every
# program and service of that prefix, and waits until they are gone: the cleanup of the tests
# that run Wine, whose servers would otherwise outlast them (wine.sh).
# Usage: end_servers.sh BUILD_DIR
set -u
for prefix in "$1"/wine "$1"/wine-*; do
  [ -d "$prefix" ] || continue
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  WINEPREFIX=$prefix wineserver -w 2>/dev/null
  for _ in $(seq 50); do
    left=$(grep -lzxF "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null)
    [ -z "$left" ] && break
    sleep 0.1
  done
  # A server that another TMPDIR hides from wineserver -k, or a program that outlived its
  # server, is named and forced to end.
  for environ in $left; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    echo "forced to end, still running in $prefix: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    kill -9 "$pid" 2>/dev/null
  done
  # The server's folder of its socket and lock, which stays behind in TMPDIR: named after the
  # prefix's device and inode, in a folder of Wine's that may hold other prefixes' too.
  # shellcheck disable=SC2046 # the device and the inode, two numbers
  id=$(printf 'server-%x-%x' $(stat -c '%d %i' "$prefix"))
  for folder in "${TMPDIR:-/tmp}"/wine-*/"$id"; do
    [ -d "$folder" ] || continue
    rm -rf "$folder"
    rmdir "${folder%/*}" 2>/dev/null
  done
done
