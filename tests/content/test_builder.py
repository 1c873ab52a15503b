"""Builds small source trees and looks at the packages."""

import gzip
import io
import json
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from graphics.packing import MAX_SIDE, pack  # noqa: E402
from pipeline.builder import Builder  # noqa: E402

RED = (255, 0, 0, 255)
BLUE = (0, 0, 255, 255)


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


PARTS = svg('<rect id="a" data-box="-5 -8 10 10" width="4" height="2"/><use id="b" data-box="0 0 4 4" href="#a"/>')


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "package"

    def write(self, files):
        for name, source in files.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(source if isinstance(source, str) else json.dumps(source))

    def run_builder(self, out=None):
        return Builder(self.root / "content", out or self.out, 2, self.root / "cache").run()

    def build(self, files):
        self.write(files)
        report = self.run_builder()
        self.assertEqual(report.errors, [])
        return report

    def test_atlas_trims_swaps_and_borrows_from_the_library(self):
        self.build({
            "art/library/paint.svg": svg('<style>.ripe{fill:#f00}</style><rect id="dot" class="ripe" width="4" height="4"/>'),
            "art/img/kit.atlas/atlas.json": {"scale": 2},
            "art/img/kit.atlas/gui/dots.svg": svg(
                '<use id="red" data-box="-10 -6 20 20" href="#dot"/>'
                '<use id="blue" data-box="0 0 4 4" href="#dot" data-swap="#f00=#00f"/>'),
        })
        page = Image.open(self.out / "img/kit.png")
        entries = {entry.attrib.pop("name"): {key: int(value) for key, value in entry.items()}
                   for entry in ElementTree.parse(self.out / "img/kit.xml").getroot()}
        red, blue = entries["gui/red"], entries["gui/blue"]
        self.assertEqual([red[key] for key in ("width", "frameX", "frameY", "frameWidth")], [10, -19, -11, 40])
        self.assertEqual(page.getpixel((red["x"] + 1, red["y"] + 1)), RED)
        self.assertNotIn("frameX", blue)
        self.assertEqual(page.getpixel((blue["x"] - 1, blue["y"] - 1)), BLUE, "edges are extruded")

    def test_packing_spills_onto_further_pages_without_overlap(self):
        images = {str(n): Image.new("RGBA", (90 + n * 37 % 500, 60 + n * 91 % 400), (n, 0, 0, 255)) for n in range(70)}
        pages = pack(images)
        self.assertGreater(len(pages), 1)
        self.assertCountEqual([name for page in pages for name in page.places], images)
        for page in pages:
            self.assertLessEqual(max(page.image.size), MAX_SIDE)
            for name, (x, y) in page.places.items():
                stored = page.image.crop((x, y, x + images[name].width, y + images[name].height))
                self.assertEqual(stored.getcolors(), images[name].getcolors())

    def test_pictures_and_fonts_carry_their_scale(self):
        self.build({
            "art/sky.svg": svg('<rect width="9" height="9"/>', 'viewBox="0 0 20 10" data-scale="2" data-format="atf-jpg"'),
            "art/tip.svg": svg("", 'width="10" height="10"'),
            "art/count.font.json": {"font": "Dosis-ExtraBold.otf", "size": 30, "scale": 2, "characters": "1",
                                    "fill": "#ff0000", "outline": {"width": 2, "color": "#0000ff"}},
        })
        self.assertEqual(Image.open(io.BytesIO((self.out / "sky.atf").read_bytes())).size, (40, 20))
        self.assertIn(b"scale=2;", (self.out / "sky.atf").read_bytes()[:128])
        self.assertIn(b"scale=1.5;", (self.out / "tip.png").read_bytes()[:128])
        self.assertEqual([char.get("id") for char in ElementTree.parse(self.out / "count.xml").iter("char")], ["32", "49"])
        self.assertLessEqual({RED, BLUE}, set(Image.open(self.out / "count.png").getdata()))

    def test_variants_of_a_shared_rig_become_tracks(self):
        self.build({
            "art/pets.clips/parts.svg": PARTS,
            "art/pets.clips/_rig.json": {
                "layers": [{"id": "body", "part": "{look}", "x": 2}, {"id": "eyes", "part": "a"}],
                "sequences": {"Stop": {"frames": 1}, "Gone": {"frames": 9}, "Hop": {"frames": 6, "keys": {
                    "body": {"x": [[4, 10, "linear"]], "scale": [[2, 5, "quadIn"]]}, "eyes": {"part": [[3, "b"]]}}}}},
            "art/pets.clips/pets.json": {"extends": "_rig", "sequences": {"Gone": None, "Hop": {"actions": [[5, "stop"]]}},
                                         "variants": {"Cat": {"look": "a"}, "Dog": {"look": "b"}}},
        })
        archive = zipfile.ZipFile(io.BytesIO((self.out / "pets.zip").read_bytes()))
        self.assertEqual(archive.namelist(), ["Cat.jiv", "Dog.jiv", "parts.png", "parts.xml"])
        self.assertEqual(ElementTree.fromstring(archive.read("parts.xml"))[0].get("pivotY"), "8")
        dog = json.loads(archive.read("Dog.jiv"))
        self.assertEqual(dog["sequences"][1], {"name": "Hop", "start": 2, "end": 7})
        self.assertEqual(dog["actions"], [{"frame": 7, "kind": 0, "params": []}])
        body, _, _, shut = dog["layers"]
        self.assertEqual(body["part"], "b")
        self.assertEqual(body["tracks"]["x"], [0, 2, 1, 2, 5, 10])
        self.assertEqual(body["tracks"]["scaleY"], [0, 1, 1, 1, 2, 2, 3, 5])
        self.assertEqual((shut["parent"], shut["tracks"]), ("eyes", {"alpha": [0, 0, 3, 0, 4, 1]}))

    def test_interface_and_text_files_are_joined(self):
        self.build({
            "ui/a.json": [{"PROTOTYPE": {"ident": "button"}, "OVERRIDERS": [{"ident": "ok"}]}],
            "ui/b.json": [{"PROTOTYPE": {"ident": "button", "properties": {}}, "OVERRIDERS": [{"ident": "no"}]}],
            "locale/en_US/a.json": '// a remark\n{"general": {"yes": "Yes"}}',
            "locale/en_US/b.json": {"general": {"no": "No"}},
        })
        self.assertEqual(json.loads(gzip.decompress((self.out / "data/gui.json.gz").read_bytes())), [
            {"PROTOTYPE": {"ident": "button", "properties": {}}, "OVERRIDERS": [{"ident": "ok"}, {"ident": "no"}]}])
        self.assertEqual(json.loads((self.out / "data/locale/locale_en_US.json").read_text()),
                         {"general": {"yes": "Yes", "no": "No"}})

    def test_only_changes_are_rebuilt_and_stale_files_go(self):
        self.build({"config/a.txt": "1", "config/b.txt": "2", "config/deep/c.gz.json": [3]})
        self.assertEqual(gzip.decompress((self.out / "deep/c.json.gz").read_bytes()), b"[3]")
        (self.root / "content/config/deep/c.gz.json").unlink()
        report = self.build({"config/a.txt": "changed"})
        self.assertEqual((report.built, report.current), (["config config/a.txt"], ["config config/b.txt"]))
        self.assertEqual(sorted(path.name for path in self.out.iterdir()), ["a.txt", "b.txt"])

        elsewhere = self.run_builder(self.root / "other")
        self.assertEqual((elsewhere.built, len(elsewhere.reused)), ([], 2))
        self.assertEqual((self.root / "other/a.txt").read_text(), "changed")

    def test_errors_name_the_source(self):
        self.write({"art/x.clips/parts.svg": PARTS, "art/x.clips/fine.json": {"layers": []},
                    "locale/en_US/a.json": {"general": {"yes": "Yes"}}, "art/tip.svg": svg("", 'viewBox="0 0 1 1"')})
        cases = [
            ("art/bad.svg", "<svg", "bad.svg: ParseError"),
            ("art/bad.svg", svg('<use href="#lost"/>', 'viewBox="0 0 1 1"'), "bad.svg: nothing has the id 'lost'"),
            ("art/x.clips/bad.json", {"layers": [{"id": "l", "part": "lost"}]}, "bad.json: the layer 'l' shows"),
            ("art/x.clips/bad.json", {"layers": [{"id": "l", "timeline": "bad"}]}, "x.clips: 'bad' nests itself"),
            ("art/bad.pex", '<emitter life="long"/>', "bad.pex: 'long' is no value"),
            ("config/bad.json", '{"a": 1, "a": 2}', "bad.json: the key 'a' comes twice"),
            ("config/tip.png", "", "tip.png is made by both"),
            ("locale/en_US/b.json", {"general": {"yes": "Aye"}}, "b.json: 'general/yes' is already in a.json"),
            ("fonts.json", {"fonts": {}, "default": "Dosis-ExtraBold.otf",
                            "scriptFallbacks": [{"file": "NotoSansHebrew-Bold.ttf", "ranges": ["05FF-0590"]}]},
             "fonts.json: '05FF-0590' is no range of characters"),
            ("levels/007.level", "moves 9\nstars 1 2 3\ngoals pear 5\nitems cherry, fluffy, pear\nboard\n. .x . . . . . .\n"
             + ". . . . . . . .\n" * 7, "007.level: no source can fill the cell at 1,0"),
        ]
        for name, source, expected in cases:
            with self.subTest(expected):
                self.write({name: source})
                errors = self.run_builder().errors
                (self.root / "content" / name).unlink()
                self.assertIn(expected, "\n".join(errors))


if __name__ == "__main__":
    unittest.main()
