#!/usr/bin/env bash
# A game server that lists 400,000 letters that cannot be read (4.4 MB) at every check. Each check
# costs a few lines of the log and no frame over 100 ms.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
LETTERS=${LETTERS:-400000}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

{ printf '%s\n' 'set levels/0/points 5000' 'until startScreen'; cat bench/connect.drive; } |
    "$DRIVE" --fast --data-dir "$data" - >/dev/null
/usr/bin/python3 - "$data/sandbox/server.json" "$LETTERS" <<'PYTHON'
import json, sys
path, letters = sys.argv[1], int(sys.argv[2])
with open(path) as file:
    account = json.load(file)
account["mail"] = [{"cash": 1}] * letters
with open(path, "w") as file:
    json.dump(account, file)
PYTHON

log=$(printf '%s\n' 'until map' 'stats' 'wait 5' 'away 1' 'wait 5' 'stats' | "$DRIVE" --data-dir "$data" - 2>&1)
longest=$(grep '^{"frames"' <<<"$log" | tail -n 1 | /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["frameMsMax"])')
checks=$(grep -c 'letters: the first' <<<"$log" || true)
warnings=$(grep -c 'WARNING!' <<<"$log" || true)
printf 'checks %s, warning lines %s, longest frame %s ms (limit 100)\n' "$checks" "$warnings" "$longest"
/usr/bin/python3 -c "import sys; sys.exit(0 if $longest <= 100 and $warnings <= 8 * max($checks, 1) else 1)"
