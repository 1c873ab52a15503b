"""Kills the game at random moments while one player wins level after level.

Every save that appears on the disk is read, as the next start would read it. It must be whole, and
hold every result that an earlier one held. Every other kill waits for a save to be under way.
"""

import json
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LONGEST_LIFE = 1.5
LONGEST_WAIT_FOR_SAVE = 10
POLL = 0.0002


class Witness:
    """Remembers the best results that it has seen saved."""

    def __init__(self, data_dir):
        self.folder = data_dir / "data"
        self.results = {}
        self.saves = 0
        self._text = None

    def is_saving(self):
        return any(self.folder.glob("state.json.draft-*"))

    def forget_drafts(self):
        for draft in self.folder.glob("state.json.draft-*"):
            draft.unlink()

    def look(self):
        text = (self.folder / "state.json").read_text()
        if text == self._text:
            return
        self._text = text
        self.saves += 1
        [player] = json.loads(text)
        results = {level["ident"]: (level["points"], level["starsNum"]) for level in player["levels"]}
        for ident, (points, stars) in self.results.items():
            now = results.get(ident, (0, 0))
            if now[0] < points or now[1] < stars:
                sys.exit(f"level {ident} was saved as {(points, stars)} and is now {now}")
        if any(self.folder.glob("*.damaged-*")):
            sys.exit("the game found its save damaged")
        self.results = results

    def watch(self, seconds, until=lambda: False):
        end = time.monotonic() + seconds
        while time.monotonic() < end and not until():
            self.look()
            time.sleep(POLL)

    def levels_won(self):
        return sum(points > 0 for points, _ in self.results.values())


def main(drive, kills):
    with tempfile.TemporaryDirectory() as folder:
        command = [drive, "--fast", "--background-saves", "--data-dir", folder]
        subprocess.run([*command, "-"], input=b"set cash 100000\n", check=True)
        witness = Witness(Path(folder))
        interrupted = 0
        for kill in range(kills):
            with subprocess.Popen([*command, "--seed", str(kill), "-"], stdin=subprocess.PIPE) as game:
                try:
                    game.stdin.write(b"travel 240\nmonkey 1000000\n")
                    game.stdin.close()
                    witness.watch(random.uniform(0, LONGEST_LIFE))
                    if kill % 2:
                        witness.watch(LONGEST_WAIT_FOR_SAVE, until=witness.is_saving)
                    if game.poll() is not None:
                        sys.exit(f"the game ended by itself before kill {kill}")
                finally:
                    game.kill()
            interrupted += witness.is_saving()
            witness.forget_drafts()
            witness.look()
        print(f"{kills} kills, {interrupted} of them in the middle of a save: nothing lost "
              f"of {witness.saves} saves and {witness.levels_won()} levels won")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
