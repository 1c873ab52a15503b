"""Kills the game at random moments while one player buys pack after pack through the bank.

It runs as Android and as iOS in turn, on one data directory. Every other kill waits for the store
to take money for a purchase, and comes at once, before the save that credits it is likely to be
over. At the end the game starts on each platform without a kill, so that the store can deliver what
it still owes. Every transaction that the sandbox store took money for must then have been credited
exactly once: the last line, a JSON object, says so, and the status is not 0 unless it holds.
"""

import hashlib
import json
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LONGEST_LIFE = 2.0
LONGEST_WAIT_FOR_PAYMENT = 10
POLL = 0.0002
PURCHASES_IN_A_RUN = 500
PACKS = (20, 52, 110, 225, 575)
PLATFORMS = ("android", "ios")

START = """until startScreen
tap startBtn
until map
gone preloader
wait 2
tap open:bank
until buy_cash_20
gone preloader
wait 1
"""

BUY = """tap buy_cash_{}
until sandboxSheet
tap sandboxConfirm
gone bankDialog
wait 1
tap open:bank
until buy_cash_20
gone preloader
"""


def digest(text):
    return hashlib.md5(text.encode()).hexdigest()


class Data:
    """What the game and the sandbox store have left on the disk."""

    def __init__(self, folder):
        self.state = folder / "data" / "state.json"
        self.store = folder / "sandbox" / "store.json"

    def player(self):
        [player] = json.loads(self.state.read_text())
        if any(self.state.parent.glob("*.damaged-*")):
            sys.exit("the game found its save damaged")
        return player

    def paid(self):
        try:
            return json.loads(self.store.read_text()).get("paid", [])
        except FileNotFoundError:
            return []

    def store_changed(self, since):
        try:
            return self.store.stat().st_mtime_ns != since
        except FileNotFoundError:
            return False

    def store_time(self):
        try:
            return self.store.stat().st_mtime_ns
        except FileNotFoundError:
            return None

    def uncredited(self):
        """The ids of the transactions that are paid for and not credited on the disk."""
        credited = set(self.player().get("creditedPurchases", []))
        found = set()
        for transaction in self.paid():
            # On Android the game sees the sandbox's token, on iOS the transaction's id.
            token = "token-" + digest("sandbox store " + transaction["id"])
            if digest(token) not in credited and digest(transaction["id"]) not in credited:
                found.add(transaction["id"])
        return found


def script(chance):
    return START + "".join(BUY.format(chance.choice(PACKS)) for _ in range(PURCHASES_IN_A_RUN))


def main(drive, kills):
    chance = random.Random(22)
    with tempfile.TemporaryDirectory() as folder:
        data = Data(Path(folder))
        command = [drive, "--fast", "--background-saves", "--data-dir", folder]
        setup = 'set levels [{"ident": "1", "points": 9000, "starsNum": 3}]\n'
        subprocess.run([*command, "-"], input=setup.encode(), check=True)
        cash_at_start = data.player()["cash"]

        kills_on = dict.fromkeys(PLATFORMS, 0)
        kills_after_payment = 0
        kills_before_credit = 0
        for kill in range(kills):
            platform = PLATFORMS[kill % 2]
            arguments = [*command, "--platform", platform, "--seed", str(kill), "-"]
            uncredited = data.uncredited()
            with subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL) as game:
                try:
                    game.stdin.write(script(chance).encode())
                    game.stdin.close()
                    if kill % 4 < 2:
                        time.sleep(chance.uniform(0, LONGEST_LIFE))
                    else:
                        # The moment the store has taken the money.
                        since = data.store_time()
                        end = time.monotonic() + LONGEST_WAIT_FOR_PAYMENT
                        while time.monotonic() < end and not data.store_changed(since):
                            time.sleep(POLL)
                        kills_after_payment += 1
                    if game.poll() is not None:
                        sys.exit(f"the game ended by itself before kill {kill}, with status {game.returncode}")
                finally:
                    game.kill()
            kills_on[platform] += 1
            # The kill came after the store took the money for a purchase, and before its credit was saved.
            kills_before_credit += bool(data.uncredited() - uncredited)

        # The store delivers what it owes when the game next asks it for its products.
        for platform in PLATFORMS * 2:
            subprocess.run([*command, "--platform", platform, "-"], input=(START + "wait 5\n").encode(),
                           stdout=subprocess.DEVNULL, check=True)

        paid = data.paid()
        figures = {
            "kills": kills,
            "killsAndroid": kills_on["android"],
            "killsIos": kills_on["ios"],
            "killsAfterPayment": kills_after_payment,
            "killsBeforeCredit": kills_before_credit,
            "purchasesPaid": len(paid),
            "purchasesOpen": sum(transaction["open"] for transaction in paid),
            "cashPaidFor": sum(transaction["amount"] for transaction in paid),
            "cashCredited": data.player()["cash"] - cash_at_start,
        }
        print(json.dumps(figures))
        if figures["purchasesPaid"] == 0 or figures["cashPaidFor"] != figures["cashCredited"]:
            sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
