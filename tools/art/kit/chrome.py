"""The palette and the shapes that all window chrome is made of."""
from collections import namedtuple

from .glyphs import glyph
from .jobs import Svg
from .svg import around, circle, cut_box, document, group, linear, path, placed, polygon, radial, rect, shadow

CYAN = "#33f1fd"
EDGE = "#2f7f9e"
DIM_EDGE = "#24586f"
INK = "#06121c"

Tone = namedtuple("Tone", "light base dark")
BLUE = Tone("#a8ecff", "#2fa9e8", "#11528f")
GREEN = Tone("#b6ffd2", "#35c473", "#11713f")
YELLOW = Tone("#ffeaa6", "#f5ae26", "#b35a06")
PURPLE = Tone("#e6ccff", "#a566f0", "#52249c")
RED = Tone("#ffc2b5", "#ec5c46", "#921a14")
GRAY = Tone("#c2ccd4", "#75838f", "#39444f")
GOLD = Tone("#fff6c4", "#ffcb38", "#b9700a")
SILVER = Tone("#ffffff", "#c3d0dc", "#65778a")
BRONZE = Tone("#ffd9b3", "#dc8a48", "#83401a")
PRESSED = Tone("#33f1fd", "#0b3552", "#176a94")


def frame(sheet, name, width, height, *parts):
    """The job for one SVG frame of a sheet."""
    return Svg(f"sheets/{sheet}/{name}.svg", document(width, height, *parts))


def metal(tone):
    return linear(tone.light, (.45, tone.base), tone.dark)


def panel(w, h, cut=12, top="#173a52", bottom="#0e2436", edge=EDGE, accent=CYAN):
    """A dark plate with two cut corners. Its ornaments stay near the corners, so it can be nine-sliced."""
    reach = cut + 8
    corners = f"M1.5 {reach}V{cut + 1}L{cut + 1} 1.5H{reach}M{w - 1.5} {h - reach}V{h - cut - 1}" \
              f"L{w - cut - 1} {h - 1.5}H{w - reach}"
    plate = path(cut_box(1, 1, w - 2, h - 2, cut), linear(top, bottom), edge, 1.5)
    return plate + (path(corners, "none", accent, 2.5) if accent else "")


def well(w, h, edge=DIM_EDGE, radius=5):
    """A sunken box, for values and the backs of bars."""
    return rect(.75, .75, w - 1.5, h - 1.5, linear("#030a11", "#0a1d2c"), edge, 1.5, rx=radius)


def bar(w, h, tone):
    return rect(0, 0, w, h, linear(tone.base, tone.dark), rx=3) + rect(1, 1, w - 2, h * .4, "#fff", rx=2, opacity=.28)


def button(w, h, tone, cut=10):
    """A glossy key that fills w by h, its shadow included."""
    x, y, w, h = 2, 1.5, w - 4, h - 6
    return group(
        path(cut_box(x, y, w, h, cut), linear(tone.base, tone.dark), filter=shadow(1.2, 2)),
        path(cut_box(x + 2, y + 2, w - 4, h * .45, cut - 1, (1, 0, 0, 0)), linear("#ffffff48", "#ffffff12")),
        path(cut_box(x + 3, y + h * .6, w - 6, h * .4 - 2, cut - 2, (0, 0, 1, 0)),
             radial(tone.base + "b0", tone.base + "00", cy=1, r=.75)),
        path(cut_box(x, y, w, h, cut), "none", linear(tone.light, tone.light + "70"), 1.5))


def icon_button(size, tone, symbol):
    return button(size, size, tone) + glyph(symbol, size / 2, size / 2 - 1.5, size * .56, filter=shadow())


def disc(x, y, radius, tone, symbol=None):
    """A round badge."""
    face = circle(x, y, radius, linear(tone.base, tone.dark), tone.light, 1.5, filter=shadow(1, 1))
    return face + (glyph(symbol, x, y, radius * 1.3, filter=shadow(.6, 1)) if symbol else "")


def faceted_star(x, y, radius, tone):
    tips = [around(x, y, radius * (.47 if i % 2 else 1), 36 * i) for i in range(10)]
    facets = [path(polygon([(x, y), tips[i], tips[(i + 1) % 10]]), tone.light if i % 2 else tone.dark, opacity=.5)
              for i in range(10)]
    return group(path(polygon(tips), tone.base, tone.dark, radius / 9, stroke_linejoin="round"), *facets)


def gem(x, y, size):
    """The diamond, centred on (x, y)."""
    facets = (("M-13-18H13L23-6L0 21L-23-6Z", "#1f9be0"), ("M-13-18H13L23-6H-23Z", "#6fe3ff"),
              ("M0-18L9-6H-9Z", "#e4fcff"), ("M-13-18L-9-6H-23Z", "#b4f3ff"), ("M13-18L23-6H9Z", "#43c4f5"),
              ("M-9-6H9L0 21Z", "#9aebff"), ("M9-6H23L0 21Z", "#1573c4"))
    rim = path(facets[0][0], "none", "#d8faff", 1.2, stroke_linejoin="round")
    return placed(x, y, *(path(d, colour) for d, colour in facets), rim, scale=size / 48)
