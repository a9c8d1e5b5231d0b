"""The world map: its ground, cities, resource points, marches, the small map and the pop-ups' frames."""
import functools
import math

import numpy as np
from PIL import Image, ImageFilter

from kit.airframes import model, view
from kit.chrome import BLUE, CYAN, EDGE, GOLD, GRAY, GREEN, INK, RED, YELLOW, button, disc, frame, metal, panel
from kit.fields import mix, picture, ramp, step
from kit.glyphs import glyph
from kit.icons import emblem
from kit.jobs import Computed, Pov, rasterise, trace
from kit.stage import polish
from kit.svg import (around, circle, clip, document, glow, group, line, linear, path, placed, polygon, radial, rect,
                     shadow)
from kit.tiling import slope, waves

SHEET = "worldMap/worldMap"
CELL = 130
TILE = 1118
SITES = '#version 3.7;\n#include "world/sites.inc"\n'
FIELDS = {"Gold": "GoldField", "Steel": "IronField", "Oil": "OilField", "Silicon": "SiliconField", "Tati": "TitaniumField"}
PROPS = ("Tree(<0,0,0>, 1)",) * 4 + ("Pine(<0,0,0>, 1)",) * 3 + ("Rock(<0,0,0>, 13, 12)",)
PROP_SIDE = 30
BOOKMARK_FILTERS = {"All": ("globe", BLUE), "Resource": ("crate", YELLOW), "Against": ("swords", RED), "Friend": ("people", GREEN)}


def shadowed(image, offset, softness, opacity=.45):
    shade = Image.new("RGBA", image.size, (10, 30, 22))
    shade.putalpha(image.getchannel("A").filter(ImageFilter.GaussianBlur(softness)).point(lambda alpha: alpha * opacity))
    ground = Image.new("RGBA", image.size)
    ground.paste(shade, offset)
    return Image.alpha_composite(ground, image)


def settled(image):
    return shadowed(polish(image), (8, 7), 6, .6)


def site(name, body, scale):
    scene = f"{SITES}Picture({CELL}, {CELL}, {CELL / 2}, 52)\nunion {{ {body} scale {scale} }}"
    return Pov(f"sheets/{SHEET}/{name}.png", scene, (CELL, CELL), oversample=3, finish=settled, palette=False)


def props():
    """Small trees and a rock, each with its shadow."""
    width = PROP_SIDE * len(PROPS)
    row = "".join(f"union {{ {prop} scale .42 translate {place * PROP_SIDE}*Across }}\n" for place, prop in enumerate(PROPS))
    strip = trace(f"{SITES}Picture({width}, {PROP_SIDE}, 12, 7)\n{row}", (width * 3, PROP_SIDE * 3))
    strip = shadowed(strip.resize((width, PROP_SIDE), Image.LANCZOS), (4, 2), 1.5)
    return [strip.crop((left, 0, left + PROP_SIDE, PROP_SIDE)) for left in range(0, width, PROP_SIDE)]


def ground():
    """Open country, quiet enough for a city to stand anywhere on it."""
    field = functools.partial(waves, (TILE, TILE), stretch=1.7)
    fine, rough = field(5, 1), field(26, 2)
    dry = field(330, 3) + .35 * field(90, 4) + .13 * rough
    wooded = field(190, 5) + .3 * field(50, 6) - .5 * dry
    land = ramp(dry + .1 * fine, ((-2.2, (62, 122, 62)), (-.6, (90, 146, 66)), (.7, (122, 162, 76)), (1.5, (156, 170, 92)),
                                  (2.1, (192, 178, 120))))
    land = mix(land, (48, 98, 54), .65 * step(.7, 1.7, wooded))
    trail = step(.045, .015, np.abs(field(520, 7) + .05 * field(70, 8))) * step(1, .3, wooded) * step(-.9, .2, field(400, 9))
    land = mix(land, (190, 172, 120), .6 * trail)
    hills = 26 * field(260, 10) - 9 * np.sqrt(field(130, 11) ** 2 + .03) + .45 * rough + .06 * fine
    image = picture(land * (1 + .1 * np.tanh(slope(hills) * .75))[..., None]).convert("RGBA")

    random, sprites = np.random.default_rng(12), props()
    for y, x in sorted(map(tuple, random.integers(0, TILE, (15000, 2)))):
        stony = dry[y, x] > 1.2
        if random.random() < .008 + .012 * stony + .8 * step(1.1, 1.8, wooded[y, x]):
            sprite = sprites[-1 if stony else random.integers(4) if dry[y, x] > -.9 else random.integers(3, 7)]
            for left in (x - TILE, x, x + TILE):
                for top in (y - TILE, y, y + TILE):
                    image.paste(sprite, (left - 12, top - 23), sprite)
    return image


def small_map():
    """Dark, because the game draws the two markers half transparent."""
    side = 240
    relief = waves((side, side), 70, 2) + .45 * waves((side, side), 24, 3) + .16 * waves((side, side), 8, 4)
    land = ramp(relief, ((-2, (5, 22, 30)), (0, (10, 40, 42)), (1.3, (20, 58, 48)), (2.4, (44, 76, 56))))
    image = picture(land * (1 + .3 * np.tanh(slope(relief)))[..., None]).convert("RGBA")
    lines = "".join(f"M{at:.1f} 10V230M10 {at:.1f}H230" for at in np.linspace(10, 230, 7))
    image.alpha_composite(rasterise(document(
        side, side, path(lines, "none", "#c8f4ff30", 1), rect(5, 5, 230, 230, "none", "#0e2436", 10), rect(1, 1, 238, 238, "none", EDGE, 2),
        path("M1.5 26V1.5H26M214 1.5H238.5V26M238.5 214V238.5H214M26 238.5H1.5V214", "none", CYAN, 3))))
    return image


