"""The fourteen military ranks: chevrons, then bars, stars on wings, and stars in a wreath."""
from kit.chrome import BLUE, BRONZE, GOLD, GREEN, INK, PURPLE, RED, SILVER, faceted_star, metal
from kit.glyphs import glyph
from kit.icons import drawn
from kit.svg import around, element, group, linear, path, placed, rect, shadow

SHIELD = "M50 8L78 16V56Q78 80 50 94Q22 80 22 56V16Z"


def shield(cloth, trim):
    return group(path(SHIELD, linear(cloth.dark, INK), metal(trim), 4.5, stroke_linejoin="round"),
                 path("M50 13L73 19.5V38Q50 30 27 46V19.5Z", "#fff", opacity=.1), filter=shadow())


def mirrored(*parts):
    return group(*parts) + group(*parts, transform="matrix(-1 0 0 1 100 0)")


def wings(tone):
    return mirrored(*(path(f"M26 {30 + 11 * i}L{2 + 4 * i} {16 + 16 * i}Q{3 + 4 * i} {32 + 14 * i} 26 {43 + 11 * i}Z",
                           metal(tone), tone.dark, 1) for i in range(3)))


def wreath():
    leaves = [placed(*around(50, 50, 40 + 3 * side, -angle), element("ellipse", rx=8, ry=3.4, fill=metal(GOLD),
                                                                   stroke=GOLD.dark, stroke_width=.7),
                     turn=-angle - 28 * side) for angle in range(50, 175, 15) for side in (-1, 1)]
    return mirrored(*leaves)


def chevrons(count):
    top = 42 - 6.5 * count
    return "".join(path(f"M31 {top + 13 * i}l19 10l19-10v8l-19 10l-19-10Z", metal(BRONZE)) for i in range(count))


def bars(count):
    return "".join(rect(34, 50 - 8 * count + 16 * i, 32, 10, metal(SILVER), rx=2) for i in range(count))


def stars(count, tone):
    places = {1: [(50, 48, 21)], 2: [(50, 34, 15), (50, 64, 15)], 3: [(50, 31, 13), (38, 56, 13), (62, 56, 13)]}
    return "".join(faceted_star(x, y, radius, tone) for x, y, radius in places[count])


def jobs():
    ranks = [shield(GREEN, BRONZE) + chevrons(count) for count in (1, 2, 3, 4)]
    ranks += [shield(BLUE, SILVER) + bars(count) for count in (1, 2, 3)]
    ranks += [wings(SILVER) + shield(PURPLE, SILVER) + stars(count, SILVER) for count in (1, 2, 3)]
    ranks += [wings(GOLD) + shield(RED, GOLD) + stars(count, GOLD) for count in (1, 2, 3)]
    ranks.append(wreath() + shield(RED, GOLD) + faceted_star(50, 53, 24, GOLD) + glyph("crown", 50, 15, 30, metal(GOLD), INK))
    for number, picture in enumerate(ranks, 1):
        yield drawn(f"honor/militaryRank/{number}", picture)
