#!/usr/bin/env bash
# Draws the pictures afresh and checks that the committed resources are exactly those bytes, and
# no more.
# Usage: matches_resources.sh PICGEN RESOURCES-DIR PICTURE... PROGRAM=PAINTER...
set -euo pipefail
shopt -s nullglob
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out" "${@:3}"
count=0
for pattern in '*.bmp' '*.png' 'icons/*.png' 'icons/*.ico'; do
  drawn=("$out"/$pattern)
  committed=("$2"/$pattern)
  for file in "${drawn[@]}"; do
    cmp "$file" "$2/${file#"$out"/}"
  done
  [ ${#drawn[@]} -eq ${#committed[@]} ] ||
    { echo "resources and generator differ in the number of files $pattern"; exit 1; }
  count=$((count + ${#drawn[@]}))
done
echo "$count pictures match the generator"
