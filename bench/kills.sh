#!/usr/bin/env bash
# Kills the running game 200 times, or KILLS times, and checks that nothing saved was lost.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 -B bench/kills.py "${DRIVE:-build/bin/drive}" "${KILLS:-200}"
