"""The files of each folder in locale/ are joined into that language's texts."""

from functools import partial

from pipeline.job import Job, blame, json_bytes, read_json


def jobs(content):
    for folder in sorted(content.glob("locale/*")):
        if sources := sorted(folder.glob("*.json")):
            yield Job(folder, sources, partial(_build, folder.name, sources))


def _build(language, sources):
    sections = {}
    homes = {}
    for path in sources:
        with blame(path):
            for section, texts in read_json(path).items():
                for key in texts:
                    if homes.setdefault((section, key), path) != path:
                        raise ValueError(f"'{section}/{key}' is already in {homes[section, key].name}")
                sections.setdefault(section, {}).update(texts)
    return {f"data/locale/locale_{language}.json": json_bytes(sections)}
