#!/usr/bin/env bash
# A promotion whose description comes with 2,000,000 tiny objects (about 6 MB), against the same run
# with a plain one. The description is read off the frame: the longest frame from the tap that
# leaves the start screen to a while after the banner has opened stays within 15 ms of the plain
# run's, and under 100 ms where that is.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
PADDING=${PADDING:-2000000}

# run PADDING: prints the 'stats' line of the phase in which the banner opens.
run() {
    printf '%s\n' 'set levels/0/points 5000' "promote game_start $1" 'until startScreen' 'wait 0.5' 'stats' \
        'tap startBtn' 'until crossPormoDialog' 'wait 2' 'stats' | "$DRIVE" - 2>/dev/null | grep '^{"frames"' | tail -1
}

plain=$(run 0)
padded=$(run "$PADDING")
/usr/bin/python3 - "$plain" "$padded" "$PADDING" <<'PYTHON'
import json, sys
plain, padded, padding = json.loads(sys.argv[1]), json.loads(sys.argv[2]), int(sys.argv[3])
for name, stats in (("plain", plain), (f"{padding} objects", padded)):
    print(f"{name:>16}: longest frame {stats['frameMsMax']:.0f} ms, peak {stats['peakMiB']:.0f} MiB")
limit = plain["frameMsMax"] + 15 if plain["frameMsMax"] >= 100 else min(plain["frameMsMax"] + 15, 100)
if padded["frameMsMax"] > limit:
    sys.exit(f"a padded description held a frame for {padded['frameMsMax']:.0f} ms, over {limit:.0f}")
PYTHON
