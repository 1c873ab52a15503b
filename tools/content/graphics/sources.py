"""Where things lie in content/art."""

import os
from pathlib import Path

BUNDLE_SUFFIXES = (".atlas", ".clips")


def art_sources(content, suffix):
    """The files or bundle folders with that suffix, each with its package path less the suffix."""
    art = content / "art"
    for folder, subfolders, files in os.walk(art):
        for name in sorted(subfolders + files):
            if name.endswith(suffix) and not name.startswith("_"):
                path = Path(folder, name)
                yield path, path.relative_to(art).as_posix().removesuffix(suffix)
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.endswith(BUNDLE_SUFFIXES) and Path(folder, name) != art / "library")
