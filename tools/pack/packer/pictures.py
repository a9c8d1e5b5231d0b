"""Rasterises SVG, and builds sprite sheets and bitmap fonts."""
import html
import io
import os
import re
import struct
import subprocess
import zlib
from pathlib import Path

from PIL import Image, ImageChops

from . import atlas
from .cache import cached
from .sources import PackError, is_whole_photo, json_bytes, read_json

LINKED_FILE = re.compile(rb'href="(?!#|data:)')
# Part of every cached texture's key: a change to the layout code makes them all anew.
CODE = Path(__file__).read_bytes() + Path(atlas.__file__).read_bytes()


def png(path):
    data = Path(path).read_bytes()
    return _rasterise(data, path) if path.endswith(".svg") else data


def sheet(name, frames):
    """The files of the sheet `name`, for {frame name: source}."""
    if is_whole_photo(frames):
        return _photo_sheet(name, *next(iter(frames.items())))

    def describe():
        images = {frame: _decode(png(path), path) for frame, path in frames.items()}
        texture, entries = _assemble(images, os.path.dirname(next(iter(frames.values()))))
        for frame, entry in entries.items():
            entry["size"] = list(images[frame].size)
        return texture, {"frames": entries}

    return _texture_files(name, ".plist", frames.values(), describe)


def font(name, settings_path, glyph_path):
    """The files of the font `name`: glyph.svg drawn once for each character of font.json."""
    def describe():
        settings = read_json(settings_path)
        template = Path(glyph_path).read_text(encoding="utf-8")
        images = {}
        for character in settings["characters"]:
            svg = template.replace("{character}", html.escape(character)).encode()
            images[character] = _decode(_rasterise(svg, glyph_path), glyph_path)
        texture, glyphs = _assemble(images, glyph_path)
        _space(glyphs, settings.get("spacing", 0))
        return texture, {"lineHeight": next(iter(images.values())).height, "glyphs": glyphs}

    return _texture_files(name, ".fnt", (settings_path, glyph_path), describe)


def _space(glyphs, spacing):
    """Centres each glyph in its advance. Digits share one advance, so a counting number does not jitter."""
    digit = max((glyph["rect"][2] for character, glyph in glyphs.items() if character.isdigit()), default=0)
    for character, glyph in glyphs.items():
        width = glyph["rect"][2]
        room = digit if character.isdigit() else digit * 2 // 3 if character == " " else width
        glyph["advance"] = room + spacing
        glyph["offset"][0] = (glyph["advance"] - width) // 2


def _photo_sheet(name, frame, path):
    """A JPEG decodes several times faster than the same pixels as a PNG, and a texture that is one picture needs
    no repeated edges: clamping to its border does the same."""
    data = Path(path).read_bytes()
    try:
        with Image.open(io.BytesIO(data)) as picture:
            size = list(picture.size)
    except OSError as error:
        raise PackError(f"{path}: not a picture") from error
    entry = {"rect": [0, 0, *size], "offset": [0, 0], "size": size}
    description = {"texture": f"{os.path.basename(name)}.jpg", "frames": {frame: entry}}
    return {name + ".plist": json_bytes(description), f"{name}.jpg": data}


def encode_png(image):
    """The picture as a PNG whose rows are filtered by none, the left or the upper neighbour only: the costliest
    filters to undo (those that predict from two or three neighbours) take most of a decoder's time on shaded
    pictures, and leaving them out makes the files no larger."""
    image = image.convert("RGBA")
    width, height = image.size
    blank = Image.new("RGBA", image.size)
    left, above = blank.copy(), blank.copy()
    left.paste(image.crop((0, 0, width - 1, height)), (1, 0))
    above.paste(image.crop((0, 0, width, height - 1)), (0, 1))
    planes = [image.tobytes(), ImageChops.subtract_modulo(image, left).tobytes(),
              ImageChops.subtract_modulo(image, above).tobytes()]
    stride = width * 4
    rows = []
    for start in range(0, stride * height, stride):
        # The row with the most zero bytes compresses best; on a tie the cheaper filter to undo.
        kind = max(range(len(planes)), key=lambda k: (planes[k].count(0, start, start + stride), -k))
        rows.append(bytes((kind,)) + planes[kind][start:start + stride])
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) +
            _chunk(b"IEND", b""))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _texture_files(name, extension, sources, describe):
    def make():
        texture, description = describe()
        return json_bytes({"texture": f"{os.path.basename(name)}.png", **description}) + b"\n" + encode_png(texture)

    inputs = [CODE, name.encode()]
    for path in sources:
        inputs += [os.path.basename(path).encode(), Path(path).read_bytes()]
    description, _, texture = cached(inputs, make).partition(b"\n")
    return {name + extension: description, f"{name}.png": texture}


def _assemble(images, origin):
    trimmed = {name: atlas.trim(image) for name, image in images.items()}
    try:
        texture, rects = atlas.assemble({name: image for name, (image, _) in trimmed.items()})
    except atlas.TooLarge:
        raise PackError(f"{origin}: does not fit {atlas.MAX_SIDE} pixels square; split the sheet") from None
    return texture, {name: {"rect": rects[name], "offset": offset} for name, (_, offset) in trimmed.items()}


def _decode(data, path):
    try:
        return Image.open(io.BytesIO(data)).convert("RGBA")
    except OSError as error:
        raise PackError(f"{path}: not a picture") from error


def _rasterise(svg, path):
    def make():
        result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
        if result.returncode:
            raise PackError(f"{path}: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    if LINKED_FILE.search(svg):
        raise PackError(f"{path}: an SVG source must not link to other files")
    return cached([svg], make)
