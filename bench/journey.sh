#!/usr/bin/env bash
# Takes one save from level 1 to level 240 and the closing band, through the real interface. The
# player starts with cash enough for the moves that the bot needs, and for the gates.
set -euo pipefail
cd "$(dirname "$0")/.."

script() {
    echo 'set cash 100000'
    for last in 40 80 120 160 200 240; do
        printf '%s\n' "travel $last" "saved levels/$((last - 1))/starsNum >0" 'restart 3600'
    done
    cat <<'DRIVE'
travel 240
saved levels/239/starsNum >0
scroll 240
drag 270 200 270 900
wait 1.1
expect limiter More coming soon!
saved familiarLocations ["orchard", "pond", "wood", "hills", "peak"]
DRIVE
}

script | "${DRIVE:-build/bin/drive}" --fast -
echo "Won 240 levels and saw the closing band, in $SECONDS s"
