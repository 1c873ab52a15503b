"""Composes the levels that are not made by hand, from the drawings in shapes.txt and patterns.txt.

A draft is kept only if it looks unlike every other level of its set and the bot can finish it in
reasonable time. It replaces the level's source; run tune.py afterwards.
"""

import random
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import curve
from trial import SETS, compile_level, play, read_options, source_path

COLOURS = ["cherry", "cucumber", "fluffy", "mushroom", "pear", "pudding"]
DRAFT_MOVES = 32
DRAFT_PLAYS = 12
MOST_GOALS = 4
SPIDER_PERIOD = 13
# Boards that differ in no more cells than this, even as a mirror image, look the same to a player.
ALIKE_CELLS = 2


def read_drawings(name):
    blocks = (Path(__file__).parent / name).read_text().split("\n\n")[1:]
    return {title: [row.split() for row in rows] for title, *rows in (block.splitlines() for block in blocks)}


SHAPES = read_drawings("shapes.txt")
PATTERNS = read_drawings("patterns.txt")


class Unfit(Exception):
    """The pieces of a draft do not go together."""


class Draft:
    """One attempt at a level. Each of its `add_` methods brings in one mechanic."""

    def __init__(self, number, dice):
        self._number = number
        self._dice = dice
        self._mechanics = self._choose_mechanics()
        self._shape = dice.choice([name for name in SHAPES if self._suits(SHAPES[name])])
        self._cells = [list(row) for row in SHAPES[self._shape]]
        self._goals = {}
        self._extra_items = []
        self._settings = []
        for mechanic in self._mechanics:
            getattr(self, f"add_{mechanic}")()

    def text(self):
        region = curve.region(self._number)
        colours = self._choose_colours()
        goals = self._goals | {colour: 15 for colour in self._choose_goal_colours(colours)}
        items = [name if weight == 10 else f"{name} {weight}" for name, weight in colours.items()]
        widths = [max(2, *map(len, column)) for column in zip(*self._cells)]
        return "\n".join([
            f"// {self._shape.capitalize()}: {', '.join(self._mechanics) or 'only colours'}.",
            f"moves {DRAFT_MOVES}",
            "stars 1 2 3",
            "goals " + ", ".join(f"{name} {count}" for name, count in goals.items()),
            "items " + ", ".join(items + self._extra_items),
            *self._settings,
            f"background {region}",
            f"border {curve.BORDERS[region]}",
            "",
            "board",
            *(" ".join(map(str.ljust, row, widths)).rstrip() for row in self._cells),
        ]) + "\n"

    def add_dust(self):
        self._goals["dust"] = self._lay("carpet", 8, lambda cell, layers: cell + "~" * min(layers, 2))

    def add_ice(self):
        self._goals["ice"] = self._lay("walls", 4, lambda cell, _: cell + "*")

    def add_ladybug(self):
        self._goals["ladybug"] = self._lay("walls", 4, lambda _, layers: f"L{layers}")

    def add_flower(self):
        self._goals["flower"] = self._lay("walls", 4, lambda _, layers: f"B{layers}")

    def add_candy(self):
        self._lay("seeds", 4, lambda *_: "C")
        self._extra_items.append("candy 4")
        self._goals["candy"] = self._dice.choice([10, 12, 15, 18])

    def add_nut(self):
        self._lay("seeds", 4, lambda *_: "N")
        self._extra_items.append("nut 8")
        self._goals["nut"] = self._dice.choice([1, 2, 2, 3])

    def add_spider(self):
        self._goals["spider"] = count = self._dice.choice([2, 3, 4])
        self._settings.append(f"spiders {count} every {self._dice.choice([5, 8, 12])}")

    def add_ingredient(self):
        clear = [x for x in range(1, 7) if not {row[x] for row in self._cells} & set("FKTU")]
        if len(clear) < 2:
            raise Unfit
        for x in clear:
            next(row for row in self._cells if row[x] != "-")[x] += "+"
        self._goals["ingredient"] = self._dice.choice([2, 3, 3, 4])
        self._settings.append(f"ingredients every {self._dice.choice([3, 4, 6])}")

    def add_gray(self):
        self._settings.append(f"gray {self._dice.choice([6, 8, 12])}")

    def add_shade(self):
        self._lay("shade", 4, lambda cell, _: cell + "g")

    def add_tree(self):
        self._settings.append(f"fruit {self._dice.choice([6, 8, 10])}")

    def add_decoration(self):
        """The shape has it already."""

    def _choose_mechanics(self):
        known = [name for name, first in curve.FIRST_LEVEL.items() if first <= self._number]
        if not known or curve.FIRST_LEVEL[known[-1]] == self._number:
            return known[-1:]
        # The newest thing is practised for a few levels before it takes its turn with the others.
        chosen = {known[-1]} if self._number - curve.FIRST_LEVEL[known[-1]] <= 3 else set()
        # Drafts with spiders are rarely kept, so they would die out without levels of their own.
        if "spider" in known and self._number % SPIDER_PERIOD == 0:
            chosen.add("spider")
        most = self._dice.choice([1, 2, 2] if self._number < 80 else [1, 2, 2, 2, 3, 3])
        while len(chosen) < min(most, len(known)):
            chosen.add(self._dice.choice(known))
        return [name for name in known if name in chosen]

    def _suits(self, shape):
        cells = {cell for row in shape for cell in row}
        if "tree" in self._mechanics:
            return "T" in cells
        return "T" not in cells and bool(cells & set("FKU")) == ("decoration" in self._mechanics)

    def _lay(self, family, fewest, mark):
        """Marks the cells of a pattern that fits whole, and says how many they are."""
        fitting = []
        for title, rows in PATTERNS.items():
            places = [(x, y, int(cell)) for y, row in enumerate(rows) for x, cell in enumerate(row) if cell != "."]
            if title.startswith(family) and len(places) >= fewest and all(self._is_free(x, y) for x, y, _ in places):
                fitting.append(places)
        if not fitting:
            raise Unfit
        places = self._dice.choice(fitting)
        gentle = self._number < 40 or self._number in curve.FIRST_LEVEL.values()
        for x, y, strength in places:
            self._cells[y][x] = mark(self._cells[y][x], max(strength - gentle, 1))
        return len(places)

    def _is_free(self, x, y):
        is_source = all(row[x] == "-" for row in self._cells[:y])
        return self._cells[y][x] == "." and not is_source

    def _choose_colours(self):
        # With four colours the board plays itself, unless nuts get in the way.
        weights = [10] * 4
        if "nut" not in self._goals:
            needs_cascades = self._goals.keys() & {"ingredient", "spider"} or self._number <= 10
            weights += self._dice.choice([[5], [7]] if needs_cascades else [[8], [10], [10], [10], [10, 5]])
        return dict(zip(self._dice.sample(COLOURS, len(weights)), weights))

    def _choose_goal_colours(self, colours):
        count = self._dice.choice([1, 1, 2] if self._goals else [2, 2, 3])
        return list(colours)[: min(count, MOST_GOALS - len(self._goals))]


