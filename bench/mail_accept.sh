#!/usr/bin/env bash
# A connected player accepts 4,999 lives at once, or LETTERS, each from a friend who is sent one
# back. Prints drive's frame figures for the accept against the same script with one letter, and the
# size of state.json with the letters' ids: each letter is taken, and no frame passes 100 ms.
set -euo pipefail
cd "$(dirname "$0")/.."

DRIVE=${DRIVE:-build/bin/drive}
LETTERS=${LETTERS:-4999}

accept() {
    local letters=$1 data
    data=$(mktemp -d)
    { printf '%s\n' 'set levels/0/points 5000' 'set lives 0' 'until startScreen'; cat bench/connect.drive; } |
        "$DRIVE" --fast --data-dir "$data" - >/dev/null
    /usr/bin/python3 - "$data/sandbox/server.json" "$letters" <<'PYTHON'
import json, sys
path, letters = sys.argv[1], int(sys.argv[2])
with open(path) as file:
    account = json.load(file)
first = int(account.get("lastMailId", 0)) + 1
account["mail"] = [{"mid": str(first + n), "from": "1002", "lives": 1, "sendBack": 1} for n in range(letters)]
account["lastMailId"] = first + letters
with open(path, "w") as file:
    json.dump(account, file)
PYTHON
    local log
    log=$(printf '%s\n' 'until map' 'wait 3' 'tap open:mail' 'until mailboxDialog' 'wait 1' 'stats' 'tap acceptBtn' \
        'wait 20' 'away 1' 'wait 3' 'stats' | "$DRIVE" --data-dir "$data" - 2>&1)
    local stats lives left
    stats=$(grep '^{"frames"' <<<"$log" | tail -n 1)
    lives=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[0]["lives"])' "$data/data/state.json")
    left=$(/usr/bin/python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["mail"]))' "$data/sandbox/server.json")
    local ids size
    ids=$(/usr/bin/python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))[0].get("creditedMails", [])))' "$data/data/state.json")
    size=$(stat -c %s "$data/data/state.json")
    listings=$(stat -c %s "$data/stores/mailListings.json" 2>/dev/null || echo 0)
    printf '%s letters: lives %s, left on the server %s, ids kept %s, state.json %s bytes, mailListings %s bytes, %s\n' \
        "$letters" "$lives" "$left" "$ids" "$size" "$listings" "$stats"
    rm -rf "$data"
    /usr/bin/python3 -c "import json, sys; s = json.loads(sys.argv[1]); sys.exit(0 if s['frameMsMax'] <= 100 and $left == 0 else 1)" "$stats"
}

accept 1
accept "$LETTERS"
