"""The loading and login screen: the title picture with its logo, its lights, the clouds, the bar and the buttons."""
from functools import lru_cache, partial

import numpy as np
from PIL import Image, ImageFilter

from kit import base_plan
from kit.chrome import BLUE, CYAN, EDGE, GOLD, YELLOW, bar, button, frame, metal, panel, well
from kit.fields import bell, grid, light, mix, noise, picture, ramp, step
from kit.jobs import Computed, rasterise
from kit.stage import GROUND_MODELS, Staged, polish, trace
from kit.svg import blur, document, group, line, linear, path, placed, text

from .base_effects import twinkle

SIZE = (640, 1136)
HORIZON = 430  # from the top
FOCAL_LENGTH = 1150
LOGO_HEIGHT = 304
SUBTITLES = {"zh_CN": "空 战 指 挥 官", "zh_TW": "空 戰 指 揮 官", "en": "SKY  COMMANDER"}
LETTERS = ["M0 70V0L30 40L60 0V70", "M10 0H36L46 10V60L36 70H10L0 60V10Z", "M0 70V0H36L46 10V28L36 38H0M22 38L46 70",
           "M0 0L25 70L50 0", "M0 70L25 0L50 70M10 50H40", "M44 0H10L0 10V26L9 35H35L44 44V60L34 70H0", "M0 0V70M44 0L8 35L46 70"]
LETTER_LEFTS = [0, 85, 156, 218, 273, 343, 412]
MIST = (214, 232, 244)


def camera(place):
    shift = SIZE[1] / 2 - HORIZON
    return (f"camera {{ location {place} direction <1,0,1>/sqrt(2)*{FOCAL_LENGTH} - {shift}*y "
            f"right {SIZE[0]}*Across up {SIZE[1]}*y }}\n")


def traced(body, **options):
    return polish(trace(body, [side * 2 for side in SIZE], GROUND_MODELS, **options).resize(SIZE, Image.LANCZOS))


def sky():
    x, up = grid(SIZE)
    y = SIZE[1] - up
    colours = ramp(y, [(0, (10, 38, 96)), (170, (26, 98, 180)), (330, (110, 182, 232)), (HORIZON, (250, 236, 214)),
                       (HORIZON + 4, (170, 208, 228)), (HORIZON + 70, (70, 156, 204)), (HORIZON + 220, (30, 124, 184))])
    billows = noise(x.shape, (210, 62), seed=21, octaves=6)
    lit = np.clip(0.65 + 2.2 * (billows - np.roll(billows, 7, 0)), 0, 1)
    clouds = mix(np.full(colours.shape, (140, 168, 212), np.float32), (255, 248, 236), lit)
    colours = mix(colours, clouds, step(0, 0.5, billows + (y - 330) / 420) * step(HORIZON, HORIZON - 50, y) * 0.9)
    glitter = step(0.3, 0.9, noise(x.shape, (14, 1.6), seed=5, octaves=2)) * (y > HORIZON) * (0.1 + 0.6 * bell(x - 70, 130))
    return picture(mix(colours, (255, 246, 220), np.clip(glitter + 0.9 * bell(np.hypot(x - 60, (y - 385) * 1.5), 110), 0, 1))).convert("RGBA")


@lru_cache
def scenery():
    land, maps = base_plan.island().scene(base_plan.SEA_UNTIL)
    core = "union {{ ResearchCore(0) translate At({}, {}) }}\n".format(*base_plan.BUILDINGS["Study"].place)
    island = np.asarray(traced(camera("At(598, 545)+390*y") + core + land.replace(" no_image", ""), bounce=False, maps=maps), np.float32)
    y = SIZE[1] - grid(SIZE)[1]
    image = sky()
    image.alpha_composite(picture(mix(island[..., :3], MIST, 0.32 * step(760, 520, y)), island[..., 3] / 255))

    flight = ((0.5, 0.1, 21, "Accent"), (11.5, 4.2, 60, "Navy"), (-11, 2.2, 56, "Navy"))
    jets, trails = "", ""
    for across, up, ahead, trim in flight:
        pose = f"rotate 44*z rotate 9*x rotate 283*y translate {across}*Across + {up}*y + {ahead}*<1,0,1>/sqrt(2) scale 20"
        jets += f"object {{ Jet(Hull, {trim}) {pose} }}\n"
        trails += "".join(f"cone {{ <{side},0,-3> .16 <{side},0,-34> .03 Glow(<.8,.95,1>) {pose} }}\n" for side in (-.5, .5))
    vapour = traced(camera("0") + trails, bounce=False).getchannel("A").filter(ImageFilter.GaussianBlur(2.2))
    image.alpha_composite(picture((240, 250, 255), np.asarray(vapour) / 280))
    image.alpha_composite(traced(camera("0") + jets))
    return picture(mix(np.asarray(image, np.float32)[..., :3], (6, 18, 36), 0.8 * step(800, 1136, y))).convert("RGBA")


