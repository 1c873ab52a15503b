"""Writes pictures in the package's form: PNG or JPEG with the scale in a leading comment."""

import io

from PIL import PngImagePlugin

JPEG_QUALITY = 90


def png_bytes(image, scale):
    notes = PngImagePlugin.PngInfo()
    notes.add_text("Comment", _comment(scale))
    buffer = io.BytesIO()
    image.save(buffer, "PNG", pnginfo=notes, compress_level=4)
    return buffer.getvalue()


def jpeg_bytes(image, scale):
    buffer = io.BytesIO()
    image.convert("RGB").save(buffer, "JPEG", quality=JPEG_QUALITY, subsampling=0, comment=_comment(scale))
    return buffer.getvalue()


FORMATS = {
    "png": (".png", png_bytes),
    "jpg": (".jpg", jpeg_bytes),
    "atf": (".atf", png_bytes),
    "atf-jpg": (".atf", jpeg_bytes),
}


def picture_file(stem, image, scale, format_name):
    """The path and the bytes of a picture in one of the FORMATS."""
    if format_name not in FORMATS:
        raise ValueError(f"the format '{format_name}' is none of {', '.join(FORMATS)}")
    extension, encode = FORMATS[format_name]
    return stem + extension, encode(image, scale)


def _comment(scale):
    return f"scale={scale:g};"
