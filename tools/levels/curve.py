"""The plan of the journey: what comes when, and how hard each level should be."""

import math

LEVELS_IN_A_REGION = 40
BORDERS = ["#f0a3a6", "#f6c667", "#fff0c2", "#b9a3f0", "#f2a65a", "#7fb2ea"]

# The level that brings each thing in. The main configuration's "tutorial" follows this.
FIRST_LEVEL = {
    "dust": 6, "ice": 9, "ladybug": 13, "candy": 16, "flower": 19, "ingredient": 22, "tree": 26,
    "decoration": 33, "nut": 44, "gray": 56, "shade": 62, "spider": 83,
}
HAND_MADE = set(range(1, 31)) | set(FIRST_LEVEL.values())

# The bot's share of wins in the middle of a wave, at some levels; it is a straight line between.
_TIDE = [(11, 0.88), (30, 0.76), (60, 0.63), (100, 0.55), (140, 0.48), (180, 0.41), (220, 0.345), (240, 0.335)]
# Five levels make a wave: an easy one, then harder and harder. These shift the odds' logarithm.
_WAVE = [0.75, 0.25, 0.0, -0.25, -0.45]


def region(number):
    return (number - 1) // LEVELS_IN_A_REGION


def is_hard(number):
    return number > 10 and number % len(_WAVE) == 0


def wanted_wins(number):
    if number <= 10:
        return 0.985
    if number in FIRST_LEVEL.values():
        return 0.94
    (start, high), (end, low) = next(pair for pair in zip(_TIDE, _TIDE[1:]) if number <= pair[1][0])
    tide = high + (low - high) * (number - start) / (end - start)
    return 1 / (1 + (1 / tide - 1) * math.exp(-_WAVE[(number - 1) % len(_WAVE)]))


def wanted_moves(number):
    """Roughly how long a level should be; short and long ones take turns."""
    return 20 if number <= 10 else 19 + region(number) + number * 7 % 9
