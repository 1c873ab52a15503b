"""The instruments. Each turns a pitch in hertz and a length in seconds into mono samples.

Struck instruments ring on for as long as they like; blown and bowed ones stop with the note.
"""

from functools import partial

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(max(int(seconds * RATE), 2)) / RATE


def faded(samples, attack=0.002, release=0.02):
    """Rounds both ends, so that nothing clicks."""
    t = np.arange(len(samples)) / RATE
    ramp = np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def noise(seconds, centre, octaves):
    """Noise in a band around `centre`, the same at every build."""
    white = np.random.default_rng(int(centre)).standard_normal(len(times(seconds)))
    frequencies = np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 1)
    band = np.exp(-0.5 * (np.log2(frequencies / centre) / octaves) ** 2)
    samples = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return samples / np.abs(samples).max()


def glide(pitches):
    """The phase of a tone whose pitch is given for every sample."""
    return 2 * np.pi * np.cumsum(pitches) / RATE


def struck(modes, ring, knock, pitch, _length):
    """A bar or bell. A mode is (multiple of the pitch, strength, share of the ringing time)."""
    ring *= (440 / pitch) ** 0.4
    t = times(ring * 6)
    samples = sum(
        strength * np.exp(-t / (ring * share)) * np.sin(2 * np.pi * pitch * multiple * t)
        for multiple, strength, share in modes
        if pitch * multiple < 12000
    )
    mallet = noise(0.02, min(pitch * 2, 4000), 0.8) * np.exp(-times(0.02) / 0.004)
    samples[: len(mallet)] += knock * faded(mallet, 0.0005, 0.005)
    return faded(samples, 0.0015)


def plucked(brightness, ring, pitch, length):
    """A string plucked a fifth of the way along, and damped soon after the note ends."""
    t = times(length + 0.25)
    samples = sum(
        np.sin(np.pi * n / 5) / n**brightness * np.exp(-t * n**0.8 / ring) * np.sin(2 * np.pi * pitch * n * t)
        for n in range(1, min(12, int(9000 / pitch)) + 1)
    )
    return faded(samples, 0.004, 0.22)


def blown(harmonics, breath, pitch, length):
    t = times(length + 0.06)
    vibrato = 0.004 * np.clip((t - 0.15) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
    phase = glide(pitch * (1 + vibrato - 0.012 * np.exp(-t / 0.025)))
    samples = sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))
    samples += breath * noise(length + 0.06, pitch * 2, 0.5) * (0.4 + np.exp(-t / 0.06))
    return faded(samples * (0.75 + 0.25 * np.exp(-t / 0.2)), 0.03, 0.09) * 0.6


def pad(pitch, length):
    t = times(length + 0.4)
    voices = (np.sin(2 * np.pi * pitch * detune * n * t + n) / n**2 for detune in (0.998, 1.002) for n in (1, 2, 3))
    return faded(sum(voices), 0.3, 0.5) * 0.4


def sliding(start, end, ring, pitch, _length):
    """A tone that slides quickly between two multiples of the pitch: drops, drums and chirps."""
    t = times(ring * 6)
    phase = glide(pitch * (end + (start - end) * np.exp(-t / (ring * 0.6))))
    return faded(np.sin(phase) * np.exp(-t / ring), 0.003)


def boing(pitch, length):
    t = times(length + 0.15)
    wobble = 0.18 * np.exp(-t / 0.2) * np.sin(2 * np.pi * 17 * t)
    phase = glide(pitch * (1 + wobble - 0.3 * np.exp(-t / 0.04)))
    return faded((np.sin(phase) + 0.25 * np.sin(2 * phase)) * np.exp(-t / 0.16), 0.004, 0.08)


def rustle(attack, ring, pitch, _length):
    """A short burst of noise around the pitch."""
    return faded(noise(ring * 6, pitch, 0.6) * np.exp(-times(ring * 6) / ring), attack, ring)


def whoosh(octaves, pitch, length):
    """Air that sweeps from the pitch over that many octaves."""
    progress = times(length) / length
    bands = (
        noise(length, pitch * 2 ** (octaves * place), 0.35) * np.exp(-(((progress - place) / 0.22) ** 2))
        for place in np.linspace(0, 1, 6)
    )
    return sum(bands) * np.sin(np.pi * progress) ** 2


INSTRUMENTS = {
    "marimba": partial(struck, [(1, 1, 1), (4, 0.3, 0.25), (9.9, 0.06, 0.08)], 0.17, 0.12),
    "kalimba": partial(struck, [(1, 1, 1), (2, 0.1, 0.5), (5.9, 0.14, 0.08)], 0.3, 0.06),
    "bell": partial(struck, [(1, 0.8, 1), (2, 0.2, 0.6), (2.76, 0.1, 0.25), (5.4, 0.05, 0.12)], 0.42, 0.03),
    "glass": partial(struck, [(1, 0.7, 1), (2.32, 0.35, 0.6), (4.25, 0.2, 0.3)], 0.13, 0.15),
    "block": partial(struck, [(1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3)], 0.025, 0.5),
    "harp": partial(plucked, 1.5, 0.55),
    "bass": partial(plucked, 1.3, 0.45),
    "flute": partial(blown, [1, 0.22, 0.09, 0.02], 0.06),
    "reed": partial(blown, [1, 0.04, 0.35, 0.03, 0.12], 0.03),
    "pad": pad,
    "drop": partial(sliding, 0.45, 1.1, 0.035),
    "chirp": partial(sliding, 1.5, 0.85, 0.02),
    "thud": partial(sliding, 2.2, 1, 0.05),
    "boing": boing,
    "shaker": partial(rustle, 0.012, 0.022),
    "crunch": partial(rustle, 0.001, 0.03),
    "rise": partial(whoosh, 2),
    "fall": partial(whoosh, -2),
}
