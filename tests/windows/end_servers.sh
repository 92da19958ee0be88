#!/usr/bin/env bash
# Ends the Wine server of each prefix of a build folder (wine, wine-NAME), and with it every
# program and service of that prefix, and waits until they are gone: the cleanup of the tests
# that run Wine, whose servers would otherwise outlast them (wine.sh). Fails, naming them, when
# any is left.
# Usage: end_servers.sh BUILD_DIR
set -u
status=0
for prefix in "$1"/wine "$1"/wine-*; do
  [ -d "$prefix" ] || continue
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  WINEPREFIX=$prefix wineserver -w 2>/dev/null
  for _ in $(seq 50); do
    left=$(grep -lzxF "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null)
    [ -z "$left" ] && break
    sleep 0.1
  done
  for environ in $left; do
    status=1
    echo "still running in $prefix: $(tr '\0' ' ' <"${environ%environ}cmdline")"
  done
done
exit $status
