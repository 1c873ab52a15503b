#!/usr/bin/env bash
# Two devices of one account buy and take letters over 20 rounds, or ROUNDS, of synchronisations:
# the credited lists and state.json stay under their bounds.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 -B bench/credited_lists.py "${DRIVE:-build/bin/drive}" "${ROUNDS:-20}"