def flying(image):
    return shadowed(shadowed(image, (0, 0), 2, 2.2), (0, 0), 9, .6)


def shield(t):
    """The game shows it 8 pixels right of the city, so it is drawn as far to the left."""
    dome = "M-64 14A64 72 0 0 1 64 14A64 32 0 0 1-64 14Z"
    cells = []
    for row in range(-4, 4):
        for column in range(-4, 5):
            x, y = 17.3 * (column + row % 2 / 2), 15 * row
            pulse = max(0, math.cos(2 * math.pi * (t + y / 130))) ** 4
            cells.append(path(polygon(around(x, y, 9.4, 60 * corner) for corner in range(6)), "#9aebff", "#e4fcff", 1,
                              fill_opacity=.22, opacity=.1 + .6 * pulse))
    return placed(72, 70, path(dome, radial("#35b6f010", (.7, "#35b6f040"), "#7fe6ffc0", r=.56)), group(*cells, clip_path=clip(dome)),
                  path(dome, "none", "#b4f3ff", 1.8, filter=glow(2)), line("M-46-18Q-38-40-16-48", "#ffffffc0", 4))


def piece(name, width, height, *parts):
    return frame(SHEET, name, width, height, *parts)


def marks():
    for name, tone, fill in (("nameBack", GREEN, "#0b4a2ce8"), ("nameBack2", GRAY, "#06121cd0")):
        yield piece(name, 48, 28, rect(.75, .75, 46.5, 26.5, fill, tone.base, 1.5, rx=7))
    corners = "M8 34V8H34M96 8H122V34M122 96V122H96M34 122H8V96"
    yield piece("worldSelectedPoint", CELL, CELL, rect(8, 8, 114, 114, "#33f1fd30"), line(corners, INK, 8), line(corners, CYAN, 4, filter=glow(2)))
    yield piece("homeWorldOccupy", CELL, CELL, path("M7 80A58 29 0 0 0 123 80", "none", GREEN.light, 3, stroke_dasharray="10 5", filter=shadow()),
                group(disc(106, 26, 18, GREEN, "flag"), filter=shadow()))
    yield piece("homeWorldRoadArrow", 20, 20, path("M3 3H9L17 10L9 17H3L10 10Z", "#d8fbff", "#0b3552", 1.6, stroke_linejoin="round"))
    yield piece("worldRoadArrow", 44, 36, path("M3 3L42 18L3 33L13 18Z", metal(GOLD), INK, 2, stroke_linejoin="round"))
    yield piece("worldSurfaceMask", 96, 96, *(rect(0, 0, 96, 96, linear("#06121c70", (.3, "#06121c00"), (.7, "#06121c00"), "#06121c70", across=across))
                                              for across in (False, True)))
    sights = "M24 2V9M24 39V46M2 24H9M39 24H46M9 9H39V39H9Z"
    yield piece("worldSmallMove", 48, 48, line(sights, "#000", 7), line(sights, "#fff", 4))
    house = "M15 2L29 15H25V27H5V15H1Z"
    yield piece("homePageSwitchActive", 30, 30, path(house, "#fff200", "#000", 2, stroke_linejoin="round"))


def pop_ups():
    """These also open away from the map, so they lie in the sheet that is always loaded."""
    yield frame("public", "worldPopFrame", 160, 300, panel(160, 300, 18, "#0e2436", "#0e2436"),
                path("M3 20L20 3H157V200H3Z", linear("#1d5178", "#0e2436")))
    stripes = "".join(path(f"M{x} 20l10 32h6l-10-32Z", CYAN, opacity=.7) for x in (22, 34))
    yield frame("public", "worldPopTopTag", 400, 72, path("M2 2H398L378 68H22Z", linear("#16304a", "#071522"), CYAN, 2),
                stripes, group(stripes, transform="translate(400 0) scale(-1 1)"))
    yield frame("public", "worldPopMiddleFrame", 96, 96, panel(96, 96, 10, "#0a1b2a", "#071522", accent=None))
    for name, (symbol, tone) in BOOKMARK_FILTERS.items():
        yield frame("public", f"worldCollection{name}", 120, 64, panel(120, 62, 10, accent=None), glyph(symbol, 60, 31, 36, tone.base))
        yield frame("public", f"worldCollection{name}_down", 120, 64, button(120, 64, tone), glyph(symbol, 60, 30, 38, filter=shadow()))


def jobs():
    yield Computed("sheets/worldMap/worldMapBack/worldMapBg.jpg", ground)
    yield Computed(f"sheets/{SHEET}/worldSmallMap.png", small_map)
    for look in range(5):
        yield site(f"worldAgainst_{look}" if look else "worldAgainst", f"City({look})", .54)
    for name, macro in FIELDS.items():
        yield site(f"worldField{name}", f"{macro}()", .54)
    yield Pov(f"sheets/{SHEET}/homePageArmy.png", model("parade", 2, 1) + view(290, .98, 0, "translate -8*z"), (76, 76), oversample=4, finish=flying)
    for index in range(12):
        yield frame("singleEffs/protectCoverEff", f"protectCoverEff_000{index + 1:02}", 160, 140, shield(index / 12))
    yield from marks()
    yield from pop_ups()
