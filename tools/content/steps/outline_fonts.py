"""The fonts that fonts.json names are packaged with their licences. Those of `scriptFallbacks`
stand behind the others for the characters of their ranges, such as "0600-06FF" or "FE0F"."""

from functools import partial

from graphics.installed_fonts import font_path, licence_path
from pipeline.job import Job, blame, json_bytes, read_json


def jobs(content):
    path = content / "fonts.json"
    if path.exists():
        with blame(path):
            table = read_json(path)
            for entry in table.get("scriptFallbacks", []):
                for text in entry["ranges"]:
                    _check_range(text)
            names = {*table["fonts"].values(), table["default"], *table.get("fallbacks", []),
                     *([table["lastResort"]] if "lastResort" in table else []),
                     *(entry["file"] for entry in table.get("scriptFallbacks", []))}
            fonts = [font_path(name) for name in sorted(names)]
        yield Job(path, [path, *fonts], partial(_build, table, fonts))


def _build(table, fonts):
    files = {"fonts/fonts.json": json_bytes(table)}
    for font in fonts:
        files[f"fonts/{font.name}"] = font.read_bytes()
        files[f"fonts/{font.stem}.licence.txt"] = licence_path(font).read_bytes()
    return files


def _check_range(text):
    try:
        bounds = [int(part, 16) for part in text.split("-")]
    except ValueError:
        bounds = []
    if len(bounds) not in (1, 2) or bounds[0] > bounds[-1] or bounds[-1] > 0x10FFFF:
        raise ValueError(f"{text!r} is no range of characters")