def logo(language):
    def word(stroke, width, **attributes):
        return group(*(placed(left, 0, path(d, "none", stroke, width, stroke_linejoin="bevel", stroke_linecap="square"))
                       for d, left in zip(LETTERS, LETTER_LEFTS)), **attributes)

    wing = "".join(path(f"M{26 + 5 * row} {15 * row - 14}L{210 - 42 * row} {17 * row - 40}L{186 - 42 * row} {17 * row - 23}L{30 + 5 * row} {15 * row - 3}Z",
                        metal(GOLD), "#3a2404", 1.5) for row in range(3))
    badge = placed(320, 88, wing, group(wing, transform="scale(-1 1)"), path("M0-56L28 34L0 18L-28 34Z", metal(GOLD), "#3a2404", 2),
                   path("M0-56L28 34L0 18Z", "#8a4a0060"))
    name = group(word(CYAN, 30, filter=blur(9), opacity=.7), word("#04122a", 27, transform="translate(0 5)"), word("#0a2a58", 26),
                 word(linear("#ffffff", (.48, "#d4ecff"), (.52, "#7fb8e8"), "#e4f8ff"), 16), transform="translate(103 138) skewX(-12)")
    ribbon = path("M150 238H500L490 278H140Z", "#06183ad0") + line("M60 238H584M120 278H510", CYAN, 2)
    return rasterise(document(SIZE[0], LOGO_HEIGHT, badge, name, ribbon, text(SUBTITLES[language], 320, 268, 27, "#ffe08a", letter_spacing=3)))


def title(language, height):
    image = scenery().copy()
    image.alpha_composite(logo(language))
    return image.crop((0, 0, SIZE[0], height))


def cloud(seed):
    x, y = grid((192, 112))
    billows = noise(x.shape, (46, 30), seed, octaves=5)
    density = step(0.1, 1.1, 1 - np.hypot((x - 96) / 88, (y - 56) / 48) + 0.4 * billows) * step(1, 0.7, np.hypot((x - 96) / 96, (y - 56) / 56))
    return picture(mix(np.full(x.shape + (3,), 255, np.float32), (212, 226, 242), step(0.3, -0.5, billows)), density * 0.8)


def streak(t, wide, slope):
    x, y = grid((wide, 48))
    behind = 10 + (wide + 30) * t - x
    return light(bell(y - 24 - slope * (x - wide / 2), 2) * step(-6, 0, behind) * step(70, 0, behind) * step(wide, wide - 20, x) * 1.4, (110, 235, 255), 2)


def flare(t, colour):
    return light(twinkle(*grid((128, 128)), (64, 64), 32 * np.sin(np.pi * (t + 0.06))), colour, 2)


def sparks(t):
    x, y = grid((120, 80))
    return light(sum(twinkle(x, y, at, 9 * np.sin(np.pi * (t + index / 3)) ** 2) for index, at in enumerate(((22, 54), (62, 24), (96, 50)))), (255, 236, 170))


LIGHTS = {"deng1": (7, flare, (255, 220, 130)), "deng2": (8, flare, (150, 235, 255)), "dian": (10, sparks),
          "xian1": (10, streak, 190, 0.14), "xian2": (6, streak, 190, 0), "xian3": (8, streak, 520, 0)}


def jobs():
    staged = partial(Staged, models=GROUND_MODELS, plans=(base_plan,))
    yield staged("sheets/loadingBack/big_startscene.jpg", title, "zh_CN", SIZE[1])
    for language in ("en", "zh_TW"):
        yield staged(f"images/loading/appName_{language}.jpg", title, language, LOGO_HEIGHT)
    for name, (frames, draw, *arguments) in LIGHTS.items():
        for index in range(frames):
            yield Computed(f"sheets/loading/loadingEff/{name}_000{index:02}.png", draw, index / frames, *arguments)
    for number in (1, 2, 3):
        yield Computed(f"sheets/clouds/cloud{number}_bottom.png", cloud, 30 + number, palette=False)
    chrome = partial(frame, "loading/loading")
    yield chrome("loadingProgressBack", 520, 40, well(520, 40, EDGE))
    yield chrome("loadingProgressFore", 512, 32, bar(512, 32, BLUE))
    yield chrome("loginButton_normal", 300, 88, button(300, 88, YELLOW, 16))
    yield chrome("loadingGeneralButton_normal", 400, 68, panel(400, 68, 14, "#173a52e8", "#0a1c2ce8"))
