"""A folder of drawings as texture pages with their XML indexes."""

from dataclasses import replace
from pathlib import PurePosixPath
from xml.etree import ElementTree

from graphics import svg
from graphics.encoding import picture_file
from graphics.packing import pack
from pipeline import workshop
from pipeline.job import ContentError, blame, check_keys, read_json

SETTINGS_FILE = "atlas.json"
# Sliced and tiled pictures nearly fill their boxes, and are simplest to draw untrimmed.
TRIM_BELOW_COVERAGE = 0.75


class Atlas:
    def __init__(self, folder, library):
        settings = read_json(folder / SETTINGS_FILE) if (folder / SETTINGS_FILE).exists() else {}
        with blame(folder / SETTINGS_FILE):
            check_keys(settings, ("scale", "format"), "the atlas")
        self.scale = settings.get("scale", svg.DEFAULT_SCALE)
        self.format = settings.get("format", "png")
        self.drawings = {}
        for path in sorted(folder.rglob("[!_]*.svg")):
            for drawing in library.drawings(path):
                name = (path.parent.relative_to(folder) / drawing.name).as_posix()
                if name in self.drawings:
                    raise ContentError(path, f"'{name}' is also in {self.drawings[name].source.name}")
                self.drawings[name] = replace(drawing, name=name)

    def inputs(self):
        return [f"{self.scale} {self.format}".encode(), *(item.fingerprint() for item in self.drawings.values())]

    def files(self, stem, more_attributes=lambda drawing: {}):
        """The pages and indexes: STEM.png, STEM.xml, STEM-2.png and so on."""
        cuts = dict(zip(self.drawings, workshop.each(self._cut, self.drawings.values())))
        pages = pack({name: image for name, (image, _) in cuts.items()})
        if self.format != "png" and len(pages) > 1:
            raise ValueError(f"an '{self.format}' atlas must fit one page; lower its scale")

        files = {}
        for number, page in enumerate(pages, 1):
            page_stem = stem if number == 1 else f"{stem}-{number}"
            path, files[path] = picture_file(page_stem, page.image, self.scale, self.format)
            index = ElementTree.Element("TextureAtlas", imagePath=PurePosixPath(path).name, scale=f"{self.scale:g}")
            for name, (x, y) in sorted(page.places.items()):
                image, frame = cuts[name]
                entry = {"name": name, "x": x, "y": y, "width": image.width, "height": image.height}
                add_element(index, "SubTexture", entry | frame | more_attributes(self.drawings[name]))
            files[page_stem + ".xml"] = xml_bytes(index)
        return files

    def _cut(self, drawing):
        """The pixels to store and, when they are trimmed, the frame that restores the box."""
        image = drawing.rasterise(self.scale)
        if drawing.options.get("trim") == "no" or "grid" in drawing.options:
            return image, {}
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, image.width, image.height)
        # One clear pixel stays, so that a turned picture keeps a smooth edge.
        kept = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
        trimmed = image.crop(kept)
        if trimmed.width * trimmed.height >= TRIM_BELOW_COVERAGE * image.width * image.height:
            return image, {}
        return trimmed, {"frameX": -kept[0], "frameY": -kept[1], "frameWidth": image.width, "frameHeight": image.height}


def add_element(parent, tag, attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def xml_bytes(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8") + b"\n"
