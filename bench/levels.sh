#!/usr/bin/env bash
# Has the bots play both sets of levels, and checks the difficulty curve. It takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 -B tools/levels/measure.py --set main
/usr/bin/python3 -B tools/levels/measure.py --set ab1
