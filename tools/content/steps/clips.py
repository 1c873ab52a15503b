"""NAME.clips folders become animation archives."""

from functools import partial

from graphics import rigs
from graphics.atlas import SETTINGS_FILE, Atlas
from graphics.sources import art_sources
from graphics.svg import Library, numbers
from graphics.timeline import compile_timeline, refuse_cycles
from pipeline.cache import zip_bytes
from pipeline.job import ContentError, Job, blame, json_bytes


def jobs(content):
    library = Library(content)
    for folder, stem in art_sources(content, ".clips"):
        atlas = Atlas(folder, library)
        sources = [path for path in sorted(folder.glob("*.json")) if path.name != SETTINGS_FILE]
        yield Job(folder, atlas.inputs() + sources, partial(_build, stem, atlas, sources))


def _build(stem, atlas, sources):
    described = _describe(sources)
    files = {}
    nested = {}
    for ident, (path, description) in described.items():
        with blame(path):
            timeline = compile_timeline(ident, description, atlas.drawings, described)
        files[f"{ident}.jiv"] = json_bytes(timeline)
        nested[ident] = [layer.get("timeline") for layer in timeline["layers"]]
    refuse_cycles(nested, "nests itself")
    files |= atlas.files("parts", _placement)
    return {stem + ".zip": zip_bytes(files, compress=lambda name: not name.endswith(".png"))}


def _describe(sources):
    described = {}
    for path in sources:
        if path.name.startswith("_"):
            continue
        for ident, description in rigs.timelines_of(path).items():
            if ident in described:
                raise ContentError(path, f"the timeline '{ident}' is also in {described[ident][0].name}")
            described[ident] = (path, description)
    if not described:
        raise ValueError("it holds no timeline")
    return described


def _placement(drawing):
    """Where the drawing's origin and its stretchable middle lie within its box."""
    left, top = drawing.box[:2]
    attributes = {"pivotX": f"{0 - left:g}", "pivotY": f"{0 - top:g}"}
    if "grid" in drawing.options:
        x, y, width, height = numbers(drawing.options["grid"])
        attributes["grid"] = f"{x - left:g} {y - top:g} {width:g} {height:g}"
    return attributes
