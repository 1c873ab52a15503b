#!/usr/bin/env bash
# 5,000 reward letters taken at one check, against the same run with none. Each is credited at the
# take; no more than three of their dialogs stand open, the player closes ten of them, and the
# memory held at the most stays within 50 MiB of the run without letters, with no frame over
# 100 ms once the letters are taken. The frame of the take itself is printed, not held to a limit.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
LETTERS=${LETTERS:-5000}
account=$(mktemp -d)
trap 'rm -rf "$account" "$account".*' EXIT

{ printf '%s\n' 'set levels/0/points 5000' 'until startScreen'; cat bench/connect.drive; } |
    "$DRIVE" --fast --data-dir "$account" - >/dev/null

# run LETTERS: prints the three 'stats' lines (the take, dialogs standing, ten closed), the dialogs
# on screen, and the cash saved.
run() {
    local data=$account.$1
    cp -r "$account" "$data"
    /usr/bin/python3 - "$data/sandbox/server.json" "$1" <<'PYTHON'
import json, sys
path, letters = sys.argv[1], int(sys.argv[2])
with open(path) as file:
    account = json.load(file)
first = int(account.get("lastMailId", 0)) + 1
account["mail"] = [{"messid": "100", "from": "0", "cash": 1, "mid": str(first + n)} for n in range(letters)]
account["lastMailId"] = first + letters
with open(path, "w") as file:
    json.dump(account, file)
PYTHON
    {
        printf '%s\n' 'until map' 'wait 3' 'stats' 'wait 5' 'stats' 'tree'
        if (($1 > 0)); then
            for ((tap = 0; tap < 10; ++tap)); do printf '%s\n' 'tap claim' 'wait 1'; done
        fi
        echo 'stats'
    } | "$DRIVE" --data-dir "$data" - 2>&1 | grep -E '^\{"frames"|^rewardDialog '
    /usr/bin/python3 -c 'import json, sys; print("cash", json.load(open(sys.argv[1]))[0]["cash"])' "$data/data/state.json"
}

plain=$(run 0)
flood=$(run "$LETTERS")
/usr/bin/python3 - "$plain" "$flood" "$LETTERS" <<'PYTHON'
import json, sys
def read(log):
    lines = log.splitlines()
    stats = [json.loads(line) for line in lines if line.startswith('{"frames"')]
    shown = sum(1 for line in lines if line.startswith("rewardDialog "))
    cash = int(next(line for line in lines if line.startswith("cash ")).split()[1])
    return stats, shown, cash
(plain, _, plainCash), (flood, shown, cash), letters = read(sys.argv[1]), read(sys.argv[2]), int(sys.argv[3])
peak = lambda stats: max(each["peakMiB"] for each in stats)
held = lambda stats: stats[-1]["residentMiB"]
after = max(each["frameMsMax"] for each in flood[1:])
for name, stats in (("none", plain), (f"{letters} letters", flood)):
    print(f"{name:>14}: peak {peak(stats):.0f} MiB, held {held(stats):.0f} MiB, live objects {stats[-1]['liveObjects']}, "
          f"longest frame of the take {stats[0]['frameMsMax']:.0f} ms, after it {max(e['frameMsMax'] for e in stats[1:]):.0f} ms, "
          f"99th percentile {max(e['frameMsP99'] for e in stats[1:]):.1f} ms")
print(f"reward dialogs drawn at once {shown} (limit 3), cash credited {cash - plainCash} of {letters}, "
      f"peak {peak(flood) - peak(plain):+.0f} MiB (limit 50), longest frame after the take {after:.0f} ms (limit 100)")
sys.exit(0 if shown <= 3 and cash - plainCash == letters and peak(flood) - peak(plain) <= 50 and after <= 100 else 1)
PYTHON
