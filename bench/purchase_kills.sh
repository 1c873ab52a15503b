#!/usr/bin/env bash
# Kills the game 200 times, or KILLS times, while it buys packs, and checks that every paid purchase
# was credited exactly once.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 -B bench/purchase_kills.py "${DRIVE:-build/bin/drive}" "${KILLS:-200}"
