"""Cuts SVG files into self-contained drawings and rasterises them."""

import copy
import io
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

from PIL import Image

from pipeline import workshop
from pipeline.job import ContentError, blame

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
DEFAULT_SCALE = 1.5
REFERENCE = re.compile(r"""(?:href="|url\((?:'|"|&quot;)?)#([^"')&]+)""")
CLASS_ATTRIBUTE = re.compile(r'\bclass="([^"]*)"')
CSS_RULE = re.compile(r"([^{}]+)\{[^{}]*\}")
FRAMING_ATTRIBUTES = ("viewBox", "width", "height", "x", "y", "id", "preserveAspectRatio")


@dataclass(frozen=True)
class Drawing:
    """One picture as an SVG document that needs no other file."""

    name: str
    source: Path
    box: tuple  # x, y, width, height in stage units
    options: dict  # its data- attributes, without the prefix
    document: bytes

    def fingerprint(self):
        return repr((self.name, self.options)).encode() + self.document

    def rasterise(self, scale):
        width, height = (max(1, round(side * scale)) for side in self.box[2:])
        command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
        png = workshop.cached([" ".join(command).encode(), self.document], lambda: self._run(command))
        return Image.open(io.BytesIO(png)).convert("RGBA")

    def _run(self, command):
        result = subprocess.run(command, input=self.document, capture_output=True)
        if result.returncode != 0:
            raise ContentError(self.source, f"'{self.name}': {result.stderr.decode().strip()}")
        return result.stdout


class SvgFile:
    """A parsed file with its elements by id and its style rules."""

    def __init__(self, path):
        self.path = path
        with blame(path):
            self.root = ElementTree.parse(path).getroot()
        self.elements = {}
        self.rules = []
        for element in self.root.iter():
            _drop_namespaces(element)
            if element.tag == "style":
                self.rules += CSS_RULE.finditer(re.sub(r"(?s)/\*.*?\*/", "", element.text or ""))
            ident = element.get("id")
            if ident and self.elements.setdefault(ident, element) is not element:
                raise ContentError(path, f"the id '{ident}' comes twice")


class Library:
    """Reads the drawings of content/art, completing each with what it borrows from shared files."""

    def __init__(self, content):
        self._art = content / "art"
        self._files = {}

    def drawings(self, path):
        """The pictures of a sheet, or the one picture that the file is."""
        file = self._file(path)
        with blame(path):
            parts = [element for element in file.root.iter() if "data-box" in element.attrib]
            if parts:
                return [self._part(file, part) for part in parts]
            box = file.root.get("viewBox") or f"0 0 {file.root.attrib['width']} {file.root.attrib['height']}"
            return [self.drawing(path, path.stem, box, list(file.root), _options(file.root))]

    def drawing(self, path, name, box, elements, options):
        """A drawing of the given elements, with ids and classes looked up as for the file at `path`."""
        file = self._file(path)
        area = numbers(box)
        if len(area) != 4 or min(area[2:]) <= 0:
            raise ContentError(path, f"the box of '{name}' must be 'x y width height'")
        attributes = "".join(
            f" {key}={quoteattr(value)}" for key, value in file.root.items()
            if key not in FRAMING_ATTRIBUTES and not key.startswith("data-"))
        swap = _swapper(options.get("swap", ""))
        body = swap("".join(map(_markup, elements)))
        borrowed = _Borrower([file, *self._shared_files(path)], swap).complete(attributes + body)
        document = (f'<svg xmlns="{SVG_NAMESPACE}" viewBox="{box}" width="{area[2]}" height="{area[3]}"'
                    f' preserveAspectRatio="none"{attributes}>{borrowed}{body}</svg>')
        return Drawing(name, path, area, options, document.encode())

    def _part(self, file, element):
        name = element.get("data-name") or element.attrib["id"]
        options = _options(file.root) | _options(element)
        return self.drawing(file.path, name, element.get("data-box"), [element], options)

    def _shared_files(self, path):
        folders = [folder for folder in path.parents if folder.is_relative_to(self._art)]
        paths = [shared for folder in folders for shared in sorted(folder.glob("_*.svg"))]
        return [self._file(shared) for shared in paths + sorted(self._art.glob("library/**/*.svg"))]

    def _file(self, path):
        if path not in self._files:
            self._files[path] = SvgFile(path)
        return self._files[path]


class _Borrower:
    """Gathers just the elements and style rules that one drawing uses, so that editing the others
    does not redraw it."""

    def __init__(self, files, swap):
        self._files = files
        self._swap = swap
        self._defined = set()
        self._classes = set()
        self._definitions = []

    def complete(self, markup):
        self._follow(markup)
        style = None
        while style != (wanted := self._style()):
            style = wanted
            self._follow(style)
        return f"<style>{escape(style)}</style><defs>{''.join(self._definitions)}</defs>"

    def _follow(self, markup):
        self._defined.update(re.findall(r'\sid="([^"]*)"', markup))
        self._classes.update(" ".join(CLASS_ATTRIBUTE.findall(markup)).split())
        for ident in REFERENCE.findall(markup):
            if ident not in self._defined:
                definition = self._swap(_markup(self._find(ident)))
                self._definitions.append(definition)
                self._follow(definition)

    def _find(self, ident):
        for file in self._files:
            if ident in file.elements:
                return file.elements[ident]
        raise ValueError(f"nothing has the id '{ident}'")

    def _style(self):
        # The nearest file comes last, so that its rules win.
        rules = [rule for file in reversed(self._files) for rule in file.rules if self._may_apply(rule[1])]
        return self._swap("".join(rule[0].strip() for rule in rules))

    def _may_apply(self, selector):
        return any(self._classes.issuperset(re.findall(r"\.([\w-]+)", choice)) for choice in selector.split(","))


def numbers(text):
    return tuple(float(word) for word in text.replace(",", " ").split())


def _options(element):
    return {key.removeprefix("data-"): value for key, value in element.items() if key.startswith("data-")}


def _markup(element):
    alone = copy.copy(element)
    alone.tail = None
    return ElementTree.tostring(alone, encoding="unicode")


def _drop_namespaces(element):
    element.tag = element.tag.removeprefix(f"{{{SVG_NAMESPACE}}}")
    link = element.attrib.pop("{http://www.w3.org/1999/xlink}href", None)
    if link:
        element.set("href", link)


def _swapper(swaps):
    """A function that applies "OLD=NEW ..." to whole words of a text."""
    table = dict(pair.split("=", 1) for pair in swaps.split())
    if not table:
        return lambda text: text
    pattern = re.compile(f"(?:{'|'.join(map(re.escape, table))})(?![\\w-])")
    return lambda text: pattern.sub(lambda match: table[match[0]], text)
