"""Window backs, the title bar, pop-up backs, row backs, plates and bars."""
import random
from functools import partial

from kit.chrome import (BLUE, BRONZE, CYAN, DIM_EDGE, EDGE, GOLD, GREEN, INK, PURPLE, RED, SILVER, YELLOW, bar, frame,
                        panel, well)
from kit.icons import emblem, tile
from kit.svg import around, circle, cut_box, glow, group, linear, path, pattern, polygon, radial, rect

public = partial(frame, "public")

WINDOW = (640, 895)
ROW_WIDTH = 616


def fading(colour):
    """Solid in the middle, clear at both ends."""
    return linear(colour[:7] + "00", (.2, colour), (.8, colour), colour[:7] + "00", across=True)


def radar(x, y, radius):
    rings = [circle(x, y, radius * step / 4, "none", CYAN, 1.5) for step in range(1, 5)]
    ticks = [path(polygon([around(x, y, radius, a), around(x, y, radius - (22 if a % 30 == 0 else 9), a)]), "none",
                  CYAN, 2) for a in range(0, 360, 5)]
    return group(*rings, *ticks, path(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", "none", CYAN, 1))


def window_backs():
    w, h = WINDOW
    squares = pattern(32, 32, path("M32 .5H.5V32", "none", CYAN, 1))
    hexagons = pattern(84, 48, path("M0 24L14 0H42L56 24L42 48H14ZM56 24H84", "none", CYAN, 1.2))
    dice = random.Random(4)
    stars = [circle(dice.randrange(w), dice.randrange(h), dice.uniform(.6, 1.8), "#d9ccff",
                    opacity=dice.uniform(.1, .45)) for _ in range(110)]
    backs = {
        "windowBack": ("#0f2a3f", rect(0, 0, w, h, squares, opacity=.055)),
        "windowBack2": ("#0d2b3a", rect(0, 0, w, h, hexagons, opacity=.055)),
        "windowBack3": ("#0c2640", rect(0, 0, w, h, squares, opacity=.03) + group(radar(320, 400, 300), opacity=.09)),
        "windowBack4": ("#211f4a", "".join(stars)),
    }
    for name, (top, ornament) in backs.items():
        yield frame(name, f"{name}.jpg", w, h, rect(0, 0, w, h, linear(top, "#07111b")),
                    rect(0, 0, w, h, radial("#2d8fc428", "#2d8fc400", cy=.3, r=.6)), ornament)


def window_frame():
    rim = "M0 64H640"
    yield public("borderTop", 640, 75, rect(0, 0, 640, 65, linear("#3d566b", "#16293a", "#0d1b28")),
                 path("M150 0H490L462 58H178Z", linear("#06121c30", "#0c3f5cc0")),
                 path("M150 0L178 58H462L490 0", "none", linear("#33f1fd00", "#33f1fdb0"), 1.5),
                 path(rim, "none", CYAN, 2, filter=glow(3)))
    yield public("borderLeftBottom", 96, 136, path("M0 20L6 28V106L26 128H82L92 136H0Z", linear("#2c4659", "#122232")),
                 path("M0 20L6 28V106L26 128H82L92 136", "none", EDGE, 1.5),
                 path("M6 84V106L26 128H50", "none", CYAN, 2, filter=glow(2)))
    # Lies over the page, and only its bottom row is stretched downwards: so it is open inside and below.
    yield public("viewBack", 64, 32, rect(0, 2, 64, 14, linear("#33f1fd38", "#33f1fd00")), rect(0, 0, 64, 2.5, CYAN),
                 path("M.5 2V32M63.5 2V32", "none", DIM_EDGE, 1))


def pop_ups():
    def plate(w, h):
        return panel(w, h, 22, "#15374f", "#0a1b2a", "#3fa5c9")

    band = path(cut_box(3, 3, 554, 58, 21, (1, 0, 0, 0)), linear("#2f5a78", "#14324a"))
    yield public("alter_back", 560, 302, plate(560, 302), band, rect(2, 61, 556, 2, CYAN, opacity=.85))
    yield public("alter_noTitle_back", 560, 353, plate(560, 353))
    yield public("singleTipBack", 600, 72, rect(0, 2, 600, 68, linear("#06121c00", (.08, "#06121cf0"),
                                                                     (.92, "#06121cf0"), "#06121c00", across=True)),
                 rect(0, 1, 600, 2, fading(CYAN)), rect(0, 69, 600, 2, fading(CYAN)))
    yield public("digitalBottom", 640, 96, rect(0, 4, 640, 88, fading("#140c02e0")),
                 rect(0, 2, 640, 2.5, fading(GOLD.base)), rect(0, 91.5, 640, 2.5, fading(GOLD.base)))
    yield public("fightValue", 160, 120, rect(0, 0, 160, 120, radial("#fff8dcff", (.3, "#ffc53a90"), "#ff900000")),
                 rect(0, 57, 160, 6, radial("#ffffffff", "#ffffff00")))


def titled_row(h):
    band = linear("#2fa9e848", "#2fa9e800", across=True)
    return panel(ROW_WIDTH, h, 14) + rect(2, 4, ROW_WIDTH - 6, 35, fading("#2fa9e822")) + rect(110, 39, 480, 1, band)


def rows():
    yield public("generalItemBack", ROW_WIDTH, 93, panel(ROW_WIDTH, 93))
    yield public("famBack_big", ROW_WIDTH, 188, titled_row(188))
    yield public("frameBack_middle", ROW_WIDTH, 130, titled_row(130))
    yield public("showBottom", 622, 140, panel(622, 140, 14))
    yield public("activityBottom", 300, 248, panel(300, 248, 16, "#1d4563", "#0d1b28", "#3fa5c9"))
    yield public("mailNotRead", 626, 125, panel(626, 125, 14, "#1d5273", "#10304a", "#3fa5c9"))
    yield public("noticeIcon", 100, 100, tile(BLUE), emblem("alert", GOLD, 58))
    yield public("mailHasRead", 626, 125, panel(626, 125, 14, "#152838", "#0d1b28", DIM_EDGE, None))
    yield public("rankBack", ROW_WIDTH, 72, panel(ROW_WIDTH, 72, 10, edge=DIM_EDGE, accent=None))
    for name, tone, top in (("rankFirst", GOLD, "#5c4715"), ("rankSecond", SILVER, "#3d4f61"),
                            ("rankThree", BRONZE, "#54331f")):
        yield public(name, ROW_WIDTH, 72, panel(ROW_WIDTH, 72, 10, top, "#131f2b", tone.dark, tone.base))
    # Marks the chosen portrait of the head picker.
    yield public("headChooseTag", 124, 124, rect(3, 3, 118, 118, "none", CYAN, 4, rx=10, filter=glow(3)))
    yield public("itemBack", 96, 96, panel(96, 96, 10, "#176055c0", "#0d3535c0", "#2fae94", "#03e6b9"))


def plates():
    yield public("panelBack", 96, 96, panel(96, 96))
    yield public("needListBack", 580, 300, panel(580, 300, 14, "#0e283be8", "#0a1b2ae8"))
    yield public("buildingInfoBack", ROW_WIDTH, 160, panel(ROW_WIDTH, 160, 14))
    yield public("setBottom", 600, 700, panel(600, 700, 20, "#12304699", "#0a1b2a99"))
    yield public("canvasBack", 96, 96, rect(.75, .75, 94.5, 94.5, INK, DIM_EDGE, 1.5, rx=6, fill_opacity=.6))
    yield public("battleItemBottom", 208, 94, panel(208, 94, 10, "#123249", "#091a29", EDGE, None))
    yield public("iconFrame", 108, 108, rect(1, 1, 106, 106, radial("#2d6a8f", "#0a1c2b"), "#70cbf7", 2, rx=7))
    yield public("inputBoxBack", 26, 27, well(26, 27, EDGE))
    yield public("editBoxBack", 3, 3, rect(0, 0, 3, 3, EDGE), rect(1, 1, 1, 1, INK))
    yield public("vipBottomFrame", 632, 148, panel(632, 148, 14, "#2b2150", "#120e29", PURPLE.light, PURPLE.base))
    yield public("vipBack", 96, 96, panel(96, 96, 12, "#142c40", "#0b1a28"))
    yield public("timeBack", 60, 25, rect(0, 0, 60, 25, INK, rx=7, opacity=.7))
    yield public("lockedBack", 520, 64, rect(0, 2, 520, 60, fading("#2a0b0be8")), rect(0, 1, 520, 2, fading(RED.base)),
                 rect(0, 61, 520, 2, fading(RED.base)))
    # Edges a list from above; turned over, from below.
    yield public("border_1_top", 600, 14, rect(0, 0, 600, 12, linear("#33f1fd30", "#33f1fd00")),
                 rect(0, 0, 600, 2.5, fading(CYAN)), rect(40, 2.5, 520, 2, fading("#0c2640e0")))
    yield public("captionBack", 360, 64, path(cut_box(1, 1, 358, 62, 16, (1, 1, 1, 1)), linear("#23628a", "#0e2436"), EDGE, 1.5),
                 rect(30, 58, 300, 2, fading(CYAN)))
    yield public("seqLine1", 500, 2, rect(0, 0, 500, 2, fading("#2f7f9ec0")))
    yield public("seqLineVertical", 2, 120, rect(0, 0, 2, 120, linear("#2f7f9e00", (.1, EDGE), (.9, EDGE), "#2f7f9e00")))
    for name, w, h in (("taskTagBack", 626, 43), ("rankTip", 620, 46), ("vipTag", 620, 48), ("honorNameBottom", 620, 56)):
        yield public(name, w, h, path(cut_box(1, 1, w - 2, h - 2, 10, (1, 1, 0, 0)), linear("#23628a", "#123650"), EDGE, 1),
                     rect(1, h - 2.5, w - 2, 2, CYAN, opacity=.8))
    yield public("helpTip", 160, 84, path(cut_box(1, 1, 158, 82, 12, (1, 0, 1, 0)), linear("#2a7aa8", "#123650"), CYAN, 1.5),
                 rect(1, 1, 5, 82, CYAN, opacity=.9))
    yield public("taskTitleBack", 320, 40, path(cut_box(1, 1, 318, 38, 10, (1, 1, 1, 1)), linear("#23628a", "#123650"), EDGE, 1),
                 rect(20, 36, 280, 2, fading(CYAN)))
    yield public("daysBottom", 160, 38, path("M1 1H159L147 37H1Z", linear("#1f7fb8", BLUE.dark), "#70cbf7", 1),
                 rect(1, 1, 4, 36, GOLD.base))


def bars():
    yield public("productProgressBack", 284, 26, well(284, 26))
    yield public("productProgressFore", 280, 22, bar(280, 22, GREEN))
    yield public("vipBottomBack", 300, 26, well(300, 26))
    yield public("vipBottomBack2", 296, 22, bar(296, 22, PURPLE))
    yield public("sliderBack", 284, 20, well(284, 20, EDGE))
    yield public("sliderFore", 280, 16, bar(280, 16, BLUE))
    for name, tone in (("blue", BLUE), ("yellow", YELLOW), ("red", RED)):
        yield public(f"progressFore_{name}", 280, 22, bar(280, 22, tone))


def jobs():
    for family in (window_backs, window_frame, pop_ups, rows, plates, bars):
        yield from family()
