"""Renders from the models of the base (content/art/models/base), where one unit is one design pixel.

Points in a picture are given from its lower left corner, as the game gives them.
"""
import hashlib
import inspect
import os
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageEnhance, ImageFilter

from .jobs import MODELS, Computed, povray

CACHE = Path.home() / ".cache" / "morvask" / "art"
SPRITE_MODELS = ("stage", "kit", "buildings", "plants", "robots")
GROUND_MODELS = ("stage", "kit", "buildings", "scenery")
RISE = 0.4577  # screen pixels per unit of ground depth
UPRIGHT = (1 - RISE ** 2) ** 0.5  # screen pixels per unit of height
OVERSAMPLE = 2


class Staged(Computed):
    """A computed picture that is also made anew when the base's `models`, or the modules in `plans`, change."""

    def __init__(self, output, draw, *arguments, models=SPRITE_MODELS, plans=(), palette=False):
        super().__init__(output, draw, *arguments, palette=palette)
        self.models, self.plans = models, plans

    def stamp(self):
        plans = "".join(inspect.getsource(plan) for plan in self.plans)
        return hashlib.sha256((super().stamp() + _sources(self.models) + plans).encode()).hexdigest()[:12]


def trace(body, size, models, mask=False, bounce=True, maps=None):
    """Traces a scene, or takes it from the cache: many frames are cut from one render. `maps` are images it reads."""
    maps = maps or {}
    scene = f"#version 3.7;\n#declare Mask = {int(mask)};\n#declare Bounce = {int(bounce)};\n"
    scene += "".join(f'#include "base/{name}.inc"\n' for name in models) + body + "\n"
    key = hashlib.sha256(f"{scene}{size}{_sources(models)}".encode() + b"".join(m.tobytes() for m in maps.values()))
    cached = CACHE / f"{key.hexdigest()[:24]}.png"
    if not cached.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            Path(folder, "scene.pov").write_text(scene)
            for name, image in maps.items():
                image.save(Path(folder, name), compress_level=1)
            povray(folder, size, "-A", f"+WT{max(2, os.cpu_count() // 2)}").rename(cached)
    return Image.open(cached).convert("RGBA")


def _trace_model(model, size, origin, mask, oversample):
    body = f"Picture({size[0]}, {size[1]}, {origin[0]}, {origin[1]})\n{model}"
    return trace(body, [side * oversample for side in size], SPRITE_MODELS, mask)


def sprite(model, size, origin):
    """The model, with its origin at the pixel `origin`."""
    return polish(_trace_model(model, size, origin, False, 3).resize(size, Image.LANCZOS))


def signals(model, size, origin):
    """Where the model's three groups of signal lights show: an array of rows, columns and groups, from 0 to 1."""
    image = _trace_model(model, size, origin, True, OVERSAMPLE).convert("RGB").resize(size, Image.BOX)
    return np.asarray(image, np.float32) / 255


def strip_frame(models, index, size, origin):
    """One of several small models that are traced side by side."""
    row = "\n".join(f"union {{ {model} translate {place * size[0]}*Across }}" for place, model in enumerate(models))
    strip = sprite(row, (size[0] * len(models), size[1]), origin)
    return strip.crop((index * size[0], 0, (index + 1) * size[0], size[1]))


def polish(image):
    """The last touch of every render: a little more colour, contrast and edge."""
    flat = Image.new("RGBA", image.size, (30, 40, 55, 255))
    flat.paste(image.convert("RGB"), mask=image.getchannel("A").point(lambda alpha: 255 * (alpha > 24)))
    colour = ImageEnhance.Color(flat.convert("RGB")).enhance(1.08).filter(ImageFilter.UnsharpMask(1.3, 45, 1))
    colour = colour.point(lambda v: round(v - 9 * np.sin(v / 255 * 2 * np.pi)))
    colour.putalpha(image.getchannel("A"))
    return colour


def centred(image, point):
    """The image on a clear canvas whose centre is its `point`: the game places effects by their centres."""
    width, height = (round(2 * max(at, side - at)) for at, side in zip(point, image.size))
    canvas = Image.new("RGBA", (width, height))
    canvas.paste(image, (round(width / 2 - point[0]), round(height / 2 - (image.height - point[1]))))
    return canvas


def _sources(models):
    return "".join((MODELS / "base" / f"{name}.inc").read_text() for name in models)
