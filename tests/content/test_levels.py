"""Compiles level sources and looks at the level files."""

import sys
import unittest
from itertools import combinations
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

import curve  # noqa: E402
from compose import are_alike, look_of  # noqa: E402
from steps.levels import GOAL_TYPES, compile_level  # noqa: E402

def level(*rows, settings="goals pear 5", items="cherry, fluffy, pear, nut 3"):
    full = [(row.split() + ["."] * 8)[:8] for row in (rows + ("",) * 8)[:8]]
    text = f"moves 9\nstars 1 2 3\nitems {items}\n{settings}  // a remark\nboard\n"
    return compile_level(text + "\n".join(" ".join(row) for row in full))

def mechanics(level):
    """The things of curve.FIRST_LEVEL that a compiled level holds."""
    found = {name for name, kind in (("candy", "7"), ("nut", "8")) if level["items"][kind]["probability"]}
    found |= {name for name, key in (("spider", "spiderStep"), ("ingredient", "ingredientStep"), ("gray", "gray_prob"))
              if level[key]}
    for cell in level["cells"].values():
        found |= {name for name, present in (
            ("dust", cell["dustLevel"]), ("ice", cell["type"] == "frozen"), ("ladybug", cell["type"] == "ladybug"),
            ("flower", cell["type"] == "block"), ("candy", cell["actionType"] == "colorer" or cell["itemId"] == 7),
            ("nut", cell["actionType"] == "grader" or cell["itemId"] == 8), ("spider", cell["actionType"] == "spider"),
            ("shade", cell["grayed"]), ("tree", cell["blockGraphicId"] == 3),
            ("decoration", cell["blockGraphicId"] in (1, 2, 4))) if present}
    return found

def having(compiled, key):
    return {place for place, cell in compiled["cells"].items() if cell[key]}

class Levels(unittest.TestCase):
    def test_settings_and_cells(self):
        compiled = level("3** L2~ S N* _g T T", "- # . . . T T", settings="goals ice 2, pear 5\nborder #0000ff")
        self.assertEqual([(task["type"], task["id"]) for task in compiled["tasks"].values()],
                         [("Frozen", 1), ("monster", 5), ("none", 0), ("none", 0)])
        self.assertEqual([item["probability"] for item in compiled["items"].values()], [10, 0, 10, 0, 10, 0, 0, 3])
        self.assertEqual(compiled["borderColor"], 255)
        for place, expected in {
            "0_0": {"type": "frozen", "value": 2, "itemId": 3},
            "1_0": {"type": "ladybug", "value": 2, "dustLevel": 1, "itemId": -1},
            "2_0": {"actionType": "spider", "itemId": 0},
            "3_0": {"type": "frozen", "itemId": 8},
            "4_0": {"type": "item", "itemId": -1, "grayed": True},
            "7_0": {"type": "item", "itemId": 0, "blockGraphicId": -1},
            "5_0": {"type": "noneLock", "blockGraphicId": 3, "blockCounter": 10},
            "6_1": {"blockGraphicId": -1, "existParentBlock": True, "parentBlockX": 5, "parentBlockY": 0},
        }.items():
            self.assertLessEqual(expected.items(), compiled["cells"][place].items(), place)

    def test_sources_and_exits_go_to_the_ends_of_columns_unless_marked(self):
        settings = "goals ingredient 1\ningredients every 4"
        usual = level("- . - . - . - .", ". . .x . .x . .x", *[""] * 5, "-", settings=settings)
        self.assertEqual(having(usual, "source"), {"0_1", "1_0", "3_0", "5_0", "7_0"})
        self.assertEqual(having(usual, "ingredient"), having(usual, "source"))
        self.assertEqual(having(usual, "exit"), {"0_6"} | {f"{x}_7" for x in range(1, 8)})
        marked = level(". .", ". .!", ".v", settings=settings)
        self.assertEqual((having(marked, "ingredient"), having(marked, "exit")), ({"1_1"}, {"0_2"}))
        self.assertNotIn("1_1", having(marked, "monster"))

    def test_goals_may_be_met_by_what_is_dealt(self):
        dealt = level("N C N* C* 4", settings="goals nut 2, candy 2, mushroom 1", items="cherry, fluffy, pear")
        self.assertEqual([task["count"] for task in dealt["tasks"].values()], [2, 2, 1, 0])

    def test_faults_are_named(self):
        for row, settings, message, *items in [
            ("Z", "goals pear 5", "'Z' at 0,0 is no cell"),
            ("T T", "goals pear 5", "must fill 2 by 2"),
            (".*", "goals ice 2", "asks for 2 of 'ice', but the level has 1"),
            ("", "goals pudding 5", "asks for 5 of 'pudding', but the level has 0"),
            ("N", "goals nut 2, pear 5", "asks for 2 of 'nut', but the level has 1", "cherry, fluffy, pear"),
            ("S .! .!", "goals spider 2\nspiders 3 every 4", "asks for 2 of 'spider', but the level has 1"),
            ("N S*", "goals pear 5", "'S' at 1,0 cannot be in ice"),
            (". .!", "goals ingredient 1\ningredients every 2", "no source can fill the cell at 1,0"),
            ("", "goals pear 5, pear 6", "comes twice"),
            ("", "goals pear 5", "at least 3 colours", "pear, cherry, candy 5, nut 5"),
            ("", "goals pear 5, cherry 5, fluffy 5, nut 1, candy 1", "at most 4 goals"),
            ("", "goals ingredient 1", "asks for 1 of 'ingredient', but the level has 0"),
            (". .x", "goals pear 5", "no source can fill the cell at 1,0"),
            (".+ .v", "goals ingredient 1\ningredients every 2", "no exit can be reached from the source at 0,0"),
            ("", "goals plum 2", "'plum' is no goal"),
            ("", "goals pear 5\nmovs 3", "'movs' is no setting"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                level(row, settings=settings, items=(items or ["cherry, fluffy, pear, nut 3"])[0])

    def test_the_sets_are_whole_varied_and_use_every_goal(self):
        content = Path(__file__).resolve().parents[2] / "content"
        for folder, length in (("levels", 240), ("levels/ab1", 220)):
            with self.subTest(folder):
                levels = [compile_level((content / folder / f"{n:03}.level").read_text()) for n in range(1, length + 1)]
                looks = {n: look_of(level) for n, level in enumerate(levels, 1)}
                alike = [(n, m) for n, m in combinations(looks, 2) if are_alike(looks[n], looks[m])]
                self.assertEqual(alike, [])
                regions = [n // 40 for n in range(length)]
                self.assertEqual([level["background"] for level in levels], regions)
                borders = [int(curve.BORDERS[region].removeprefix("#"), 16) for region in regions]
                self.assertEqual([level["borderColor"] for level in levels], borders)
                self.assertTrue(all(10 <= level["move"] <= 60 for level in levels))
                # One new thing at a time, each on the level that the plan gives it.
                first = {}
                for number, level in enumerate(levels, 1):
                    for name in mechanics(level):
                        first.setdefault(name, number)
                self.assertEqual(first, curve.FIRST_LEVEL)
                for goal in GOAL_TYPES.values():
                    using = [level for level in levels if any(task["type"] == goal for task in level["tasks"].values())]
                    self.assertGreaterEqual(len(using), 10, goal)


if __name__ == "__main__":
    unittest.main()
