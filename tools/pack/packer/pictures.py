"""Rasterises SVG, and builds sprite sheets and bitmap fonts."""
import html
import io
import os
import re
import subprocess
from pathlib import Path

from PIL import Image

from . import atlas
from .cache import cached
from .sources import PackError, json_bytes, read_json

LINKED_FILE = re.compile(rb'href="(?!#|data:)')
# Part of every cached texture's key: a change to the layout code makes them all anew.
CODE = Path(__file__).read_bytes() + Path(atlas.__file__).read_bytes()


def png(path):
    data = Path(path).read_bytes()
    return _rasterise(data, path) if path.endswith(".svg") else data


def sheet(name, frames):
    """The files of the sheet `name`, for {frame name: source}."""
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


def _texture_files(name, extension, sources, describe):
    def make():
        texture, description = describe()
        encoded = io.BytesIO()
        texture.save(encoded, "PNG", compress_level=3)
        return json_bytes({"texture": f"{os.path.basename(name)}.png", **description}) + b"\n" + encoded.getvalue()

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
