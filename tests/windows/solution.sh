#!/usr/bin/env bash
# Plays a shortest solution of the missionaries game by mouse clicks in its real window under
# Wine, at the given scale, and reads the title it ends with.
# Usage: solution.sh "RUNNER PREFIX" CLIENT_AREA WMCLOSE GAME PLAN_CLICKS [SCALE]
set -uo pipefail
source "$(dirname "$0")/winsession.sh"
RUN=$1 CLIENT_AREA=$2 WMCLOSE=$3 GAME=$4 PLAN=$5 SCALE=${6:-1}

start_display
run_windows "$PLAN" misionari solution >"$WORK/plan" || fail "no plan"
expected=$(sed -n 's/^title //p' "$WORK/plan")
[ "$expected" = "!!! ÚSPEŠNÝ PREVOZ !!!" ] || fail "the headless game ended with '$expected'"
start_program $RUN "$GAME"
wait_for_windows_title "ĽUDOŽRÚTI A MISIONÁRI"
clicks=0
while read -r _ x y; do
  click_client "$x" "$y"
  clicks=$((clicks + 1))
done < <(grep '^click ' "$WORK/plan")
wait_for_windows_title "$expected"
close_and_expect_success "$WMCLOSE"
echo "solution: $clicks clicks at scale $SCALE, title '$expected'"
