"""The construction page's bar, the build-queue lamps and the frame around a chosen city look."""
from functools import partial

from kit.chrome import DIM_EDGE, GOLD, GRAY, GREEN, bar, disc, frame, well
from kit.glyphs import glyph
from kit.svg import circle, cut_box, glow, path, radial, rect

part = partial(frame, "buildings/buildings")

LAMP = 52
STRIP = (574, 64)
# The three lamps that only VIP levels unlock lie in a golden bay of their own.
VIP_BAY = (378, 4, 192, 56)


def lamp(name, *face):
    middle = LAMP / 2
    return part(name, LAMP, LAMP, circle(middle, middle, 21, "#06121c", DIM_EDGE, 2), *face)


def jobs():
    middle = LAMP / 2
    yield part("buldingBuildProjressBack", 616, 44, well(616, 44))
    yield part("buldingBuildProjressFore", 608, 36, bar(608, 36, GREEN))
    yield part("lightBack", *STRIP, well(*STRIP), rect(*VIP_BAY, GOLD.base + "22", GOLD.base + "99", 1.5, rx=4))
    yield lamp("lightLock", glyph("lock", middle, middle, 24, GRAY.base))
    yield lamp("lightBusy", circle(middle, middle, 16, radial(GREEN.light, GREEN.dark), GREEN.light, 1))
    yield lamp("lightFree", circle(middle, middle, 17, radial(GOLD.light, GOLD.base), filter=glow(3)),
               glyph("hammer", middle, middle, 22, "#4a2a00"))
    yield part("roleHeadChoose", 120, 120, path(cut_box(8, 8, 104, 104, 12), "none", GOLD.base, 4, filter=glow(3)),
               disc(100, 100, 15, GREEN, "tick"))
