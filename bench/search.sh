#!/usr/bin/env bash
# The invite dialog's search among 2,000 friends who can be invited, each with a name of 10,000
# letters, against the same friends with short names. Every key press, typed or taken back, shows
# its friends with no frame over 100 ms.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
INVITABLE=${INVITABLE:-2000}
LETTERS=${LETTERS:-10000}
KEYS=(a b backspace c backspace backspace d e backspace f x)

# One 'stats' line for the dialog's opening, then one for each key.
script() {
    echo 'set levels/0/points 5000'
    # Each name begins with two of the letters a to j, and every key shows other friends.
    /usr/bin/python3 -c '
import sys
count, letters = int(sys.argv[1]), int(sys.argv[2])
for friend in range(count):
    start = "abcdefghij"[friend % 10] + "abcdefghij"[friend // 10 % 10]
    print("friend 0", (start + "Qwxyz" * letters)[:letters])
' "$INVITABLE" "$1"
    cat <<'DRIVE'
until startScreen
DRIVE
    cat bench/connect.drive
    cat <<'DRIVE'
tap optionsButton
stats
tap fbInvite
until inviteFriendsDialog
wait 1
stats
tap tfSearch
wait 0.5
stats
DRIVE
    for key in "${KEYS[@]}"; do
        if [[ $key == backspace ]]; then echo 'key backspace'; else echo "type $key"; fi
        printf 'wait 0.3\nstats\n'
    done
}

# The longest frame of the opening and of each key, as a JSON object.
measure() {
    script "$1" | "$DRIVE" - | /usr/bin/python3 -c '
import json, sys
lines = [json.loads(line) for line in sys.stdin if line.startswith("{")]
keys = sys.argv[1:]
if len(lines) != 3 + len(keys):
    sys.exit(f"expected {3 + len(keys)} reports, got {len(lines)}")
print(json.dumps({"open": lines[1]["frameMsMax"],
                  "keys": [line["frameMsMax"] for line in lines[3:]],
                  "peakMiB": max(line["peakMiB"] for line in lines)}))
' "${KEYS[@]}"
}

long=$(measure "$LETTERS")
short=$(measure 7)

/usr/bin/python3 - "$long" "$short" <<'PYTHON'
import json, sys

long, short = json.loads(sys.argv[1]), json.loads(sys.argv[2])
LONGEST_MS = 100
print(json.dumps({"longNames": long, "shortNames": short}))
slowest = max(long["keys"])
if slowest > LONGEST_MS:
    sys.exit(f"a key press took a frame of {slowest} ms with long names")
PYTHON
