"""Thousands of letters in the account's mailbox, accepted at once.

Each case connects a device, puts the letters straight into the sandbox server's account (as many
friends would have sent them), and plays a script on. The status is not 0 unless every case holds:
- a take of 5,000 letters reaches the server, so that a reward posted behind them is read and paid;
- a device credits 1,201 letters whose takes fail, and their two dozen failed takes upload its
  credits twice, not two dozen times; a second device of the account, connecting
  before the first starts again, credits none of them again and shows an empty mailbox: it knows
  every id from the server.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

CONNECT = """set levels/0/points 5000
set cash 0
until startScreen
tap fbSyncBtn
until sandboxSheet
tap sandboxConfirm
until rewardDialog
tap claim
until infoIconDialog
tap okButton
wait 1
saved cash 5
"""

ACCEPT = """until map
wait 2
tap open:mail
until mailboxDialog
tap acceptBtn
gone mailboxDialog
wait 5
"""

TAKEN_AND_A_REWARD_BEHIND = ACCEPT + """saved cash 5003
mail {"messid": "100", "from": "0", "cash": 50}
away 1
until rewardDialog
expect tfSubtitle You got 50 cash!
tap claim
wait 1
saved cash 5053
"""

SECOND_DEVICE = """fail all /mail/get/
""" + ACCEPT + """saved cash 1225
received 3 /player/sync/
restart
newdevice
until startScreen
tap fbSyncBtn
until sandboxSheet
tap sandboxConfirm
until infoIconDialog
tap okButton
until map
wait 5
tap open:mail
until mailboxDialog
until sadAnimation
absent rewardDialog
saved cash 10
"""

CASES = (
    ("5,000 letters are taken", 5000, 1, TAKEN_AND_A_REWARD_BEHIND, 0),
    ("a second device credits none again", 1200, 20, SECOND_DEVICE, 1201),
)


def main(drive):
    failures = []
    for name, letters, last_cash, script, most_known in CASES:
        with tempfile.TemporaryDirectory() as data:
            def play(text):
                return subprocess.run([drive, "--fast", "--data-dir", data, "-"], input=text.encode(),
                                      capture_output=True)

            connected = play(CONNECT)
            account_file = Path(data) / "sandbox" / "server.json"
            account = json.loads(account_file.read_text())
            first = int(account.get("lastMailId", 0)) + 1
            mail = [{"mid": str(first + n), "from": "1002", "cash": 1} for n in range(letters)]
            mail.append({"mid": str(first + letters), "from": "1002", "cash": last_cash})
            account["mail"] = account.get("mail", []) + mail
            account["lastMailId"] = str(first + letters)
            account_file.write_text(json.dumps(account))
            played = play(script)
            [player] = json.loads((Path(data) / "data" / "state.json").read_text())
            known = len(player.get("creditedMails", []))
            if known < most_known:
                failures.append(f"{name}: the device knows {known} letters' ids, not {most_known}")
            for run in (connected, played):
                if run.returncode != 0:
                    lines = run.stderr.decode(errors="replace").splitlines()[-8:]
                    failures.append(f"{name}: " + "\n".join(line[:300] for line in lines))
                    break
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
