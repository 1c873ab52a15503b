"""Plays the recipe of a sound effect."""

from pipeline.job import check_keys
from sound.mixer import Mixer, levelled
from sound.notation import read_line

LOUDNESS = -17
LOUDNESS_WINDOW = 0.1


def render_effect(recipe):
    check_keys(recipe, {"voices", "room", "quieter"}, "a sound")
    mixer = Mixer()
    for voice in recipe["voices"]:
        check_keys(voice, {"play", "notes", "step", "at", "gain", "fade"}, "a voice")
        step = voice.get("step", 0.06)
        for count, note in enumerate(read_line(voice["notes"])[0]):
            start = voice.get("at", 0) + note.start * step
            gain = voice.get("gain", 1) * voice.get("fade", 1) ** count
            for key in note.keys:
                mixer.play(voice["play"], key, start, note.steps * step, gain)
    return levelled(mixer.one_shot(recipe.get("room", 0.15)), LOUDNESS - recipe.get("quieter", 0), LOUDNESS_WINDOW)
