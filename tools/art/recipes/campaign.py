"""The frames of the chapter list and the chapter window."""
from kit.chrome import CYAN, DIM_EDGE, EDGE, GOLD, GREEN, INK, disc, faceted_star, frame, panel
from kit.svg import around, circle, cut_box, glow, group, line, linear, path, placed, shadow, star

RISE_SCALES = (2.3, 1.9, 1.4, .85, 1.15, 1.08, 1.03, 1)


def piece(name, width, height, *parts):
    return frame("battle/campaign", name, width, height, *parts)


def rising_star(index):
    """The last frame stays on the tile, so it equals the ordinary star."""
    burst = (index - 2) / 5
    sparks = ""
    if 0 < burst < 1:
        sparks = group(circle(0, 0, 14 + 24 * burst, "none", GOLD.light, 3), filter=glow(2), opacity=1.1 - burst)
        sparks += "".join(path(star(*around(0, 0, 20 + 20 * burst, 36 + 72 * i), 7 - 5 * burst, 1.2, 4), "#fff") for i in range(5))
    return placed(45, 45, sparks, placed(0, 0, faceted_star(0, 1, 16, GOLD), scale=RISE_SCALES[index],
                                         turn=-24 * max(0, 3 - index), opacity=min(1, .4 + .25 * index)))


def slashes(x, count):
    return "".join(path(f"M{x + 12 * i} 36l10-24h6l-10 24Z", CYAN, opacity=.8 - .6 * i / count) for i in range(count))


def jobs():
    edge = "M0 100H150L162 110H478L490 100H640"
    yield piece("allCampaignTopBorder", 640, 114, path(f"{edge}V0H0Z", linear("#35516a", (.3, "#16304a"), "#0a1a2a")),
                line(edge, CYAN, 2, filter=glow(1.5)))
    yield piece("campaignStarBack", 160, 44, path(cut_box(1, 1, 158, 42, 12), "#06121cd8", EDGE, 1.5))
    yield piece("decoration_2", 56, 48, slashes(4, 3))
    yield piece("decoration_1", 278, 48, path("M26 4H276V44H8Z", linear("#06121cd0", "#06121c50", across=True)),
                line("M26 4L8 44", CYAN, 2), slashes(30, 3))
    yield piece("cvsBack1", 620, 124, panel(620, 124))
    yield piece("powerIcon", 40, 40, disc(20, 19.5, 17, GREEN, "bolt"))
    yield piece("battleItemBottom_disabled", 208, 94, panel(208, 94, 10, "#1b252e", "#0e151b", DIM_EDGE, None))
    marks = "".join(f"M{48 + 26 * dx} {48 + 26 * dy}l{17 * dx} {17 * dy}" for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
    yield piece("Sight", 96, 96, group(circle(48, 48, 35, "none", INK, 7), line(marks, INK, 7), circle(48, 48, 35, "none", "#ffd84a", 3.5),
                                       line(marks, "#fff", 3.5), circle(48, 48, 4, "#ffd84a", INK, 1.5), filter=shadow()))
    for index in range(len(RISE_SCALES)):
        yield piece(f"star{index:02}", 90, 90, rising_star(index))
