"""Chat bubbles, the report's sides and the small marks of mail, cards and friends."""
from functools import partial

from kit.chrome import BLUE, CYAN, DIM_EDGE, EDGE, GREEN, RED, YELLOW, disc, frame, panel
from kit.glyphs import glyph
from kit.svg import cut_box, linear, path, rect, shadow

public = partial(frame, "social")
ROW_WIDTH = 616
# The reflection under a stock button, over which its icon is centred.
NORMAL = (60, 86)
REFLECTION = 28


def bubble(w, h, top, bottom, edge, tail_left):
    """A speech bubble that nine-slices: its tail stays in the top corner."""
    tail = "M2 14L14 6V22Z" if tail_left else f"M{w - 2} 14L{w - 14} 6V22Z"
    return path(cut_box(10, 1, w - 20, h - 2, 8), linear(top, bottom), edge, 1.5) + path(tail, edge)


def bubbles():
    yield public("chatItemBack", 96, 56, bubble(96, 56, "#1b3c52", "#10283a", EDGE, True))
    yield public("chatItemBackOwn", 96, 56, bubble(96, 56, "#1d5a3e", "#0f3325", "#3fc98b", False))


def sides():
    yield public("attackName", 200, 84, panel(200, 84, 12, "#1d4563", "#0d1b28", BLUE.light, BLUE.base))
    yield public("beAttackName", 200, 84, panel(200, 84, 12, "#5a1f1f", "#1d0c0c", RED.light, RED.base))
    yield public("attackArrow", 96, 48, path("M4 16H58V4L92 24L58 44V32H4Z", linear(YELLOW.light, YELLOW.dark),
                                            "#4a2a02", 1.5, filter=shadow()))


def rows():
    yield public("friendBottom", ROW_WIDTH, 96, panel(ROW_WIDTH, 96, 12, "#152f45", "#0c1c2a", DIM_EDGE, CYAN))
    yield public("privateBottom", 150, 56, path(cut_box(1, 1, 148, 54, 10, (1, 0, 1, 0)), linear("#23628a", "#123650"),
                                                 EDGE, 1.5))


def marks():
    h = NORMAL[1] - REFLECTION
    yield public("reBackAttack", *NORMAL, glyph("swords", 30, h / 2, 36, filter=shadow()))
    yield public("worldChannel", 56, 56, disc(28, 27, 24, BLUE, "globe"))
    yield public("groupChannel", 56, 56, disc(28, 27, 24, GREEN, "people"))
    yield public("allianceInvite", 52, 52, disc(26, 25, 22, GREEN, "plus"))


def jobs():
    for family in (bubbles, sides, rows, marks):
        yield from family()
