"""Plays the real program in a real window, with real mouse events, up to its first match.

Usage, on an X server: first_match.py GAME DRIVE. `drive` only says where things are drawn.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageChops, ImageGrab, ImageStat

PATIENCE = 120
# With no session bus, the video library's message bus client starts one of its own by forking.
# Under the sanitizers the child can hang for good, when another thread held the allocator's lock
# at the fork, so the programs are given a bus that is not there.
NO_SESSION_BUS = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/vavar-no-bus"}
CELL = 64
SURVEY = """until startBtn
tree
tap startBtn
until tutorialDialog
wait 1
tree
"""


def survey(drive):
    """The boxes of the named elements, as left, top, right and bottom."""
    tree = subprocess.run([drive, "--offline", "--fast", "-"], input=SURVEY, text=True, capture_output=True, check=True,
                          env=os.environ | NO_SESSION_BUS)
    boxes = {}
    for names, *box in re.findall(r"^\s*(.+?) \[(-?\d+) (-?\d+) (\d+) (\d+)\]", tree.stdout, re.MULTILINE):
        x, y, width, height = map(int, box)
        boxes.update({name: (x, y, x + width, y + height) for name in names.split()})
    return boxes


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], text=True, capture_output=True, timeout=PATIENCE).stdout


class Window:
    def __init__(self):
        self.id = xdotool("search", "--sync", "--onlyvisible", "--name", "Vavar Urira").split()[0]

    def swipe(self, start, end):
        # A window that has only just appeared may still centre itself, so it is put back each time.
        xdotool("windowmove", self.id, 0, 0)
        xdotool("mousemove", *start, "sleep", 0.1, "mousedown", 1, "sleep", 0.1,
                "mousemove", *end, "sleep", 0.1, "mouseup", 1)

    def tap(self, box):
        self.swipe(centre(box), centre(box))

    def differs(self, picture, box):
        return max(ImageStat.Stat(ImageChops.difference(picture, ImageGrab.grab(box))).mean) > 4

    def settled(self, box):
        """The picture of that box, once it has stood still for a second."""
        while True:
            picture = ImageGrab.grab(box)
            time.sleep(1)
            if not self.differs(picture, box):
                return picture


def repeat(step, until, complaint):
    deadline = time.monotonic() + PATIENCE
    while not until():
        if time.monotonic() > deadline:
            sys.exit(complaint)
        step()
        time.sleep(0.3)


def swaps_around(x, y):
    """Every swap among the cells round the board's middle, the middle ones first, for ever."""
    places = [(x + (column - 2.5) * CELL, y + (row - 2.5) * CELL) for row in range(5) for column in range(5)]
    places.sort(key=lambda place: abs(place[0] - x) + abs(place[1] - y))
    while True:
        for left, top in places:
            yield (int(left), int(top)), (int(left), int(top + CELL))
            yield (int(left), int(top)), (int(left + CELL), int(top))


def is_inside_level(state_file):
    state = json.loads(state_file.read_text()) if state_file.exists() else None
    return isinstance(state, list) and state[0]["hasOpenedLevel"]


def play(boxes, state_file):
    window = Window()
    repeat(lambda: window.tap(boxes["startBtn"]), lambda: is_inside_level(state_file), "Play started no level")

    # The tutorial's shade lies over the counter of moves.
    counter = boxes["tfMoves"]
    time.sleep(3)
    shaded = window.settled(counter)
    repeat(lambda: window.tap(boxes["close:root"]), lambda: window.differs(shaded, counter), "The tutorial stayed")

    all_moves = window.settled(counter)
    swaps = swaps_around(*centre(boxes["levelFrame"]))
    repeat(lambda: window.swipe(*next(swaps)), lambda: window.differs(all_moves, counter), "No swap took a move")


def main(game, drive):
    boxes = survey(drive)
    with tempfile.TemporaryDirectory() as data:
        # The graphics driver leaks when it is unloaded; the scenarios check the game for leaks.
        settings = {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"} | NO_SESSION_BUS
        process = subprocess.Popen([game, "--offline", "--size", "540x960", "--data-dir", data], env=os.environ | settings)
        try:
            play(boxes, Path(data, "data/state.json"))
        finally:
            process.terminate()
            status = process.wait(PATIENCE)
    return status


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
