#!/usr/bin/env bash
# A crowd of 4,000 friends who play, 1,000 who can be invited and 1,000 letters, against the same
# run with 10 friends and 10 letters. Connecting, the map with friends at its buttons, the level
# start dialog with its leaderboards, the leaderboard beside it in a wide window and the mailbox each
# show with no frame over 100 ms and scroll with frames at the 99th percentile within 2 times those
# of the small run, and the memory held at the most stays within 100 MiB of the small run's.
# Frames are drawn, and the time that input takes counts towards the frame that follows it.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
PLAYING=${PLAYING:-4000}
INVITABLE=${INVITABLE:-1000}
LETTERS=${LETTERS:-1000}

# One 'stats' line ends each phase; the phases that scroll are named so.
script() {
    local playing=$1 invitable=$2 letters=$3
    echo 'reach 30'
    echo "friends $playing $invitable"
    for ((letter = 0; letter < letters; ++letter)); do
        echo "mail {\"from\": \"$((1001 + letter % playing))\", \"lives\": 1}"
    done
    cat <<'DRIVE'
until startScreen
wait 1
stats
DRIVE
    cat bench/connect.drive
    cat <<'DRIVE'
wait 2
stats
DRIVE
    # The map scrolls five screens up it and back, long enough for its 99th percentile to leave out
    # the two frames that cost most rather than be the one that costs most.
    for ((screen = 0; screen < 10; ++screen)); do echo 'drag 270 300 270 800'; done
    for ((screen = 0; screen < 10; ++screen)); do echo 'drag 270 800 270 300'; done
    cat <<'DRIVE'
wait 1
stats
level 1
until startLevelDialog
wait 2
stats
resize 960 540
wait 2
stats
drag 727 380 727 120
drag 727 380 727 120
drag 727 380 727 120
drag 727 120 727 380
drag 727 120 727 380
wait 1
stats
resize 540 960
wait 1
tap close:root
gone startLevelDialog
tap open:mail
until mailboxDialog
wait 2
stats
drag 270 600 270 300
drag 270 600 270 300
drag 270 300 270 600
wheel 270 500 -3
wheel 270 500 3
wait 1
stats
DRIVE
}

# Prints the phases as a JSON list; the names match the 'stats' lines of the script above.
measure() {
    script "$@" | "$DRIVE" - | /usr/bin/python3 -c '
import json, sys
names = ["start", "connecting", "map", "startLevel", "leaderboard", "leaderboardScroll", "mailbox", "mailboxScroll"]
lines = [json.loads(line) for line in sys.stdin if line.startswith("{")]
if len(lines) != len(names):
    sys.exit(f"expected {len(names)} reports, got {len(lines)}")
print(json.dumps(dict(zip(names, lines))))
'
}

crowd=$(measure "$PLAYING" "$INVITABLE" "$LETTERS")
small=$(measure 10 4 10)

/usr/bin/python3 - "$crowd" "$small" <<'PYTHON'
import json, sys

crowd, small = json.loads(sys.argv[1]), json.loads(sys.argv[2])
shows = ["connecting", "map", "startLevel", "leaderboard", "mailbox"]
scrolls = ["map", "leaderboardScroll", "mailboxScroll"]
LONGEST_MS, P99_TIMES, MORE_MIB = 100, 2, 100

def longest(run):
    return max(run[phase]["frameMsMax"] for phase in run if phase != "start")

def resident(run):
    return max(report["peakMiB"] for report in run.values())

missed = []
for phase in shows:
    if crowd[phase]["frameMsMax"] > LONGEST_MS:
        missed.append(f"{phase}: a frame of {crowd[phase]['frameMsMax']} ms")
for phase in scrolls:
    if crowd[phase]["frameMsP99"] > P99_TIMES * small[phase]["frameMsP99"]:
        missed.append(f"{phase}: frames of {crowd[phase]['frameMsP99']} ms at the 99th percentile, "
                      f"{small[phase]['frameMsP99']} ms with 10 friends")
if resident(crowd) > resident(small) + MORE_MIB:
    missed.append(f"memory: {resident(crowd)} MiB, {resident(small)} MiB with 10 friends")

print(json.dumps({
    "longestFrameMs": longest(crowd),
    "frameMsP99": max(crowd[phase]["frameMsP99"] for phase in scrolls),
    "residentMiB": resident(crowd),
    "smallLongestFrameMs": longest(small),
    "smallFrameMsP99": max(small[phase]["frameMsP99"] for phase in scrolls),
    "smallResidentMiB": resident(small),
    "phases": {phase: {"longestFrameMs": crowd[phase]["frameMsMax"], "frameMsP99": crowd[phase]["frameMsP99"],
                       "smallLongestFrameMs": small[phase]["frameMsMax"],
                       "smallFrameMsP99": small[phase]["frameMsP99"]} for phase in crowd if phase != "start"},
}))
for line in missed:
    print("MISSED  " + line, file=sys.stderr)
sys.exit(1 if missed else 0)
PYTHON
