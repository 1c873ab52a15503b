"""Builds the game's map and holds its prototype against its tiles."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageColor

PROJECT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(PROJECT / "tools" / "content"))

from pipeline.builder import Builder  # noqa: E402
from pipeline.job import read_json  # noqa: E402
from worldmap.layout import Layout  # noqa: E402

DESCRIPTION = PROJECT / "content" / "map" / "garden.json"
TEXTURE_BUDGET = 80 * 2**20


def elements(prototype, kind):
    return [element for element in prototype["elements"] if element["type"] == kind]


class WorldMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        root = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        for folder in ("map", "art/library"):
            shutil.copytree(PROJECT / "content" / folder, root / "content" / folder)
        (root / "content/config/data").mkdir(parents=True)
        (root / "content/config/data/main_config.json").write_text('{"level_gates": []}')
        cls.out = root / "package"
        errors = Builder(root / "content", cls.out, 4).run().errors
        assert not errors, errors

    def prototype(self, name):
        configuration = read_json(self.out / "data" / name)
        self.assertIn("level_gates", configuration)
        return configuration["map_protos"][0]

    def test_each_configuration_shows_its_levels_below_the_clouds(self):
        for name, count in (("main_config.json", 240), ("main_config_ab1.json", 220)):
            with self.subTest(name):
                prototype = self.prototype(name)
                levels = elements(prototype, "level")
                self.assertEqual([level["ident"] for level in levels], [str(n + 1) for n in range(count)])
                left, top, right, bottom = prototype["bounds"]
                clouds = elements(prototype, "limiter")[0]["y"]
                self.assertLessEqual(top, clouds)
                for level in levels:
                    self.assertTrue(left + 180 < level["x"] < right - 180, level)
                    self.assertTrue(clouds + 1200 < level["y"] < bottom - 200, level)

    def test_tiles_fit_the_budget_and_every_button_stands_on_paving(self):
        prototype = self.prototype("main_config.json")
        background = elements(prototype, "background")[0]
        side = background["width"]
        self.assertGreaterEqual(background["y"] + background["tileRows"] * side, prototype["bounds"][3])
        tiles = [Image.open(self.out / "img/map/bg" / background["tileAsset"].format(row)).convert("RGB")
                 for row in range(background["tileRows"])]
        self.assertLess(sum(tile.width * tile.height * 4 for tile in tiles), TEXTURE_BUDGET)

        pavings = [region["paving"] for region in read_json(DESCRIPTION)["regions"] for _ in range(region["levels"])]
        for level, paving in zip(elements(prototype, "level"), pavings, strict=True):
            row, y = divmod(level["y"] - background["y"], side)
            scale = tiles[row].width / side
            pixel = tiles[row].getpixel((int(level["x"] * scale), int(y * scale)))
            for seen, *ends in zip(pixel, ImageColor.getrgb(paving["fill"]), ImageColor.getrgb(paving["marks"])):
                self.assertTrue(min(ends) - 12 <= seen <= max(ends) + 12, (level, pixel))

    def test_a_faulty_trail_is_refused(self):
        for change, message in (({"levels": 80}, "overlap"), ({"trail": [[5, 0], [5, 7950]]}, "does not begin")):
            description = read_json(DESCRIPTION)
            description["regions"][1] |= change
            with self.assertRaisesRegex(ValueError, message):
                Layout(description)


if __name__ == "__main__":
    unittest.main()
