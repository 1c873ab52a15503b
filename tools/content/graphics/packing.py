"""Packs pictures into texture pages."""

from dataclasses import dataclass

import numpy
from PIL import Image

MAX_SIDE = 2048
MIN_SIDE = 32
# Edge pixels are repeated this far, and cells start on multiples of ALIGNMENT, so that neither
# smoothing nor the first mipmaps blend neighbours.
EXTRUSION = 2
ALIGNMENT = 4


@dataclass
class Page:
    image: Image.Image
    places: dict  # name -> x, y of the picture's top left pixel


def pack(images):
    """Puts the named images on as few and as small pages as it can. Sides are powers of two."""
    for name, image in images.items():
        if max(_cell(image)) > MAX_SIDE:
            raise ValueError(f"'{name}' is {image.width} x {image.height} pixels, too large for a page")
    waiting = sorted(images, key=lambda name: (-max(images[name].size), -min(images[name].size), name))
    pages = []
    while waiting:
        size, corners = _smallest_page({name: _cell(images[name]) for name in waiting})
        pages.append(_draw_page(size, corners, images))
        waiting = [name for name in waiting if name not in corners]
    return pages


def _cell(image):
    return tuple(-(-(side + 2 * EXTRUSION) // ALIGNMENT) * ALIGNMENT for side in image.size)


def _smallest_page(cells):
    area = sum(width * height for width, height in cells.values())
    side = MIN_SIDE
    while side <= MAX_SIDE:
        for size in ((side, side // 2), (side // 2, side), (side, side)):
            if size[0] * size[1] >= area and len(corners := _place(cells, size)) == len(cells):
                return size, corners
        side *= 2
    return (MAX_SIDE, MAX_SIDE), _place(cells, (MAX_SIDE, MAX_SIDE))


def _place(cells, size):
    """Puts each cell into the topmost of the maximal free rectangles that holds it, if any does."""
    free = [(0, 0, *size)]
    corners = {}
    for name, (width, height) in cells.items():
        fitting = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if fitting:
            top, left = min(fitting)
            corners[name] = (left, top)
            free = _subtract(free, (left, top, left + width, top + height))
    return corners


def _subtract(free, used):
    untouched, pieces = [], set()
    for rectangle in free:
        left, top, right, bottom = rectangle
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            untouched.append(rectangle)
            continue
        around = ((left, top, used[0], bottom), (used[2], top, right, bottom),
                  (left, top, right, used[1]), (left, used[3], right, bottom))
        pieces.update(piece for piece in around if piece[0] < piece[2] and piece[1] < piece[3])
    rivals = untouched + list(pieces)
    return untouched + [piece for piece in pieces if not any(_encloses(rival, piece) for rival in rivals)]


def _encloses(outer, inner):
    return (outer != inner and outer[0] <= inner[0] and outer[1] <= inner[1]
            and outer[2] >= inner[2] and outer[3] >= inner[3])


def _draw_page(size, corners, images):
    page = Page(Image.new("RGBA", size), {})
    margin = ((EXTRUSION, EXTRUSION), (EXTRUSION, EXTRUSION), (0, 0))
    for name, (left, top) in corners.items():
        page.image.paste(Image.fromarray(numpy.pad(numpy.asarray(images[name]), margin, "edge")), (left, top))
        page.places[name] = (left + EXTRUSION, top + EXTRUSION)
    return page
