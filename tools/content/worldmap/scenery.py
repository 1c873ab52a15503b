"""Scatters each region's figures so that none hides the trail, a button, a gate or a landmark."""

import random
from dataclasses import dataclass

import numpy

from worldmap.layout import HOME_HEIGHT, WIDTH

CELL = 20
OVERHANG = 400  # how far a figure may reach beyond the map's sides

# Boxes are (left, top, right, bottom) round a point.
TRAIL_BOX = (-125, -125, 125, 125)
BUTTON_BOX = (-165, -185, 165, 170)
GATE_BOX = (-400, -680, 400, 240)
RIVER_BOX = (-WIDTH, -170, WIDTH, 170)
HOME_BOX = (-1200, -380, 1020, 400)
LANE_BOX = (-170, 0, 170, HOME_HEIGHT)

LANDMARK_SIDE = 760  # the longer side that a landmark would like to have
LANDMARK_MAX_SCALE = 3.2
LANDMARK_TRIES = 500
LANDMARK_SHRINKING = (1, 0.92, 0.84, 0.76, 0.68, 0.6)


@dataclass(frozen=True)
class Sowing:
    """How one list of a region's figures is scattered."""

    key: str
    tries: int
    scales: tuple
    spread: float  # the mean distance from the map's sides; 0 for anywhere
    solid: float  # the share of a figure's box that keeps others away


SOWINGS = (
    Sowing("trees", tries=1500, scales=(1.9, 2.6), spread=260, solid=0.5),
    Sowing("props", tries=520, scales=(1.6, 2.1), spread=0, solid=1.0),
    Sowing("litter", tries=900, scales=(1.4, 2.0), spread=0, solid=1.0),
)


@dataclass(frozen=True)
class Figure:
    name: str
    x: int
    y: int
    scale: float
    mirrored: bool
    box: tuple  # what it covers on the map


class Ground:
    """A coarse grid of the map that knows which parts are taken."""

    def __init__(self, height):
        self._taken = numpy.zeros((height // CELL, (WIDTH + 2 * OVERHANG) // CELL), bool)

    def take(self, box):
        self._cells(box)[:] = True

    def is_free(self, box):
        return not self._cells(box).any()

    def _cells(self, box):
        left, top, right, bottom = (max(0, int(side // CELL)) for side in _moved(box, OVERHANG, 0))
        return self._taken[top:bottom + 1, left:right + 1]


class Gardener:
    """Plants the whole map. `boxes` gives the extent of every figure round its origin."""

    def __init__(self, layout, boxes, seed):
        self._layout = layout
        self._boxes = boxes
        self._seed = seed
        self._figures = []
        self._reserved = Ground(layout.height)  # no part of a figure may cover this
        self._planted = Ground(layout.height)  # only the fringe of a tree may

    def plant(self):
        """Every figure, from back to front."""
        self._reserve_the_way()
        for region in self._layout.regions:
            chance = random.Random(f"{self._seed} {region.style['name']}")
            self._plant_landmarks(region, chance)
            for sowing in SOWINGS:
                self._sow(region, sowing, chance)
        return sorted(self._figures, key=lambda figure: figure.y)

    def _reserve_the_way(self):
        for index, region in enumerate(self._layout.regions):
            for point in region.trail:
                self._reserved.take(_moved(TRAIL_BOX, *point))
            for point in region.buttons:
                self._reserved.take(_moved(BUTTON_BOX, *point))
            for box in (GATE_BOX, RIVER_BOX) if index else (HOME_BOX, LANE_BOX):
                self._reserved.take(_moved(box, *region.trail[0]))

    def _plant_landmarks(self, region, chance):
        names = region.style["landmarks"]
        stretch = (region.bottom - region.top) / len(names)
        for index, name in enumerate(names):
            middle = region.bottom - (index + 0.5) * stretch
            rows = (max(region.top, middle - stretch), min(region.bottom, middle + stretch))
            if figure := self._largest_that_fits(name, rows, chance):
                self._reserved.take(_core(figure.box, 0.9))
                self._figures.append(figure)

    def _largest_that_fits(self, name, rows, chance):
        left, top, right, bottom = self._boxes[name]
        wanted = min(LANDMARK_MAX_SCALE, LANDMARK_SIDE / max(right - left, bottom - top))
        for share in LANDMARK_SHRINKING:
            scale = wanted * share
            for _ in range(LANDMARK_TRIES):
                x = chance.uniform(-left * scale, WIDTH - right * scale)
                figure = self._figure(name, x, chance.uniform(*rows), scale, mirrored=False)
                if self._reserved.is_free(_core(figure.box, 0.9)):
                    return figure
        return None

    def _sow(self, region, sowing, chance):
        is_first = region is self._layout.regions[0]
        bottom = region.bottom + HOME_HEIGHT + CELL if is_first else region.bottom
        for _ in range(sowing.tries):
            name = chance.choice(region.style[sowing.key])
            x, y = _column(sowing, chance), chance.uniform(region.top, bottom)
            figure = self._figure(name, x, y, chance.uniform(*sowing.scales), mirrored=chance.random() < 0.3)
            solid = _core(figure.box, sowing.solid)
            if self._reserved.is_free(_core(figure.box, 0.85)) and self._planted.is_free(solid):
                self._planted.take(solid)
                self._figures.append(figure)

    def _figure(self, name, x, y, scale, mirrored):
        left, top, right, bottom = (side * scale for side in self._boxes[name])
        if mirrored:
            left, right = -right, -left
        return Figure(name, round(x), round(y), round(scale, 2), mirrored, _moved((left, top, right, bottom), x, y))


def figure_names(layout):
    keys = ["landmarks", *(sowing.key for sowing in SOWINGS)]
    return sorted({name for region in layout.regions for key in keys for name in region.style[key]})


def _column(sowing, chance):
    if not sowing.spread:
        return chance.uniform(0, WIDTH)
    inset = chance.expovariate(1 / sowing.spread) - 80
    return chance.choice((inset, WIDTH - inset))


def _moved(box, x, y):
    left, top, right, bottom = box
    return left + x, top + y, right + x, bottom + y


def _core(box, share):
    """The lower middle of a box, where a figure stands."""
    left, top, right, bottom = box
    margin = (right - left) * (1 - share) / 2
    return left + margin, bottom - (bottom - top) * share, right - margin, bottom
