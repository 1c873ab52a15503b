"""The files in ui/ are joined into the one interface description."""

import gzip
from functools import partial

from pipeline.job import Job, blame, check_keys, json_bytes, read_json


def jobs(content):
    folder = content / "ui"
    if sources := sorted(folder.rglob("*.json")):
        yield Job(folder, sources, partial(_build, sources))


def _build(sources):
    entries = {}
    homes = {}
    for path in sources:
        with blame(path):
            found = read_json(path)
            for entry in found if isinstance(found, list) else [found]:
                _join(entry, path, entries, homes)
    return {"data/gui.json.gz": gzip.compress(json_bytes(list(entries.values())), mtime=0)}


def _join(entry, path, entries, homes):
    def claim(key):
        if key in homes:
            raise ValueError(f"'{key}' is already described in {homes[key].name}")
        homes[key] = path

    check_keys(entry, ("PROTOTYPE", "OVERRIDERS"), "an entry")
    prototype = entry["PROTOTYPE"]
    ident = prototype["ident"]
    joined = entries.setdefault(ident, {"PROTOTYPE": prototype, "OVERRIDERS": []})
    if len(prototype) > 1:
        claim(ident)
        joined["PROTOTYPE"] = prototype
    for overrider in entry.get("OVERRIDERS", []):
        claim(overrider["ident"] if "^" in overrider["ident"] else f"{ident}^{overrider['ident']}")
        joined["OVERRIDERS"].append(overrider)
