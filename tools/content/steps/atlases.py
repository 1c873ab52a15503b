"""NAME.atlas folders become texture atlases."""

from functools import partial

from graphics.atlas import Atlas
from graphics.sources import art_sources
from graphics.svg import Library
from pipeline.job import Job


def jobs(content):
    library = Library(content)
    for folder, stem in art_sources(content, ".atlas"):
        atlas = Atlas(folder, library)
        yield Job(folder, atlas.inputs(), partial(atlas.files, stem))
