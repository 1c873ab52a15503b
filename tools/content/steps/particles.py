"""Particle definitions are checked and copied."""

import re
from functools import partial
from xml.etree import ElementTree

from graphics.sources import art_sources
from pipeline.job import Job, check_keys

NUMBER = r"-?\d*\.?\d+"
RANGE = rf"{NUMBER}( +{NUMBER})?"
PAIR = rf"{NUMBER} +{NUMBER}"
COLOR = r"#[0-9a-fA-F]{6}"
ATTRIBUTES = {
    "duration": NUMBER, "burst": r"\d+", "rate": NUMBER, "drag": NUMBER, "blend": "normal|add",
    "life": RANGE, "angle": RANGE, "speed": RANGE, "startSize": RANGE, "endSize": RANGE,
    "rotation": RANGE, "spin": RANGE, "area": PAIR, "gravity": PAIR,
    "startColor": COLOR, "endColor": COLOR, "alpha": rf"{NUMBER}( +{NUMBER}){{0,7}}",
}


def jobs(content):
    for path, stem in art_sources(content, ".pex"):
        yield Job(path, [path], partial(_build, path, stem))


def _build(path, stem):
    emitter = ElementTree.parse(path).getroot()
    if emitter.tag != "emitter":
        raise ValueError("its element must be <emitter>")
    check_keys(emitter.attrib, ATTRIBUTES, "the emitter")
    for key, value in emitter.items():
        if not re.fullmatch(ATTRIBUTES[key], value):
            raise ValueError(f"'{value}' is no value for '{key}'")
    return {stem + ".pex": path.read_bytes()}
