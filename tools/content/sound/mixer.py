"""Places notes in a stereo room and brings the result to its loudness."""

import subprocess
import tempfile
import wave
from functools import lru_cache
from pathlib import Path

import numpy as np

from sound.instruments import INSTRUMENTS, RATE, faded, noise, times
from sound.notation import frequency

HIGHEST_PEAK = 0.7
_ROOM_SECONDS = 1.3
_INAUDIBLE = 0.002


class Mixer:
    def __init__(self):
        self._placed = []

    def play(self, instrument, key, start, length, gain=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        sides = np.array([np.cos(angle), np.sin(angle)]) * gain
        self._placed.append((round(start * RATE), _tone(instrument, key, round(length, 3)), sides))

    def one_shot(self, room):
        """The mix, cut where it has died away."""
        mix = self._mix(room)
        level = np.abs(mix).max(axis=1)
        mix = mix[: np.flatnonzero(level > level.max() * _INAUDIBLE)[-1] + 1]
        return mix * faded(np.ones(len(mix)), 0.0005, 0.03)[:, None]

    def loop(self, room, seconds):
        """The mix as a loop: what rings on past the end sounds over the beginning."""
        mix = self._mix(room)
        length = round(seconds * RATE)
        mix = np.pad(mix, ((0, -len(mix) % length), (0, 0)))
        return mix.reshape(-1, length, 2).sum(axis=0)

    def _mix(self, room):
        end = max(start + len(tone) for start, tone, _ in self._placed)
        mix = np.zeros((end + int(_ROOM_SECONDS * RATE), 2))
        for start, tone, sides in self._placed:
            mix[start : start + len(tone)] += tone[:, None] * sides
        size = 1 << len(mix).bit_length()
        spectrum = np.fft.rfft(mix.mean(axis=1), size)
        for side in range(2):
            mix[:, side] += room * np.fft.irfft(spectrum * np.fft.rfft(_echoes(side), size))[: len(mix)]
        return mix


def loudness(samples, window):
    """The level of the loudest stretch of that many seconds, in decibels below full scale."""
    size = int(window * RATE)
    energy = np.cumsum(np.pad((samples**2).mean(axis=1), (1, size)))
    return 10 * np.log10((energy[size:] - energy[:-size]).max() / size)


def levelled(samples, decibels, window):
    """At that loudness, or as near to it as the peaks allow."""
    gain = 10 ** ((decibels - loudness(samples, window)) / 20)
    return samples * min(gain, HIGHEST_PEAK / np.abs(samples).max())


def mp3(samples):
    # Only into a file can the encoder write the header that lets a player loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        plain, encoded = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(plain), "wb") as file:
            file.setparams((2, 2, RATE, len(samples), "NONE", ""))
            file.writeframes((samples * 32767).round().astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "3", plain, encoded], check=True)
        return encoded.read_bytes()


@lru_cache(maxsize=512)
def _tone(instrument, key, length):
    if instrument not in INSTRUMENTS:
        raise ValueError(f"'{instrument}' is no instrument")
    return INSTRUMENTS[instrument](frequency(key), length)


def _echoes(side):
    """How a small, soft room answers a click; each ear hears other echoes."""
    answer = noise(_ROOM_SECONDS, 1100 + side, 1.4) * np.exp(-times(_ROOM_SECONDS) / 0.22)
    answer = faded(answer, 0.03, 0.2)
    return answer / np.sqrt((answer**2).sum()) / 2
