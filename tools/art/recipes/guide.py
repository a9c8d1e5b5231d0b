"""The beginners' guide's pointers: the arrow, the turning circle and the skip button of its tips."""
from kit.chrome import CYAN, GOLD, RED, YELLOW, disc, frame, metal
from kit.jobs import Svg
from kit.svg import circle, document, line, linear, path, radial, shadow


def arrow():
    """Points down, its tip at the middle of the bottom edge."""
    shaft = path("M22 4H42V40H56L32 76L8 40H22Z", linear(YELLOW.light, (.5, YELLOW.base), YELLOW.dark),
                 GOLD.dark, 2.5, stroke_linejoin="round", filter=shadow(1.5, 2))
    shine = path("M25 8H31V42H18Z", "#ffffff", opacity=.35)
    return document(64, 80, shaft, shine)


def ring():
    """A dashed ring that reads as turning when it rotates."""
    return document(180, 180,
                    circle(90, 90, 80, radial("#33f1fd00", (.8, "#33f1fd00"), "#33f1fd40")),
                    circle(90, 90, 80, "none", CYAN, 5, stroke_dasharray="34 18", filter=shadow(1, 0)),
                    circle(90, 90, 68, "none", YELLOW.base, 2.5, stroke_dasharray="10 14", opacity=.9))


def jobs():
    yield Svg("images/guide/guideArrow.svg", arrow())
    yield Svg("images/guide/guideCircle.svg", ring())
    yield frame("public", "guideCloseButton", 44, 44, disc(22, 22, 17, RED),
                line("M16 16L28 28M28 16L16 28", "#fff", 3.5))
