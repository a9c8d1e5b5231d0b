"""How an icon is put together: a model or an emblem, on a tile or bare, with a badge in one corner."""
from PIL import Image, ImageChops, ImageEnhance, ImageFilter

from .chrome import INK, disc, metal
from .glyphs import glyph
from .jobs import Pov, Svg, rasterise
from .svg import around, clip, cut_box, document, group, linear, path, polygon, radial, shadow

SIDE = 100
OVERSAMPLE = 3
TILE = cut_box(2, 2, SIDE - 4, SIDE - 4, 11)


def tile(tone):
    rays = [path(polygon([(50, 50), around(50, 50, 80, a), around(50, 50, 80, a + 15)]), tone.light)
            for a in range(8, 360, 30)]
    return group(path(TILE, INK), path(TILE, radial(tone.base + "e0", (.55, tone.dark + "e0"), tone.dark + "50", r=.72)),
                 group(*rays, opacity=.07, clip_path=clip(TILE)), rim(tone))


def rim(tone):
    return path(TILE, "none", linear(tone.light, tone.base), 2.5)


def badge(symbol, tone):
    return disc(78, 78, 17, tone, symbol)


def emblem(symbol, tone, size=66, x=50, y=48):
    """A symbol cast in metal."""
    depth = [glyph(symbol, x, y + step, size, tone.dark, INK if step == 4 else None) for step in (4, 3, 2, 1)]
    return group(glyph(symbol, x, y, size, INK, INK), *depth, glyph(symbol, x, y - .8, size, "#ffffff"),
                 glyph(symbol, x, y, size, metal(tone)), filter=shadow(1.5, 1))


def drawn(name, *parts):
    """The job for an icon that is all SVG."""
    return Svg(f"images/icon/{name}.svg", document(SIDE, SIDE, *parts))


def modelled(name, includes, model, back="", front="", side=SIDE, drafted=False):
    """The job for an icon of `model`, a POV-Ray object, between two layers of SVG drawn on a 100 pixel square."""
    return Pov(f"images/icon/{name}.png", scene(includes, model), (side, side), oversample=OVERSAMPLE, finish=compose,
               arguments=(back, front, drafted))


def scene(includes, model):
    return "".join(f'#include "icons/{name}.inc"\n' for name in ("stage", *includes)) + f"union {{ {model} }}"


def compose(model, back, front, drafted):
    side = model.width
    model = fitted(model, side, .83 if back else .94)
    page = _layer(back, side)
    if drafted:
        page.alpha_composite(_line_drawing(model))
    else:
        page.alpha_composite(halo(model, side / 40), (0, side // 60))
        page.alpha_composite(halo(model, side / 200, 4))
        page.alpha_composite(_vivid(model))
    page.alpha_composite(_layer(front, side))
    return page


def fitted(image, side, share):
    """The visible part of the image, centred on a square of which it spans `share`."""
    image = image.crop(image.getchannel("A").getbbox())
    scale = side * share / max(image.size)
    image = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
    square = Image.new("RGBA", (side, side))
    square.paste(image, ((side - image.width) // 2, (side - image.height) // 2))
    return square


def halo(image, radius, density=1):
    """A soft dark copy of the image's shape, which sets it off from any background."""
    dark = Image.new("RGBA", image.size, INK)
    dark.putalpha(image.getchannel("A").filter(ImageFilter.GaussianBlur(radius)).point(lambda v: v * density))
    return dark


def _vivid(model):
    colours = ImageEnhance.Color(model.convert("RGB")).enhance(1.1).point(lambda v: (v - 128) * 1.18 + 132)
    colours.putalpha(model.getchannel("A"))
    return colours


def _line_drawing(model):
    flat = Image.new("RGBA", model.size, "black")
    flat.alpha_composite(model)
    edges = [layer.filter(ImageFilter.GaussianBlur(1.2)).filter(ImageFilter.FIND_EDGES).point(lambda v: v * 14)
             for layer in (flat.convert("L"), model.getchannel("A"))]
    lines = Image.new("RGBA", model.size, "#eaf8ff")
    wash = flat.convert("L").point(lambda v: v * .4)
    lines.putalpha(ImageChops.screen(ImageChops.lighter(*edges), wash))
    return lines


def _layer(parts, side):
    return rasterise(document(side, side, group(parts or " ", transform=f"scale({side / SIDE})")))
