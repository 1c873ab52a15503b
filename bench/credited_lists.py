"""Two devices of one account buy packs and take letters over many synchronisations.

They share the sandbox's server and store, as two phones of one player do. Each round starts each
device an hour and a half after the last, connected, so that it synchronises; the server posts it
letters that it takes, and it buys a pack. After every round the lengths of the credited lists, on
both devices and on the server, and the size of each device's state.json are printed. The status is
not 0 if a list passes its bound: the letters' ids of more than the last three rounds (ten lists
over an hour), or more digests than CreditJournal::MOST_KEPT.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

MOST_KEPT = 1000
LETTERS_IN_A_ROUND = 8
START_TIME = 1_800_000_000_000
ROUND_TIME = 90 * 60 * 1000

CONNECT = """set levels/0/points 5000
until startScreen
tap fbSyncBtn
{login}until infoIconDialog
tap okButton
wait 1
"""

ROUND = (
    """until map
gone preloader
wait 2
"""
    + 'mail {"from": "1002", "unlockKey": true}\n' * LETTERS_IN_A_ROUND
    + """away 1
wait 2
tap open:bank
until buy_cash_20
gone preloader
wait 1
tap buy_cash_20
until sandboxSheet
tap sandboxConfirm
gone bankDialog
wait 2
away 1
wait 2
"""
)


def lists_of(state):
    [player] = json.loads(state.read_text())
    return len(player.get("creditedMails", [])), len(player.get("creditedPurchases", []))


def main(drive, rounds):
    with tempfile.TemporaryDirectory() as folder:
        devices = [Path(folder) / name for name in ("a", "b")]
        server = Path(folder) / "server"
        for device in devices:
            (device / "data").mkdir(parents=True)
            # One account and one store for both.
            (device / "sandbox").symlink_to(server, target_is_directory=True)
        server.mkdir()

        def play(device, script, now):
            subprocess.run([drive, "--fast", "--data-dir", str(device), "--now", str(now), "-"],
                           input=script.encode(), stdout=subprocess.DEVNULL, check=True)

        now = START_TIME
        # The second device finds the account logged in, and its reward for connecting paid.
        play(devices[0], CONNECT.format(login="until sandboxSheet\ntap sandboxConfirm\nuntil rewardDialog\ntap claim\n"),
             now)
        play(devices[1], CONNECT.format(login=""), now)
        figures = []
        for round_ in range(rounds):
            now += ROUND_TIME
            for device in devices:
                play(device, ROUND, now)
            account = json.loads((server / "server.json").read_text())
            (mails_a, digests_a), (mails_b, digests_b) = (lists_of(d / "data" / "state.json") for d in devices)
            figure = {
                "round": round_ + 1,
                "lettersTaken": (round_ + 1) * LETTERS_IN_A_ROUND * 2,
                "purchases": (round_ + 1) * 2,
                "mailsA": mails_a, "mailsB": mails_b, "digestsA": digests_a, "digestsB": digests_b,
                "serverMails": len(account.get("creditedMails", [])),
                "serverDigests": len(account.get("creditedPurchases", [])),
                "stateBytesA": (devices[0] / "data" / "state.json").stat().st_size,
                "stateBytesB": (devices[1] / "data" / "state.json").stat().st_size,
            }
            figures.append(figure)
            print(json.dumps(figure), flush=True)
        last = figures[-1]
        # Every letter of a round is taken by its end: the ids of the earlier rounds must be gone.
        most_mails = 3 * LETTERS_IN_A_ROUND * 2
        if max(last["mailsA"], last["mailsB"], last["serverMails"]) > most_mails or \
                max(last["digestsA"], last["digestsB"], last["serverDigests"]) > MOST_KEPT:
            sys.exit("a credited list passed its bound")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
