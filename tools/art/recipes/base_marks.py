"""The plates, tags and bars that the base and the outside area hang on their buildings."""
from functools import partial

from kit.chrome import BLUE, CYAN, EDGE, GOLD, GRAY, GREEN, RED, YELLOW, bar, disc, frame, metal, panel, well
from kit.glyphs import glyph
from kit.svg import around, circle, line, linear, path, placed, polygon, radial, rect, shadow

mark = partial(frame, "homeBase")


def pin(radius, rim):
    """A round tag that points down, centred in a square of 2.6 radii."""
    c = radius * 1.3
    tip = path(f"M{c - 9} {c + radius - 3}L{c} {c + radius * 1.26}L{c + 9} {c + radius - 3}Z", rim.base)
    return tip + circle(c, c, radius - 1.5, radial("#1c5274f0", "#08192af0"), metal(rim), 3, filter=shadow(1, 1))


def square_pin():
    """A tag that points down and frames an icon tile of 50 pixels at its centre."""
    return path("M34 71L43 83L52 71Z", BLUE.base) + rect(13.5, 13.5, 59, 59, "#08192af0", metal(BLUE), 3, rx=7, filter=shadow(1, 1))


def hammer():
    return placed(20, 20, rect(-2.5, -8, 5, 26, linear("#f0b070", "#a5602a", across=True), rx=2),
                  path("M-12-16H7L14-9V-6H-12Z", metal(GOLD), GOLD.dark, 1), turn=40, filter=shadow())


def jobs():
    yield mark("buildNameBack", 96, 32, rect(0, 1, 96, 30, linear("#0f3048d8", "#06121cd8"), rx=6))
    yield mark("homePageNameBack", 96, 4, rect(0, .5, 96, 2.5, linear(CYAN + "20", (.2, CYAN), (.8, CYAN), CYAN + "20", across=True)))
    yield mark("homePageLvlFrame", 44, 44, path(polygon(around(22, 21.5, 20, 60 * corner) for corner in range(6)),
                                                linear(BLUE.dark, "#082038"), metal(GOLD), 2.5, filter=shadow(.8, 1)))
    yield mark("homePageBldLevelUpFrame", 112, 16, well(112, 16, EDGE))
    yield mark("homePageBldLevelupBar", 106, 10, bar(106, 10, GREEN))
    yield mark("homeBldLock", 56, 56, circle(28, 27, 24, "#08192ad8", metal(GRAY), 2.5, filter=shadow(1, 1)),
               glyph("lock", 28, 26, 30, "#ffd966"))
    yield mark("homeBaseBldTagBack", 65, 65, pin(25, YELLOW))
    yield mark("homePageWaitBuilding", 40, 40, hammer())
    yield mark("homePlaneProduceBack", 86, 86, square_pin())
    yield mark("homePagePlaneNum", 36, 24, rect(.75, .75, 34.5, 22.5, "#08192ad8", EDGE, 1.5, rx=7))
    yield mark("guideTipBack", 96, 66, panel(96, 66, 10, "#173a52f0", "#0e2436f0"))
    yield mark("homeRightTopClose", 52, 52, disc(26, 26, 18, RED), line("M19 19L33 33M33 19L19 33", "#fff", 4))
