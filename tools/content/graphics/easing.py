"""The curves by which a keyframe's value is reached."""

import math

BACK_OVERSHOOT = 1.70158


def _bounce_in(t):
    t = 1 - t
    for end, middle, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t * 2.75 < end:
            return 1 - (7.5625 * (t - middle / 2.75) ** 2 + floor)


_EASE_IN = {
    "sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "quad": lambda t: t ** 2,
    "cubic": lambda t: t ** 3,
    "back": lambda t: t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT),
    "elastic": lambda t: t and 2 ** (10 * (t - 1)) * math.cos((t - 1) * 2 * math.pi / 0.3),
    "bounce": _bounce_in,
}

_CURVES = {"linear": lambda t: t, "hold": lambda t: 0}
for _family, _in in _EASE_IN.items():
    _CURVES[_family + "In"] = _in
    _CURVES[_family + "Out"] = lambda t, ease=_in: 1 - ease(1 - t)
    _CURVES[_family + "InOut"] = lambda t, ease=_in: ease(2 * t) / 2 if t < 0.5 else 1 - ease(2 - 2 * t) / 2


def curve(name):
    """The function from elapsed share to progress, for shares from 0 up to but not including 1."""
    if name not in _CURVES:
        raise ValueError(f"there is no easing '{name}'")
    return _CURVES[name]
