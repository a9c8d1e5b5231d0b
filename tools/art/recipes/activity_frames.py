"""The frames of the activity windows: the lucky lottery's board, chests and speech box."""
from functools import partial

from kit import icons
from kit.chrome import CYAN, EDGE, GOLD, INK, PURPLE, frame, metal, panel
from kit.jobs import Pov
from kit.svg import circle, cut_box, glow, linear, path, radial, rect

public = partial(frame, "activity")
CHEST = (110, 110)


def lottery():
    yield public("wheelBack", 636, 616, panel(636, 616, 22, "#1b3550", "#0a1624", EDGE, CYAN),
                 rect(24, 24, 588, 568, radial("#2a5a8040", "#0a162400"), rx=14))
    yield public("luckeyBottom", 138, 159, path(cut_box(1, 1, 136, 157, 14, (1, 1, 1, 1)),
                                                 linear("#2b2150", "#120e29"), PURPLE.base, 2),
                 rect(10, 118, 118, 30, radial("#ffd86a55", "#ffd86a00"), rx=12),
                 path("M14 3H124", "none", GOLD.base, 2))
    yield public("goldenBottom", 150, 36, path(cut_box(1, 1, 148, 34, 8, (1, 1, 1, 1)), INK, GOLD.base, 1.5),
                 rect(10, 3, 130, 3, metal(GOLD), opacity=.5))
    # A speech box whose tail points at the adviser on its left.
    yield public("chatBack2", 380, 150, path("M24 1H373L379 7V143L373 149H24L18 143V60L1 44L18 40V7Z",
                                              linear("#173a52f0", "#0a1b2af0"), CYAN, 1.5))
    yield Pov("sheets/activity/chest.png", icons.scene(["goods"], "Chest(<.7,.12,.15>, Gilt, 0)"), CHEST,
              oversample=icons.OVERSAMPLE, finish=icons.compose, arguments=("", "", False))




def draws():
    yield public("normalProp", 118, 118, path(cut_box(1, 1, 116, 116, 10, (1, 1, 1, 1)), linear("#1d4563", "#0d1b28"),
                                              EDGE, 1.5))
    yield public("activeProp", 126, 126, path(cut_box(3, 3, 120, 120, 11, (1, 1, 1, 1)), "none", GOLD.light, 5,
                                              filter=glow(3)),
                 path(cut_box(3, 3, 120, 120, 11, (1, 1, 1, 1)), "none", "#fff", 1.5))
    yield public("centerProp", 236, 236, panel(236, 236, 20, "#2b2150", "#120e29", PURPLE.light, GOLD.base),
                 circle(118, 118, 84, radial("#ffd86a40", "#ffd86a00")))
    yield public("digitalBack", 112, 206, rect(3, 3, 106, 200, linear("#020609", (.5, "#10283a"), "#020609"),
                                               EDGE, 1.5, rx=8),
                 rect(6, 100, 100, 2, CYAN, opacity=.25))
    yield public("diamondBack", 96, 96, panel(96, 96, 12, "#2b2150", "#0a1624", PURPLE.base, GOLD.base),
                 circle(48, 48, 40, radial("#b38cff30", "#b38cff00")))


def jobs():
    yield from lottery()
    yield from draws()
