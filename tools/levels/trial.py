"""Finds the level sources and has the bot play them."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from steps.levels import compile_level  # noqa: E402

SETS = {"main": (ROOT / "content/levels", 240), "ab1": (ROOT / "content/levels/ab1", 220)}
MOST_MOVES = 60


def source_path(level_set, number):
    return SETS[level_set][0] / f"{number:03}.level"


def read_options(description):
    """The set, the numbers within it, and how many levels to play at once."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("numbers", nargs="*", type=int, help="all levels by default")
    parser.add_argument("--set", choices=SETS, default="main")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, help="by default each set has its own")
    options = parser.parse_args()
    options.numbers = options.numbers or range(1, SETS[options.set][1] + 1)
    if options.seed is None:
        options.seed = list(SETS).index(options.set) + 1
    return options


def setting(text, name):
    return re.search(rf"(?m)^{name} (.*)$", text)[1]


def with_setting(text, name, value):
    return re.sub(rf"(?m)^{name} .*$", f"{name} {value}", text, count=1)


def play(text, plays, seed, bot="greedy"):
    """What playtest says of a level source."""
    with tempfile.NamedTemporaryFile("w", suffix=".xml") as file:
        json.dump(compile_level(text), file)
        file.flush()
        command = [ROOT / "build/bin/playtest", file.name, "--json", f"--plays={plays}", f"--seed={seed}", f"--bot={bot}"]
        return json.loads(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)
