"""Files in config/ go to the same place in the package. JSON is checked and loses its comments."""

import gzip
from functools import partial

from pipeline.job import Job, json_bytes, read_json


def jobs(content):
    folder = content / "config"
    for path in sorted(folder.rglob("[!.]*")):
        if path.is_file():
            yield Job(path, [path], partial(_build, path, path.relative_to(folder).as_posix()), fallback=True)


def _build(path, target):
    if path.suffix != ".json":
        return {target: path.read_bytes()}
    data = json_bytes(read_json(path))
    if target.endswith(".gz.json"):
        return {target.removesuffix(".gz.json") + ".json.gz": gzip.compress(data, mtime=0)}
    return {target: data}
