#!/usr/bin/env bash
# Lighthouse's mobile audit (simulated slow network and processor) of a game's page served
# uncompressed by `python3 -m http.server` on 127.0.0.1, with the system's Chromium, RUNS times
# in a row. Installs npm's lighthouse into build/npm when it is not there yet. Prints a line for
# each run: the performance and SEO scores (0 to 100), the largest contentful paint and the
# time to interactive in milliseconds, and the bytes transferred.
# Usage: lighthouse.sh SITE [PAGE] [RUNS]
set -uo pipefail
SITE=$(realpath "$1") PAGE=${2:-misionari.html} RUNS=${3:-3}
ROOT=$(realpath "$(dirname "$0")/../..")
NPM=$ROOT/build/npm
LIGHTHOUSE=$NPM/node_modules/.bin/lighthouse
if [ ! -x "$LIGHTHOUSE" ]; then
  mkdir -p "$NPM"
  npm install --prefix "$NPM" --no-audit --no-fund --loglevel=error lighthouse@12.8.2 >&2 ||
    exit 1
fi
WORK=$(mktemp -d)
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER"; rm -rf "$WORK"' EXIT

/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$SITE" 0 >"$WORK/server" 2>&1 &
SERVER=$!
port=""
for _ in $(seq 100); do
  port=$(grep -o 'port [0-9]*' "$WORK/server" | cut -d' ' -f2)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the server did not start" >&2; exit 1; }

flags="--headless=new --disable-gpu --no-first-run"
[ "$(id -u)" -eq 0 ] && flags+=" --no-sandbox"  # the sandbox refuses to run as root
for run in $(seq "$RUNS"); do
  # Lighthouse's Chromium profile and Chromium's own temporary folders go with the work folder.
  TMPDIR=$WORK "$LIGHTHOUSE" "http://127.0.0.1:$port/$PAGE" --quiet --only-categories=performance,seo \
    --output=json --output-path="$WORK/report.json" --chrome-path="$(command -v chromium)" \
    --chrome-flags="$flags" || exit 1
  /usr/bin/python3 - "$WORK/report.json" <<'PYTHON' || exit 1
import json, sys
report = json.load(open(sys.argv[1]))
scores = report["categories"]
audits = report["audits"]
print("%.0f %.0f %.0f %.0f %.0f" % (
    scores["performance"]["score"] * 100, scores["seo"]["score"] * 100,
    audits["largest-contentful-paint"]["numericValue"], audits["interactive"]["numericValue"],
    audits["total-byte-weight"]["numericValue"]))
PYTHON
done
