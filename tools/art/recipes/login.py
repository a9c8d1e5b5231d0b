"""The account dialog's parts, and the overseas publisher's greeting."""
from functools import partial

from kit.chrome import CYAN, DIM_EDGE, GOLD, frame, metal, well
from kit.glyphs import glyph
from kit.jobs import Svg
from kit.svg import circle, document, glow, path, radial, rect, text

dialog = partial(frame, "loading/loading")


def jobs():
    yield dialog("downListBack", 48, 48, rect(1, 1, 46, 46, "#06121c", rx=5), well(48, 48))
    yield dialog("arrow_dn", 60, 60, path("M18 23H42L30 39Z", CYAN))
    yield dialog("arrow_up", 60, 60, path("M18 37H42L30 21Z", CYAN))
    yield dialog("deleteIcon", 60, 60, glyph("bin", 30, 30, 30))
    yield dialog("itemSep", 48, 3, rect(0, 1, 48, 1, DIM_EDGE))
    yield Svg("images/sdk_res/tavrix/welcome.svg", document(
        640, 960, rect(0, 0, 640, 960, radial("#173a52", "#040b12")),
        circle(320, 420, 104, stroke=CYAN, width=4, filter=glow(8)),
        path("M252 366H388L372 396H338L320 496L302 396H268Z", metal(GOLD)),
        text("TAVRIX", 320, 610, 64, "#e8f7ff")))
