"""Where the regions, the trail and the level buttons lie. Map units, with y = 0 at the top."""

from dataclasses import dataclass

import numpy

WIDTH = 3000
REGION_HEIGHT = 7950
SKY_HEIGHT = 2100
HOME_HEIGHT = 937

# Stretches of a region's trail without buttons: under its gate, and before the next bridge.
CLEAR_AT_START = 900
CLEAR_AT_END = 440
CLEAR_AT_HOME = 120
MIN_BUTTON_DISTANCE = 340
SMOOTHING_PASSES = 5


@dataclass(frozen=True)
class Region:
    style: dict  # its entry in the description
    top: int
    bottom: int
    trail: numpy.ndarray  # points from the bottom up
    buttons: list  # (x, y) in the order of the levels


class Layout:
    """The regions of a description, stacked from the bottom up."""

    def __init__(self, description):
        styles = description["regions"]
        self.height = SKY_HEIGHT + len(styles) * REGION_HEIGHT + HOME_HEIGHT
        self.regions = [self._region(index, style) for index, style in enumerate(styles)]
        self.buttons = [button for region in self.regions for button in region.buttons]
        self._check_joints()
        self._check_buttons()

    def _region(self, index, style):
        bottom = self.height - HOME_HEIGHT - index * REGION_HEIGHT
        trail = _smoothed(numpy.array([(x, bottom - rise) for x, rise in style["trail"]], float))
        start = CLEAR_AT_START if index else CLEAR_AT_HOME
        return Region(style, bottom - REGION_HEIGHT, bottom, trail, _spread(trail, style["levels"], start))

    def _check_joints(self):
        for lower, upper in zip(self.regions, self.regions[1:]):
            if not numpy.array_equal(lower.trail[-1], upper.trail[0]):
                raise ValueError(f"the trail of '{upper.style['name']}' does not begin where the last one ends")

    def _check_buttons(self):
        points = numpy.array(self.buttons)
        distances = numpy.linalg.norm(points[:, None] - points, axis=2)
        crowded = numpy.argwhere(numpy.triu(distances < MIN_BUTTON_DISTANCE, 1))
        if len(crowded):
            first, second = crowded[0] + 1
            raise ValueError(f"the buttons of levels {first} and {second} overlap")


def _smoothed(points):
    """Rounds a line by cutting its corners again and again. The ends stay where they are."""
    for _ in range(SMOOTHING_PASSES):
        starts, ends = points[:-1], points[1:]
        cuts = numpy.stack([0.75 * starts + 0.25 * ends, 0.25 * starts + 0.75 * ends], axis=1)
        points = numpy.vstack([points[0], cuts.reshape(-1, 2)[1:-1], points[-1]])
    return points


def _spread(trail, count, start):
    """Places at equal distances along the trail."""
    steps = numpy.linalg.norm(numpy.diff(trail, axis=0), axis=1)
    walked = numpy.concatenate([[0], numpy.cumsum(steps)])
    stops = numpy.linspace(start, walked[-1] - CLEAR_AT_END, count)
    xs, ys = (numpy.interp(stops, walked, trail[:, axis]) for axis in (0, 1))
    return [(round(x), round(y)) for x, y in zip(xs, ys)]
