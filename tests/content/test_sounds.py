import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from pipeline.job import read_json
from sound import recipes, scores
from sound.instruments import RATE
from sound.mixer import loudness


class Sounds(unittest.TestCase):
    def test_effects_share_one_loudness_and_neither_clip_nor_click(self):
        for path in ROOT.glob("content/sounds/*.json"):
            for name, recipe in read_json(path).items():
                with self.subTest(name):
                    samples = recipes.render_effect(recipe)
                    level = loudness(samples, recipes.LOUDNESS_WINDOW) + recipe.get("quieter", 0)
                    self.assertAlmostEqual(level, recipes.LOUDNESS, delta=2)
                    self.assertLess(np.abs(samples).max(), 0.9)
                    self.assertLess(np.abs(samples[[0, -1]]).max(), 0.001)

    def test_tracks_are_long_enough_and_loop_without_a_seam(self):
        for path in ROOT.glob("content/sounds/music/*.json"):
            with self.subTest(path.stem):
                samples = scores.render_music(read_json(path))
                self.assertGreater(len(samples) / RATE, 45)
                self.assertLess(np.abs(samples[0] - samples[-1]).max(), np.abs(np.diff(samples[-2000:], axis=0)).max())
