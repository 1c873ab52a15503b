#!/usr/bin/env bash
# After 100 levels in one run, the resident memory and the live objects must be within 5% of what
# they were after 10. Both are read at the same place on the map.
set -euo pipefail
cd "$(dirname "$0")/.."

script() {
    echo 'set cash 100000'
    for level in $(seq 100); do
        # The tool's own record of the frames is emptied as it goes.
        printf '%s\n' "travel $level" 'scroll 1' 'wait 5' 'stats'
    done
}

script | "${DRIVE:-build/bin/drive}" --fast - | /usr/bin/python3 -c '
import json, sys

after = [None] + [json.loads(line) for line in sys.stdin]
grown = False
for figure in ("residentMiB", "liveObjects"):
    early, late = after[10][figure], after[100][figure]
    print(f"{figure}: {early} after 10 levels, {late} after 100 ({late / early - 1:+.1%})")
    grown |= late > early * 1.05
sys.exit(grown)'
