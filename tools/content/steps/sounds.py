"""Recipes in sounds/ become the effects, and scores in sounds/music/ the streamed tracks."""

from functools import partial

from pipeline.job import Job, blame, read_json
from sound.mixer import mp3
from sound.recipes import render_effect
from sound.scores import render_music


def jobs(content):
    for path in sorted(content.glob("sounds/*.json")):
        yield Job(path, [path], partial(_build_effects, path))
    for path in sorted(content.glob("sounds/music/*.json")):
        yield Job(path, [path], partial(_build_music, path))


def _build_effects(path):
    files = {}
    for name, recipe in read_json(path).items():
        with blame(f"{path}, '{name}'"):
            files[f"sounds/{name}.mp3"] = mp3(render_effect(recipe))
    return files


def _build_music(path):
    with blame(path):
        return {f"sounds_stream/{path.stem}.mp3": mp3(render_music(read_json(path)))}
