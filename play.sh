#!/usr/bin/env bash
# Builds both games and starts the missionaries and cannibals game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/misionari
