"""The frame sequences of the window chrome: touch ripple, spinner, prompt mark and glints."""
import math

from kit.chrome import CYAN, RED, disc, frame
from kit.svg import around, circle, glow, group, path, placed, radial, rect, star


def touch(t):
    radius = 8 + 34 * (1 - (1 - t) ** 2)
    sparks = [circle(*around(50, 50, radius + 4, 60 * i + 40 * t), 2.2, "#fff") for i in range(6)]
    return group(circle(50, 50, radius, "none", CYAN, 1 + 5 * (1 - t)), circle(50, 50, radius * .55, "none", "#fff", 1.5),
                 *sparks, filter=glow(2), opacity=1 - t)


def loading(t):
    return "".join(circle(*around(32, 32, 23, 360 * t - 36 * i), 5 - .3 * i, CYAN, opacity=1 - .1 * i) for i in range(9))


def prompt(t):
    halo = circle(22, 22, 12 + 9 * t, "none", "#ff8a70", 2.5, opacity=1 - t)
    return halo + placed(22, 22, disc(0, 0, 12, RED, "alert"), scale=1 + .08 * math.sin(2 * math.pi * t))


def title_lights(t):
    return "".join(path(f"M{4 + 12 * i} 4h6l6 14h-6Z", CYAN, opacity=.15 + .85 * (1 - (t - i / 6) % 1) ** 3)
                   for i in range(4))


def corner_glint(t):
    """A star that blooms and fades by a panel's cut corner: drawn inside the panel, a streak would read as a stray
    stroke beside its first line."""
    bloom = math.sin(math.pi * (t + .04))
    reach = 2 + 5.5 * bloom
    return group(circle(8, 8, 2 + 4 * bloom, radial("#ffffffc0", (.4, "#33f1fd80"), "#33f1fd00")),
                 path(star(8, 8, reach, reach / 5, 4), "#fff", filter=glow(.8)), opacity=bloom)


def icon_glow(colour):
    def draw(t):
        side, perimeter = 102, 400
        border = dict(rx=5, stroke_dasharray=f"60 {perimeter / 2 - 60}", stroke_dashoffset=-t * perimeter / 2)
        return group(rect(11, 11, side, side, "none", colour, 3, rx=5, opacity=.7),
                     rect(11, 11, side, side, "none", colour, 7, **border),
                     rect(11, 11, side, side, "none", "#fff", 2.5, **border), filter=glow(3))
    return draw


def twinkle(t):
    def glint(x, y, size, phase):
        reach = 1 + size * math.sin(math.pi * ((t + phase) % 1)) ** 2
        return path(star(x, y, reach, reach / 6, 4), "#fff", filter=glow(1.5))
    return glint(30, 30, 20, 0) + glint(72, 44, 14, .35) + glint(46, 72, 11, .7)


# (sheet, frame name with its number, numbers, size, picture at a phase from 0 to 1)
SEQUENCES = (
    ("generalTip", "touchEff0{:02}", range(1, 11), (100, 100), touch),
    ("generalTip", "loadingEff0{:02}", range(10), (64, 64), loading),
    ("singleEffs/promptEff", "promptEff_000{:02}", range(1, 13), (44, 44), prompt),
    ("singleEffs/chromeEff", "windowTitleEff_000{:02}", range(1, 13), (56, 22), title_lights),
    ("singleEffs/chromeEff", "needBackEff_000{:02}", range(1, 13), (16, 16), corner_glint),
    ("singleEffs/chromeEff", "iconEff_blue_000{:02}", range(1, 13), (124, 124), icon_glow("#35b6f0")),
    ("singleEffs/chromeEff", "iconEff_purple_000{:02}", range(1, 13), (124, 124), icon_glow("#c070ff")),
    ("singleEffs/chromeEff", "diamondFlashEff_000{:02}", range(1, 13), (100, 100), twinkle),
)


def jobs():
    for sheet, name, numbers, size, draw in SEQUENCES:
        for step, number in enumerate(numbers):
            yield frame(sheet, name.format(number), *size, draw(step / len(numbers)))
