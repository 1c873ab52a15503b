"""The fonts that fonts.json names are packaged with their licences."""

from functools import partial

from graphics.installed_fonts import font_path, licence_path
from pipeline.job import Job, blame, json_bytes, read_json


def jobs(content):
    path = content / "fonts.json"
    if path.exists():
        with blame(path):
            table = read_json(path)
            names = {*table["fonts"].values(), table["default"], *table.get("fallbacks", [])}
            fonts = [font_path(name) for name in sorted(names)]
        yield Job(path, [path, *fonts], partial(_build, table, fonts))


def _build(table, fonts):
    files = {"fonts/fonts.json": json_bytes(table)}
    for font in fonts:
        files[f"fonts/{font.name}"] = font.read_bytes()
        files[f"fonts/{font.stem}.licence.txt"] = licence_path(font).read_bytes()
    return files
