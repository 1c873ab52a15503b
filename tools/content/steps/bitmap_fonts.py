"""NAME.font.json files become bitmap fonts, painted from an outline font."""

import math
import posixpath
from functools import partial
from itertools import product
from xml.etree import ElementTree

import numpy
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter, ImageFont

from graphics import svg
from graphics.atlas import add_element, xml_bytes
from graphics.encoding import png_bytes
from graphics.installed_fonts import font_path
from graphics.packing import pack
from graphics.sources import art_sources
from pipeline.job import Job, check_keys, read_json

ASCII = "".join(map(chr, range(32, 127)))
STYLE_KEYS = ("font", "size", "scale", "characters", "fill", "outline", "shadow", "spacing")


def jobs(content):
    for path, stem in art_sources(content, ".font.json"):
        yield Job(path, [path], partial(_build, path, stem))


class Painter:
    """Paints single glyphs in one style. All of its measures are pixels."""

    def __init__(self, style):
        check_keys(style, STYLE_KEYS, "the font")
        self.scale = style.get("scale", svg.DEFAULT_SCALE)
        self.font = ImageFont.truetype(str(font_path(style["font"])), self._pixels(style["size"]))
        fill = style.get("fill", "#ffffff")
        self._fill = [_rgba(color) for color in ([fill] if isinstance(fill, str) else fill)]
        self._outline = {"width": 0, "color": "#000000"} | style.get("outline", {})
        self._shadow = {"x": 0, "y": 0, "blur": 0, "color": "#00000000"} | style.get("shadow", {})
        self._stroke = self._pixels(self._outline["width"])
        self._spacing = self._pixels(style.get("spacing", 0))
        reach = max(abs(self._shadow["x"]), abs(self._shadow["y"])) + 3 * self._shadow["blur"]
        self._margin = self._stroke + math.ceil(reach * self.scale) + 1

    def paint(self, character):
        """The glyph's picture and its offset from the pen at the top of the line."""
        left, top, right, bottom = self.font.getbbox(character)
        size = (right - left + 2 * self._margin, bottom - top + 2 * self._margin)
        x, y = self._margin - left, self._margin - top
        shadow_pen = (x + self._pixels(self._shadow["x"]), y + self._pixels(self._shadow["y"]))
        shadow = self._shape(character, size, shadow_pen, self._stroke)
        shadow = shadow.filter(ImageFilter.GaussianBlur(self._shadow["blur"] * self.scale))

        image = _coated(shadow, _rgba(self._shadow["color"]))
        if self._stroke:
            outline = self._shape(character, size, (x, y), self._stroke)
            image.alpha_composite(_coated(outline, _rgba(self._outline["color"])))
        image.alpha_composite(_coated(self._shape(character, size, (x, y), 0), self._gradient(size[1], y)))
        return image, (-x, -y)

    def advance(self, character):
        # Neighbours share the width of one outline, so that neither covers the other's face.
        return round(self.font.getlength(character)) + self._stroke + self._spacing

    def kerning(self, first, second):
        length = partial(self.font.getlength, features=["-liga"])
        return round(length(first + second) - length(first) - length(second))

    def _shape(self, character, size, pen, stroke):
        shape = Image.new("L", size)
        # A wide stroke alone turns inside out in small counters and leaves pinholes there.
        for width in {stroke, stroke * 2 // 3, stroke // 3}:
            layer = Image.new("L", size)
            ImageDraw.Draw(layer).text(pen, character, fill=255, font=self.font, stroke_width=width)
            shape = ImageChops.lighter(shape, layer)
        return shape

    def _gradient(self, height, line_top):
        """The fill of each row. It spans the height of a capital, alike for every glyph."""
        _, top, _, bottom = self.font.getbbox("H")
        stops = numpy.linspace(line_top + top, line_top + bottom, len(self._fill))
        channels = [numpy.interp(range(height), stops, channel) for channel in zip(*self._fill)]
        return numpy.stack(channels, axis=-1)[:, None, :]

    def _pixels(self, units):
        return round(units * self.scale)


def _rgba(color):
    return ImageColor.getcolor(color, "RGBA")


def _coated(shape, paint):
    pixels = numpy.broadcast_to(paint, (shape.height, shape.width, 4)).astype(float)
    pixels[..., 3] *= numpy.asarray(shape) / 255
    return Image.fromarray(pixels.round().astype(numpy.uint8))


def _build(path, stem):
    style = read_json(path)
    painter = Painter(style)
    glyphs = {character: painter.paint(character) for character in sorted({" ", *style.get("characters", ASCII)})}
    pages = pack({character: image for character, (image, _) in glyphs.items()})
    if len(pages) > 1:
        raise ValueError("its glyphs do not fit one page")
    index = _index(posixpath.basename(stem), painter, glyphs, pages[0].places)
    return {stem + ".png": png_bytes(pages[0].image, painter.scale), stem + ".xml": xml_bytes(index)}


def _index(name, painter, glyphs, places):
    ascent, descent = painter.font.getmetrics()
    root = ElementTree.Element("font", scale=f"{painter.scale:g}")
    add_element(root, "info", {"face": name, "size": painter.font.size})
    add_element(root, "common", {"lineHeight": ascent + descent, "base": ascent})
    add_element(add_element(root, "pages", {}), "page", {"id": 0, "file": name + ".png"})
    chars = add_element(root, "chars", {})
    for character, (image, offset) in glyphs.items():
        x, y = places[character]
        add_element(chars, "char", {
            "id": ord(character), "x": x, "y": y, "width": image.width, "height": image.height,
            "xoffset": offset[0], "yoffset": offset[1], "xadvance": painter.advance(character)})
    kernings = add_element(root, "kernings", {})
    for first, second in product(glyphs, repeat=2):
        if amount := painter.kerning(first, second):
            add_element(kernings, "kerning", {"first": ord(first), "second": ord(second), "amount": amount})
    return root
