"""map/garden.json becomes both the map's tiles and its prototype in the main configuration,
so that the buttons always stand on the painted trail."""

import math
from functools import partial
from xml.etree import ElementTree

from graphics import svg
from graphics.encoding import picture_file
from pipeline import workshop
from pipeline.job import Job, blame, json_bytes, read_json
from worldmap import painting, scenery
from worldmap.layout import WIDTH, Layout

TILE_SCALE = 1050 / WIDTH  # the map always fills the screen's width
TILE_FOLDER = "img/map/bg"
FIGURE_REACH = 400
MAP_TOP = -4928  # where the layout's y = 0 lies in the game's map

BACKGROUND_LAYER, LEVEL_LAYER, LIMITER_LAYER = 0, 10, 20
LIMITER_INSET = 240  # keeps its text clear of the counters at the top of the screen
ROOM_ABOVE_LAST_LEVEL = 1700

# The configurations to write, with the level at which each one's map is cut short.
CONFIGURATIONS = {"data/main_config.json": None, "data/main_config_ab1.json": 220}


def jobs(content):
    source = content / "map" / "garden.json"
    if not source.is_file():
        return
    figures = sorted(content.glob("art/library/*.svg"))
    yield Job(source, [source, *figures], partial(_build_tiles, content, source))

    settings = content / "config" / "data" / "main_config.json"
    if settings.is_file():
        yield Job(settings, [settings, source], partial(_build_configurations, settings, source))


def _build_configurations(settings, source):
    rest = read_json(settings)
    if "map_protos" in rest:
        raise ValueError(f"'map_protos' is made from {source.name} and must not be written here")
    description = read_json(source)
    with blame(source):
        layout = Layout(description)
    return {path: json_bytes({"map_protos": [_prototype(description["ident"], layout, last_level)]} | rest)
            for path, last_level in CONFIGURATIONS.items()}


def _prototype(ident, layout, last_level):
    buttons = [(x, MAP_TOP + y) for x, y in layout.buttons[:last_level]]
    top = min(y for _, y in buttons) - ROOM_ABOVE_LAST_LEVEL if last_level else MAP_TOP
    background = {"type": "background", "layer": BACKGROUND_LAYER, "x": 0, "y": MAP_TOP, "width": WIDTH,
                  "height": layout.height, "tileAsset": ident + "_{0}.jpg", "tileColumns": 1,
                  "tileRows": _tile_count(layout)}
    limiter = {"type": "limiter", "level": "", "layer": LIMITER_LAYER, "x": 0, "y": top + LIMITER_INSET}
    levels = [{"type": "level", "mode": "level", "ident": str(number), "layer": LEVEL_LAYER, "x": x, "y": y}
              for number, (x, y) in enumerate(buttons, 1)]
    bounds = [0, top, WIDTH, MAP_TOP + layout.height]
    return {"ident": ident, "bounds": bounds, "elements": [background, limiter, *levels]}


def _build_tiles(content, source):
    description = read_json(source)
    layout = Layout(description)
    draw = partial(_draw, svg.Library(content), content / "art" / "library" / "map.svg")

    names = scenery.figure_names(layout)
    boxes = dict(zip(names, workshop.each(partial(_measure, draw), names)))
    figures = scenery.Gardener(layout, boxes, description["seed"]).plant()
    pieces = painting.paint(layout, figures, description["seed"])

    def tile(row):
        top = row * WIDTH
        image = draw(f"0 {top} {WIDTH} {WIDTH}", painting.markup_between(pieces, top, top + WIDTH), TILE_SCALE)
        return picture_file(f"{TILE_FOLDER}/{description['ident']}_{row}", image, TILE_SCALE, "jpg")

    return dict(workshop.each(tile, range(_tile_count(layout))))


def _tile_count(layout):
    return math.ceil(layout.height / WIDTH)


def _measure(draw, name):
    """The box round a figure's origin that its solid parts cover."""
    scale = 0.5
    box = f"{-FIGURE_REACH} {-FIGURE_REACH} {2 * FIGURE_REACH} {2 * FIGURE_REACH}"
    opacity = draw(box, f'<use href="#{name}"/>', scale).getchannel("A")
    solid = opacity.point(lambda value: value > 128).getbbox() or opacity.getbbox()
    return tuple(side / scale - FIGURE_REACH for side in solid)


def _draw(library, home, box, markup, scale):
    group = ElementTree.fromstring(
        f'<g color="#1f5a2a33" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">{markup}</g>')
    return library.drawing(home, "map", box, [group], {}).rasterise(scale)
