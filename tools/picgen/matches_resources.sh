#!/usr/bin/env bash
# Draws every picture afresh and checks that the committed resources are exactly those bytes.
# Usage: matches_resources.sh PICGEN RESOURCES-DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out"
count=0
for drawn in "$out"/*.bmp; do
  cmp "$drawn" "$2/$(basename "$drawn")"
  count=$((count + 1))
done
[ "$count" -eq "$(ls "$2"/*.bmp | wc -l)" ] || { echo "resources and generator differ in number"; exit 1; }
echo "$count pictures match the generator"
