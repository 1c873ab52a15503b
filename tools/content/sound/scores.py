"""Plays the score of a piece of music."""

import random

from pipeline.job import check_keys
from sound.mixer import Mixer, levelled
from sound.notation import chord_key, named_key, read_line

LOUDNESS = -25
LOUDNESS_WINDOW = 3
STEPS_IN_A_BEAT = 2
_ROOM = 0.3


def render_music(score):
    check_keys(score, {"tempo", "beats", "swing", "players", "sections", "form"}, "a score")
    performance = _Performance(score)
    for entry in score["form"]:
        performance.play_section(score["sections"][entry["section"]], entry["lead"], entry["with"])
    return levelled(performance.recording(), LOUDNESS, LOUDNESS_WINDOW)


class _Performance:
    def __init__(self, score):
        self._players = score["players"]
        self._bar = score["beats"] * STEPS_IN_A_BEAT
        self._step_seconds = 60 / score["tempo"] / STEPS_IN_A_BEAT
        self._swing = score.get("swing", 0)
        self._mixer = Mixer()
        self._touch = random.Random(0)
        self._position = 0

    def play_section(self, section, leads, accompanists):
        chords = [bar.split() for bar in section["chords"].split("|")]
        melody = " | ".join(section["melody"])
        if [len(bar.split()) for bar in melody.split("|")] != [self._bar] * len(chords):
            raise ValueError(f"'{melody}' is not {len(chords)} bars of {self._bar} steps")
        for name in leads:
            self._play(self._players[name], read_line(melody)[0])
        for name in accompanists:
            self._play(self._players[name], self._accompaniment(self._players[name], chords))
        self._position += len(chords) * self._bar

    def recording(self):
        return self._mixer.loop(_ROOM, self._position * self._step_seconds)

    def _accompaniment(self, player, chords):
        def key_of(name, step):
            if not name.isdigit():
                return named_key(name)
            bar = chords[step // self._bar]
            return chord_key(bar[step % self._bar * len(bar) // self._bar], int(name), named_key(player["from"]))

        pattern = player["pattern"]
        return read_line(" ".join([pattern] * (len(chords) // len(pattern.split("|")))), key_of)[0]

    def _play(self, player, notes):
        check_keys(player, {"play", "gain", "pan", "octave", "pattern", "from"}, "a player")
        for note in notes:
            start = self._seconds(note.start)
            length = self._seconds(note.start + note.steps) - start
            # A player leans on the beat and never strikes twice alike.
            gain = player["gain"] * (0.85 if note.start % STEPS_IN_A_BEAT else 1) * self._touch.uniform(0.9, 1.05)
            for key in note.keys:
                key += 12 * player.get("octave", 0)
                self._mixer.play(player["play"], key, start, length, gain, player.get("pan", 0))

    def _seconds(self, step):
        return (self._position + step + self._swing * (step % STEPS_IN_A_BEAT)) * self._step_seconds
