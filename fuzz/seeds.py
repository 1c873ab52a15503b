"""The inputs that each fuzzer starts from: the package's own files, and the answers in samples/.

Run as `seeds.py PACKAGE FOLDER NAME...`, it writes each named fuzzer's seeds to FOLDER/NAME."""

import gzip
import io
import json
import re
import sys
import zipfile
from pathlib import Path

SAMPLES = Path(__file__).parent / "samples"
LEVEL_STRIDE = 12
TIMELINES_PER_ARCHIVE = 4


def seeds_of(name, package):
    makers = {"state": states, "level": levels, "archive": archives, "clip": clips}
    yield from (sample.read_bytes() for sample in sorted(SAMPLES.glob(f"{name}*")))
    if name in makers:
        yield from makers[name](package)


def write_seeds(name, package, folder):
    """Replaces the seeds written before, and leaves the inputs that a run learnt."""
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for number, seed in enumerate(seeds_of(name, package)):
        (folder / f"seed-{number}").write_bytes(seed)
    return folder


def states(package):
    return (file.read_bytes() for file in package.glob("data/*state.json"))


def levels(package):
    return (file.read_bytes() for file in sorted(package.glob("data/levels/*.xml"))[::LEVEL_STRIDE])


def archives(package):
    for address in ("data/state.json", "proto/particle/remove.pex"):
        content = (package / address).read_bytes()
        yield content
        yield gzip.compress(content, mtime=0)
        for method in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED):
            packed = io.BytesIO()
            with zipfile.ZipFile(packed, "w", method) as archive:
                archive.writestr(address, content)
                archive.writestr("empty", "")
            yield packed.getvalue()
    yield (package / "splash/loading_screen.zip").read_bytes()


def clips(package):
    for file in sorted(package.rglob("*.zip")):
        with zipfile.ZipFile(file) as archive:
            texts = {name: archive.read(name).decode() for name in archive.namelist() if name.endswith((".xml", ".jiv"))}
        timelines = {name: text for name, text in texts.items() if name.endswith(".jiv")}
        pages = {name: on_the_fuzzers_page(text) for name, text in texts.items() if name.endswith(".xml")}
        for name in sorted(timelines, key=lambda name: len(timelines[name]))[:TIMELINES_PER_ARCHIVE]:
            yield json.dumps(pages | with_nested(name, timelines)).encode()


def on_the_fuzzers_page(index):
    index = re.sub(r'imagePath="[^"]*"', 'imagePath="page.png"', index)
    return re.sub(r' (x|y|width|height)="\d+"', r' \1="16"', index)


def with_nested(name, timelines):
    files = {name: json.loads(timelines[name])}
    for layer in files[name]["layers"]:
        if "timeline" in layer:
            files |= with_nested(layer["timeline"] + ".jiv", timelines)
    return files


if __name__ == "__main__":
    package, folder, *names = sys.argv[1:]
    for name in names:
        count = len(list(write_seeds(name, Path(package), Path(folder) / name).iterdir()))
        print(f"{name}: {count} seeds")
