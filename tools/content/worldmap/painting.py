"""Paints the map as pieces of SVG, each of which knows the rows that it covers."""

import math
import random
from dataclasses import dataclass

from worldmap.layout import HOME_HEIGHT, SKY_HEIGHT, WIDTH

TRAIL_WIDTH = 200
SLOPE_SPACING = 780
SLOPE_DEPTH = 900
PATCHES_PER_REGION = 90
LAST_TILE_OVERHANG = 300  # the square tiles end a little below the map
RIVER_WIDTH = 230
RIVER_COLOUR = "#5cc6ee"
BANK_COLOUR = "#f0e2a8"
SET_PIECE_REACH = 800  # no gate, home or prize reaches further up or down


@dataclass(frozen=True)
class Piece:
    top: float
    bottom: float
    markup: str


def paint(layout, figures, seed):
    """All pieces from back to front."""
    chance = random.Random(seed)
    regions = layout.regions
    home, summit = regions[0].trail[0], regions[-1].trail[-1]

    pieces = [Piece(0, SKY_HEIGHT + 100, _use("map-summit", WIDTH / 2, SKY_HEIGHT))]
    for region in reversed(regions):
        pieces += _ground(region, chance, HOME_HEIGHT + LAST_TILE_OVERHANG if region is regions[0] else 0)
    pieces += [_river(lower, upper, chance) for lower, upper in zip(regions, regions[1:])]
    pieces.append(_trail(regions[0], [(home[0], layout.height + TRAIL_WIDTH), *regions[0].trail]))
    pieces += [_trail(region, region.trail) for region in regions[1:]]

    standing = [(figure.y, _figure(figure)) for figure in figures]
    standing += [_set_piece("map-gate", region.trail[0]) for region in regions[1:]]
    standing += [_set_piece("map-home", home), _set_piece("map-prize", summit)]
    return pieces + [piece for _, piece in sorted(standing, key=lambda entry: entry[0])]


def markup_between(pieces, top, bottom):
    return "".join(piece.markup for piece in pieces if piece.bottom >= top and piece.top <= bottom)


def _ground(region, chance, extra_depth):
    colours, name = region.style["ground"], region.style["name"]
    top, bottom = region.top, region.bottom + extra_depth
    # The lowest slope reaches below the region, and needs the gradient there too.
    yield Piece(top, bottom + SLOPE_DEPTH, f"""
        <linearGradient id="{name}-slope" x2="0" y2="1">
          <stop stop-color="{colours['light']}"/><stop offset=".7" stop-color="{colours['base']}" stop-opacity="0"/>
        </linearGradient>
        <rect y="{top}" width="{WIDTH}" height="{bottom - top}" fill="{colours['base']}"/>""")

    for y in range(top + SLOPE_SPACING // 2, bottom - SLOPE_DEPTH // 2, SLOPE_SPACING):
        ridge = _wave(y, 150, chance)
        slope = f'<path d="{ridge}V{y + SLOPE_DEPTH}H0Z" fill="url(#{name}-slope)" opacity=".8"/>'
        shade = f'<g transform="translate(0 -22)">{_stroke(ridge, colours["dark"], 44, opacity=0.22)}</g>'
        yield Piece(y - 250, y + SLOPE_DEPTH, shade + slope)

    for _ in range(PATCHES_PER_REGION):
        x, y, size = chance.randrange(WIDTH), chance.randrange(top + 100, bottom - 100), chance.randrange(60, 200)
        colour = colours[chance.choice(("light", "dark"))]
        dabs = f"M{x} {y}h{size}M{x + size // 2} {y + 40}h{size}"
        yield Piece(y - 40, y + 80, _stroke(dabs, colour, 54, opacity=0.25))


def _river(lower, upper, chance):
    """Hides the joint of two regions. Beside a pond only the other bank is drawn."""
    y = upper.bottom
    course = _wave(y, 36, chance)
    markup = ""
    for region, side in ((upper, -1), (lower, 1)):
        if not region.style.get("water"):
            bank = _stroke(course, region.style["ground"]["dark"], RIVER_WIDTH + 36, opacity=0.6)
            bank += _stroke(course, BANK_COLOUR, RIVER_WIDTH) + _stroke(course, "#d5f5fb", RIVER_WIDTH - 64)
            markup += f'<g transform="translate(0 {side * 44})">{bank}</g>'
    markup += _stroke(course, RIVER_COLOUR, RIVER_WIDTH)
    markup += "".join(_use("ripples", x, y + chance.randint(-45, 15), 1.8) for x in range(150, WIDTH, 380))
    return Piece(y - RIVER_WIDTH, y + RIVER_WIDTH, markup)


def _trail(region, points):
    paving = region.style["paving"]
    line = _line(points)
    markup = f'<g transform="translate(0 26)">{_stroke(line, region.style["ground"]["dark"], TRAIL_WIDTH + 50, 0.6)}</g>'
    if region.style.get("water"):
        markup += _stroke(line, paving["edge"], TRAIL_WIDTH + 76, dashes="40 190")
        marks = _stroke(line, paving["marks"], TRAIL_WIDTH, dashes="8 50")
    else:
        markup += _stroke(line, paving["edge"], TRAIL_WIDTH + 46, dashes="1 110 1 70 1 160", cap="round")
        marks = _stroke(line, paving["marks"], 46, dashes="10 74", cap="round")
    markup += _stroke(line, paving["edge"], TRAIL_WIDTH + 28) + _stroke(line, paving["fill"], TRAIL_WIDTH) + marks
    return Piece(region.top - TRAIL_WIDTH, points[0][1] + TRAIL_WIDTH, markup)


def _figure(figure):
    markup = _use(figure.name, figure.x, figure.y, figure.scale, figure.mirrored)
    # Soft shadows and glows reach a little beyond the measured box.
    return Piece(figure.box[1] - 200, figure.box[3] + 200, markup)


def _set_piece(name, point):
    x, y = point
    return y, Piece(y - SET_PIECE_REACH, y + SET_PIECE_REACH, _use(name, x, y))


def _wave(y, height, chance):
    """A gently rolling line across the map."""
    phase, length = chance.uniform(0, math.tau), chance.uniform(330, 520)
    return _line((x, y + height * math.sin(phase + x / length)) for x in range(-100, WIDTH + 101, 25))


def _line(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _stroke(line, colour, width, opacity=1, dashes="none", cap=None):
    cap = cap or ("round" if dashes == "none" else "butt")
    return (f'<path d="{line}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"'
            f' stroke-dasharray="{dashes}" stroke-linecap="{cap}"/>')


def _use(name, x, y, scale=1, mirrored=False):
    return f'<use href="#{name}" transform="translate({x:g} {y:g}) scale({-scale if mirrored else scale} {scale})"/>'