def look_of(level):
    """What a player sees of a compiled level's board, row by row: not the colours, layers or sources."""
    def seen(cell):
        kind = "hole" if cell["type"].startswith("none") and cell["blockGraphicId"] < 0 else cell["type"]
        special = cell["itemId"] if cell["itemId"] > 6 else 0  # a candy or nut held in ice
        return kind, cell["blockGraphicId"], cell["dustLevel"] > 0, cell["grayed"], cell["actionType"], special

    return [[seen(level["cells"][f"{x}_{y}"]) for x in range(8)] for y in range(8)]


def are_alike(look, other):
    def differences(flip):
        return sum(look[y][x] != other[y][flip(x)] for y in range(8) for x in range(8))

    return min(differences(lambda x: x), differences(lambda x: 7 - x)) <= ALIKE_CELLS


def playable_drafts(number, seed):
    dice = random.Random(f"{seed}/{number}")
    while True:
        try:
            text = Draft(number, dice).text()
            compile_level(text)
        except (Unfit, ValueError):
            continue
        result = play(text, DRAFT_PLAYS, seed)
        if result["stuck"] == 0 and result["wins"] >= DRAFT_PLAYS * max(curve.wanted_wins(number), 0.7):
            yield text


def main():
    options = read_options(__doc__)
    numbers = [number for number in options.numbers if options.set != "main" or number not in curve.HAND_MADE]
    kept = (source_path(options.set, number) for number in range(1, SETS[options.set][1] + 1) if number not in numbers)
    taken = [look_of(compile_level(path.read_text())) for path in kept if path.exists()]

    drafts = [playable_drafts(number, options.seed) for number in numbers]
    with ThreadPoolExecutor(options.jobs) as pool:
        for number, text, more in zip(numbers, pool.map(next, drafts), drafts):
            while any(are_alike(look_of(compile_level(text)), look) for look in taken):
                text = next(more)
            taken.append(look_of(compile_level(text)))
            source_path(options.set, number).write_text(text)


if __name__ == "__main__":
    main()
