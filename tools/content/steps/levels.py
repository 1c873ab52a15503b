"""Each NNN.level in or below levels/ becomes a level file NNN.xml. docs/levels.md has the format."""

import re
from functools import partial

from pipeline.job import Job, blame, json_bytes

SIZE = 8
GOAL_SLOTS = 4
FEWEST_COLOURS = 3
USUAL_WEIGHT = 10

KINDS = {"cherry": 1, "cucumber": 2, "fluffy": 3, "mushroom": 4, "pear": 5, "pudding": 6, "candy": 7, "nut": 8}
GOAL_TYPES = {
    "candy": "Candy", "nut": "Nut", "spider": "Spider", "ice": "Frozen", "dust": "Dust",
    "flower": "Flower", "ladybug": "Ladybug", "ingredient": "Ingredient",
}
SPECIALS = {"C": "colorer", "N": "grader", "S": "spider"}
OBSTACLES = {"B": "block", "L": "ladybug"}
DECORATIONS = {"K": (1, 2), "U": (2, 3), "T": (3, 2), "F": (4, 1)}  # the picture and its side in cells
CELL = re.compile(r"(?P<base>[BL][1-3]|[-#._1-6CNSKUTF])(?P<marks>[*~g^+!xv]*)")

def jobs(content):
    for path in sorted(content.glob("levels/**/*.level")):
        target = f"data/{path.relative_to(content).with_suffix('.xml')}"
        yield Job(path, [path, target.encode()], partial(_build, path, target))


def _build(path, target):
    with blame(path):
        return {target: json_bytes(compile_level(path.read_text(encoding="utf-8")))}


def compile_level(text):
    """Turns the text of a level source into what its level file holds."""
    settings, rows = _split(text)
    goals = _pairs(settings.pop("goals"))
    spiders, spider_step = _numbers(settings.pop("spiders", "0 every 0").replace("every", ""), 2, "spiders")
    level = {
        "move": int(settings.pop("moves")),
        "stars": _stars(settings.pop("stars")),
        "tasks": _tasks(goals),
        "items": _items(_pairs(settings.pop("items"))),
        "background": int(settings.pop("background", 0)),
        "gray_prob": int(settings.pop("gray", 0)),
        "ingredientStep": int(settings.pop("ingredients", "every 0").removeprefix("every")),
        "spiderCount": spiders,
        "spiderStep": spider_step,
    }
    if "border" in settings:
        level["borderColor"] = int(settings.pop("border").removeprefix("#"), 16)

    board = _Board(rows, fruit=int(settings.pop("fruit", 10)))
    board.add_usual_sources(with_artifacts=bool(spider_step or level["ingredientStep"]))
    if "ingredient" in goals:
        board.add_usual_exits()
    level["cells"] = {f"{x}_{y}": cell for (x, y), cell in board.cells.items()}

    if settings:
        raise ValueError(f"'{next(iter(settings))}' is no setting")
    _check_goals(goals, level, board)
    _check_flow(board, with_ingredients="ingredient" in goals)
    return level

def _split(text):
    lines = [line for line in (line.partition("//")[0].strip() for line in text.splitlines()) if line]
    if "board" not in lines:
        raise ValueError("the line 'board' is missing")
    start = lines.index("board")
    settings = {}
    for line in lines[:start]:
        name, _, value = line.partition(" ")
        if name in settings:
            raise ValueError(f"'{name}' comes twice")
        settings[name] = value.strip()
    return settings, [line.split() for line in lines[start + 1:]]

def _numbers(text, count, setting):
    numbers = [int(word) for word in text.split()]
    if len(numbers) != count:
        raise ValueError(f"'{setting}' takes {count} numbers")
    return numbers

def _pairs(text):
    """Reads "cherry 10, pear" as {"cherry": 10, "pear": None}."""
    entries = [entry.strip().partition(" ") for entry in text.split(",")]
    pairs = {name: int(number) if number else None for name, _, number in entries}
    if len(pairs) < len(entries):
        raise ValueError(f"a name comes twice in '{text}'")
    return pairs

def _stars(text):
    stars = _numbers(text, 3, "stars")
    if stars != sorted(set(stars)):
        raise ValueError("the stars must rise")
    return stars

def _tasks(goals):
    tasks = []
    for name, count in goals.items():
        if name not in GOAL_TYPES and name not in KINDS:
            raise ValueError(f"'{name}' is no goal")
        if not count:
            raise ValueError(f"the goal '{name}' needs a count")
        kind, ident = (GOAL_TYPES[name], 1) if name in GOAL_TYPES else ("monster", KINDS[name])
        tasks.append({"type": kind, "id": ident, "count": count})
    if len(tasks) > GOAL_SLOTS:
        raise ValueError(f"a level has at most {GOAL_SLOTS} goals")
    tasks += [{"type": "none", "id": 0, "count": 0}] * (GOAL_SLOTS - len(tasks))
    return {str(slot): task for slot, task in enumerate(tasks)}

def _items(weights):
    if unknown := weights.keys() - KINDS.keys():
        raise ValueError(f"'{min(unknown)}' is no item")
    weights = {name: USUAL_WEIGHT if weight is None else weight for name, weight in weights.items()}
    if sum(weight > 0 and name not in GOAL_TYPES for name, weight in weights.items()) < FEWEST_COLOURS:
        raise ValueError(f"a level needs at least {FEWEST_COLOURS} colours")
    return {str(kind): {"enabled": name in weights, "probability": weights.get(name, 0)} for name, kind in KINDS.items()}

