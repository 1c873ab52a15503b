"""SVG files outside atlases become pictures of their own."""

import posixpath
from functools import partial

from graphics import svg
from graphics.encoding import picture_file
from graphics.sources import art_sources
from pipeline import workshop
from pipeline.job import Job


def jobs(content):
    library = svg.Library(content)
    for path, stem in art_sources(content, ".svg"):
        drawings = library.drawings(path)
        inputs = [drawing.fingerprint() for drawing in drawings]
        yield Job(path, inputs, partial(_build, drawings, posixpath.dirname(stem)), fallback=True)


def _build(drawings, folder):
    return dict(workshop.each(partial(_picture, folder), drawings))


def _picture(folder, drawing):
    scale = float(drawing.options.get("scale", svg.DEFAULT_SCALE))
    stem = posixpath.join(folder, drawing.name)
    return picture_file(stem, drawing.rasterise(scale), scale, drawing.options.get("format", "png"))
