"""Reads lines of notes, as docs/content.md describes them."""

import re
from dataclasses import dataclass

_STEPS_FROM_C = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass
class Note:
    start: int  # in steps
    steps: int
    keys: list  # numbered in semitones; 60 is the middle C


def frequency(key):
    return 440 * 2 ** ((key - 69) / 12)


def read_line(line, key_of=lambda name, step: named_key(name)):
    """Gives the notes and the number of steps."""
    notes = []
    words = line.replace("|", " ").split()
    for step, word in enumerate(words):
        if word == "-":
            if not notes or notes[-1].start + notes[-1].steps != step:
                raise ValueError(f"'-' holds no note in '{line}'")
            notes[-1].steps += 1
        elif word != ".":
            notes.append(Note(step, 1, [key_of(name, step) for name in word.split("+")]))
    return notes, len(words)


def named_key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is no note")
    return 12 * (int(match[3]) + 1) + _STEPS_FROM_C[match[1]] + _ACCIDENTALS[match[2]]


def chord_key(chord, degree, lowest):
    """The key of a degree (1, 3, 5, 8, 10, 12) of a chord whose root is the first from `lowest` up."""
    match = re.fullmatch(r"([A-G][#b]?)(m?)", chord)
    if not match:
        raise ValueError(f"'{chord}' is no chord")
    root = lowest + (named_key(match[1] + "0") - lowest) % 12
    octaves, within = divmod(degree - 1, 7)
    return root + 12 * octaves + {0: 0, 2: 3 if match[2] else 4, 4: 7}[within]
