"""The accessory screens: slot backs, the class carousel's frame and dots, the warehouse cells and switches."""
from functools import partial

from kit.chrome import BLUE, CYAN, DIM_EDGE, EDGE, INK, PURPLE, RED, frame, panel
from kit.glyphs import glyph
from kit.svg import circle, cut_box, glow, group, linear, path, radial, rect

sheet = partial(frame, "accessory")


def slots():
    # An empty slot: a sunken plate with a faint socket; an accessory's icon takes its place once one is in.
    yield sheet("accessoryLockBottom", 100, 100,
                 path(cut_box(2, 2, 96, 96, 12), linear("#123650", "#08182a"), EDGE, 2),
                 path(cut_box(12, 12, 76, 76, 8), "none", DIM_EDGE, 1.5, stroke_dasharray="6 5"),
                 glyph("plus", 50, 50, 30, "#2f7f9e80"))
    yield sheet("accessoryBack", 100, 100,
                 path(cut_box(2, 2, 96, 96, 12), linear("#0f2c42", "#071522"), DIM_EDGE, 1.5),
                 path(cut_box(14, 14, 72, 72, 8), "none", "#1b4a63", 1.2, stroke_dasharray="5 5"))
    yield sheet("accessoryPropBottom", 116, 116,
                 path(cut_box(2, 2, 112, 112, 14), radial("#1f5878", "#0a1c2b"), "#70cbf7", 2))


def carousel():
    # The ring behind the aircraft: a hangar lens with the slot ring marked.
    yield sheet("accesoryBack", 360, 300,
                 circle(180, 150, 140, "none", "#33f1fd40", 2),
                 circle(180, 150, 122, "none", "#2f7f9e60", 1.5, stroke_dasharray="4 8"),
                 path("M40 150H80M280 150H320M180 10V40M180 260V290", "none", CYAN, 2, filter=glow(1.5)))
    yield sheet("switchBottom", 160, 34,
                 path(cut_box(1, 1, 158, 32, 10), linear("#173a52e0", "#0a1b2ae0"), EDGE, 1.5))
    yield sheet("switchNotHight", 18, 18, circle(9, 9, 6, INK, DIM_EDGE, 2))
    yield sheet("switchLight", 18, 18, circle(9, 9, 7, radial("#e8ffff", CYAN, cy=.35), "#fff", 1.5,
                                                filter=glow(1.5)))
    yield sheet("dark", 200, 40, rect(0, 0, 200, 40, linear("#06121c00", (.3, "#06121cb0"), (.7, "#06121cb0"),
                                                            "#06121c00", across=True)))


def plates():
    yield sheet("taskMainFrame", 120, 120, panel(120, 120, 14, "#173a52e8", "#0b1d2ce8"))
    yield sheet("exchangeBottom", 120, 60, path(cut_box(1, 1, 118, 58, 10, (1, 1, 0, 0)),
                                                 linear("#23628a", "#123650"), EDGE, 1.5),
                 rect(1, 55, 118, 2.5, CYAN, opacity=.8))
    for name, tone, accent in (("actived", BLUE, CYAN), ("notActived", PURPLE, EDGE)):
        top, bottom = (tone.base, tone.dark) if name == "actived" else ("#173a52", "#0e2436")
        yield sheet(name, 110, 110, group(path(cut_box(2, 2, 106, 106, 14), linear(top, bottom), accent, 2.5)))


def draw():
    # The ten-draw's saving: a red ribbon corner with a star, which needs no language.
    yield sheet("discountBadge", 72, 72, path("M4 2H70V70Z", linear(RED.base, RED.dark), RED.light, 1.5),
                 glyph("star", 50, 22, 26, "#fff6c4", RED.dark))


def jobs():
    for family in (slots, carousel, plates, draw):
        yield from family()