def _check_goals(goals, level, board):
    """Refuses a goal that asks for more than the level can ever give."""
    def count(**wanted):
        return sum(wanted.items() <= cell.items() for cell in board.cells.values())

    # Spiders fall in only where gems and artifacts both do; ingredients wherever artifacts do.
    spawns_spiders = level["spiderStep"] and count(monster=True, ingredient=True)
    supply = {
        "ice": count(type="frozen"),
        "flower": count(type="block"),
        "ladybug": count(type="ladybug"),
        "dust": SIZE * SIZE - count(dustLevel=0),
        "spider": count(actionType="spider") + (level["spiderCount"] if spawns_spiders else 0),
    }
    if not level["ingredientStep"] or not count(ingredient=True):
        supply["ingredient"] = 0
    # What never falls in can only be the items dealt at the start; a nut ripens where it lies.
    specials = {"candy": SPECIALS["C"], "nut": SPECIALS["N"]}
    for name, kind in KINDS.items():
        if not level["items"][str(kind)]["probability"]:
            dealt = count(itemId=kind) + (count(actionType=specials[name]) if name in specials else 0)
            supply[name] = dealt
    for name, wanted in goals.items():
        if wanted > supply.get(name, wanted):
            raise ValueError(f"the goal asks for {wanted} of '{name}', but the level has {supply[name]}")

def _check_flow(board, with_ingredients):
    """Refuses a cell that would stay empty, and an ingredient that could not leave."""
    fed = board.reached_from(place for place, cell in board.cells.items() if cell["monster"])
    for (x, y), cell in board.cells.items():
        if board.is_playable((x, y)) and (x, y) not in fed:
            raise ValueError(f"no source can fill the cell at {x},{y}")
        if with_ingredients and cell["ingredient"]:
            if not any(board.cells[place]["exit"] for place in board.reached_from([(x, y)])):
                raise ValueError(f"no exit can be reached from the source at {x},{y}")


class _Board:
    """The 64 cells, by column and row."""

    def __init__(self, rows, fruit):
        if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
            raise ValueError(f"the board must have {SIZE} rows of {SIZE} cells")
        self.cells = {}
        self._bases = {}
        self._marks = {}
        for x in range(SIZE):
            for y in range(SIZE):
                if not (parts := CELL.fullmatch(rows[y][x])):
                    raise ValueError(f"'{rows[y][x]}' at {x},{y} is no cell")
                self._bases[x, y], self._marks[x, y] = parts.groups()
                self.cells[x, y] = _cell((x, y), *parts.groups())
        for place, base in self._bases.items():
            if base in DECORATIONS and not self.cells[place]["existParentBlock"]:
                self._add_decoration(place, base, fruit)

    def add_usual_sources(self, with_artifacts):
        chosen_by_hand = any(cell["ingredient"] for cell in self.cells.values())
        for column in self._playable_columns():
            top = column[0]
            if not self.cells[top]["source"] and "x" not in self._marks[top]:
                self.cells[top].update(source=True, monster=True)
        if with_artifacts and not chosen_by_hand:
            for cell in self.cells.values():
                cell["ingredient"] = cell["source"]

    def add_usual_exits(self):
        if not any(cell["exit"] for cell in self.cells.values()):
            for column in self._playable_columns():
                self.cells[column[-1]]["exit"] = True

    def is_playable(self, place):
        return place in self.cells and not self.cells[place]["type"].startswith("none")

    def reached_from(self, starts):
        """Where items can get by falling and sliding, once the obstacles have been cleared."""
        reached = set(starts)
        for y in range(SIZE):
            for x in (x for x in range(SIZE) if (x, y) in reached):
                landing = next((row for row in range(y + 1, SIZE) if self.cells[x, row]["type"] != "none"), None)
                reached.update(filter(self.is_playable, [(x, landing), (x - 1, y + 1), (x + 1, y + 1)]))
        return reached

    def _playable_columns(self):
        for x in range(SIZE):
            if column := [(x, y) for y in range(SIZE) if self.is_playable((x, y))]:
                yield column

    def _add_decoration(self, corner, letter, fruit):
        picture, side = DECORATIONS[letter]
        left, top = corner
        for place in ((left + dx, top + dy) for dx in range(side) for dy in range(side)):
            if self._bases.get(place) != letter or self.cells[place]["existParentBlock"]:
                raise ValueError(f"the '{letter}' at {left},{top} must fill {side} by {side} cells")
            self.cells[place].update(existParentBlock=True, parentBlockX=left, parentBlockY=top)
        self.cells[corner].update(blockGraphicId=picture, blockCounter=fruit if letter == "T" else 0)

def _cell(place, base, marks):
    cell = {
        "type": "item", "itemId": -1, "value": 0, "dustLevel": marks.count("~"), "actionType": "",
        "source": any(mark in marks for mark in "^+!"),
        "monster": any(mark in marks for mark in "^+"),
        "ingredient": any(mark in marks for mark in "+!"),
        "exit": "v" in marks, "grayed": "g" in marks,
        "blockGraphicId": -1, "blockCounter": 0, "existParentBlock": False, "parentBlockX": 0, "parentBlockY": 0,
    }
    if base == "-":
        cell["type"] = "none"
    elif base == "#" or base in DECORATIONS:
        cell["type"] = "noneLock"
    elif base[0] in OBSTACLES:
        cell.update(type=OBSTACLES[base[0]], value=int(base[1]))
    elif base in SPECIALS:
        cell.update(itemId=0, actionType=SPECIALS[base])
    elif base != "_":
        cell["itemId"] = 0 if base == "." else int(base)

    if ice := marks.count("*"):
        if cell["itemId"] < 0 or base == "S":
            raise ValueError(f"'{base}' at {place[0]},{place[1]} cannot be in ice")
        # An iced cell deals a gem unless its item is named by number.
        item = {"C": KINDS["candy"], "N": KINDS["nut"]}.get(base, cell["itemId"])
        cell.update(type="frozen", value=ice, itemId=item, actionType="")
    return cell
