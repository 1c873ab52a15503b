#!/usr/bin/env bash
# What a game server's answers to a synchronisation cost, however they come. With 5,000 friends who
# play (100 batches of 50 records), the server answers honestly, with all 5,000 records to every
# batch (a broken one), with 480,000 tiny objects to every batch (a hostile one), or with the records
# asked for, each padded with 8,000 tiny objects (a padded one, every answer near 8 MiB); or 5,000
# friends who have all come to the end of the map answer honestly (an ended crowd). With the
# sandbox's few friends, one batch comes with nearly 8 MiB more, as text or as bytes that are not
# UTF-8. No frame of the synchronisation may pass 100 ms, and under the faulty servers the memory
# held at the most stays within 100 MiB of the honest run's, as it does for the ended crowd. A broken or hostile run must say in one
# line of its log that it passed records over, and still connect; a padded one keeps every record,
# since the game reads its padding past, and says nothing.
# Frames are drawn, and the time that input takes counts towards the frame that follows it.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
PLAYING=${PLAYING:-5000}

# One 'stats' line ends each phase: before connecting, connecting, and a while after it. An ended
# crowd has all come to the end of the map, and each record carries as many credited purchases and
# letters as a device keeps; the others stand over the map as a real crowd does.
script() {
    local playing=$1 answers=$2 ended=${3:-}
    if [[ -n $ended ]]; then
        /usr/bin/python3 -c '
import json
print("tweak /data/state.json creditedPurchases", json.dumps([f"{key:032x}" for key in range(1000)]))
print("tweak /data/state.json creditedMails", json.dumps([f"{key:020}" for key in range(1000)]))
'
        echo 'reach 30'
        for ((number = 0; number < playing; ++number)); do echo "friend 240 Ender$number"; done
    else
        echo 'reach 30'
        echo "friends $playing 0"
    fi
    echo "friendanswers $answers"
    cat <<'DRIVE'
until startScreen
wait 1
stats
DRIVE
    cat bench/connect.drive
    cat <<'DRIVE'
wait 2
stats
wait 5
stats
DRIVE
}

LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT

# Prints one run as JSON: its phases and the lines of its log that name records passed over.
measure() {
    local name=$1
    script "$2" "$3" "${4:-}" | "$DRIVE" - 2>"$LOGS/$name.log" | /usr/bin/python3 -c '
import json, sys
names = ["start", "connecting", "after"]
lines = [json.loads(line) for line in sys.stdin if line.startswith("{")]
if len(lines) != len(names):
    sys.exit(f"expected {len(names)} reports, got {len(lines)}")
print(json.dumps(dict(zip(names, lines))))
' || { tail -20 "$LOGS/$name.log" >&2; exit 1; }
}

declare -A runs
runs[honest]=$(measure honest "$PLAYING" honest)
runs[broken]=$(measure broken "$PLAYING" everyone)
runs[hostile]=$(measure hostile "$PLAYING" flood)
runs[padded]=$(measure padded "$PLAYING" padded)
runs[ended]=$(measure ended "$PLAYING" honest ended)
runs[few]=$(measure few 0 honest)
runs[large]=$(measure large 0 large)
runs[largeBroken]=$(measure largeBroken 0 largebroken)

/usr/bin/python3 - "$LOGS" "${runs[honest]}" "${runs[broken]}" "${runs[hostile]}" "${runs[padded]}" \
    "${runs[few]}" "${runs[large]}" "${runs[largeBroken]}" "${runs[ended]}" <<'PYTHON'
import json, sys

logs = sys.argv[1]
names = ["honest", "broken", "hostile", "padded", "few", "large", "largeBroken", "ended"]
runs = dict(zip(names, map(json.loads, sys.argv[2:])))
LONGEST_MS, MORE_MIB = 100, 100

def passed_over(name):
    with open(f"{logs}/{name}.log", errors="replace") as log:
        return sum(1 for line in log if "ServerControllerMobile" in line and "passed over" in line)

report, missed = {}, []
for name, run in runs.items():
    report[name] = {"longestFrameMs": run["connecting"]["frameMsMax"], "peakMiB": run["after"]["peakMiB"],
                    "residentAfterMiB": run["after"]["residentMiB"], "passedOverLines": passed_over(name)}
    if run["connecting"]["frameMsMax"] > LONGEST_MS:
        missed.append(f"{name}: a frame of {run['connecting']['frameMsMax']} ms while connecting")
for name, base in [("broken", "honest"), ("hostile", "honest"), ("padded", "honest"), ("ended", "honest"),
                   ("large", "few"), ("largeBroken", "few")]:
    if report[name]["peakMiB"] > report[base]["peakMiB"] + MORE_MIB:
        missed.append(f"{name}: {report[name]['peakMiB']} MiB, {report[base]['peakMiB']} MiB {base}")
for name, lines in [("broken", 1), ("hostile", 1), ("padded", 0), ("ended", 0)]:
    if report[name]["passedOverLines"] != lines:
        missed.append(f"{name}: {report[name]['passedOverLines']} lines say that records were passed over")

print(json.dumps(report))
for line in missed:
    print("MISSED  " + line, file=sys.stderr)
sys.exit(1 if missed else 0)
PYTHON
