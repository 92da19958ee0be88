#!/usr/bin/env bash
# Reads a game's window through Wine's own UI Automation from another process, as a screen
# reader does (uia_tree.cpp): the board's name as the window's description, the state as its
# help text, every child a named button, and the keyboard's focus on the first child after
# Tab and on the second after another.
# Usage: uia_tree.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME UIA_TREE TITLE DESCRIPTION
#                    ZNOVU_X ZNOVU_Y
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 TREE=$5 TITLE=$6 DESCRIPTION=$7 ZNOVU_X=$8 ZNOVU_Y=$9

start_display
start_program $RUN "$GAME"
wait_for_windows_title "$TITLE"

# Reads the tree into $WORK/tree; sets FOCUSED to the automation id of the focused child.
read_tree() {
  run_windows "$TREE" >"$WORK/tree" || fail "no tree: $(cat "$WORK/tree")"
  FOCUSED=$(awk '$1 ~ /^[0-9]+$/ && $3 == 1 { print $2 }' "$WORK/tree")
}

read_tree
grep -qx "description $DESCRIPTION" "$WORK/tree" || fail "the description is not '$DESCRIPTION'"
grep -q '^help Na ľavom brehu: ' "$WORK/tree" || fail "the help text is not the state"
children=$(grep -cE '^[0-9]+ ' "$WORK/tree")
[ "$children" -ge 3 ] || fail "$children children"
unnamed=$(awk '$1 ~ /^[0-9]+$/ && ($1 != 50000 || NF < 4)' "$WORK/tree")
[ -z "$unnamed" ] || fail "children that are no named buttons: $unnamed"
grep -qx '50000 ZnovuImage 0 Začať znovu' "$WORK/tree" || fail "no button 'Začať znovu'"
[ -z "$FOCUSED" ] || fail "$FOCUSED has the focus before any key"
first=$(awk '$1 ~ /^[0-9]+$/ { print $2; exit }' "$WORK/tree")
second=$(awk '$1 ~ /^[0-9]+$/ { if (++n == 2) { print $2; exit } }' "$WORK/tree")

# A click on "Začať znovu" gives the window the keyboard, and starts from the first board.
click_client "$ZNOVU_X" "$ZNOVU_Y"
for want in "$first" "$second"; do
  xdotool key Tab
  for _ in $(seq 30); do
    read_tree
    [ "$FOCUSED" = "$want" ] && break
    sleep 0.1
  done
  [ "$FOCUSED" = "$want" ] || fail "after Tab the focus is on '$FOCUSED', not '$want'"
done
close_and_expect_success "$WMCLOSE"
echo "uia_tree: $children buttons, the focus on $first and then $second after Tab"
