"""The animations of the base's buildings, the plants and the water. content/preload/base.json lists them.

A building's effect is drawn over the building's own picture and then centred on the point at which the game plays it.
"""
from functools import lru_cache

import numpy as np
from PIL import Image

from kit import base_plan
from kit.base_plan import BUILDINGS
from kit.fields import bell, grid, light, noise, picture, step
from kit.stage import RISE, Staged, centred, signals, sprite, strip_frame

from .base_buildings import PLANT_ORIGIN, PLANT_SIZE, PLANTS

TAU = 2 * np.pi
CYAN, AMBER, FIRE, VIOLET, WHITE = (70, 220, 255), (255, 190, 70), (255, 120, 30), (205, 120, 255), (255, 255, 255)
STUDY_SCALE = 0.73


@lru_cache
def lamps(name):
    """The x and y of the pixels of a building or plant, and its three groups of signal lights."""
    model, size, origin = BUILDINGS[name][:3] if name in BUILDINGS else (PLANTS[name], PLANT_SIZE, PLANT_ORIGIN)
    return (*grid(size), *np.moveaxis(signals(model, size, origin), -1, 0))


def pulse(t):
    return 0.5 - 0.5 * np.cos(TAU * t)


def ground_ring(x, y, centre, radius, width):
    return bell(np.hypot(x - centre[0], (y - centre[1]) / RISE) - radius, width)


def twinkle(x, y, centre, size):
    dx, dy = abs(x - centre[0]), abs(y - centre[1])
    size = max(size, 0.01)
    return bell(dx, size) * bell(dy, size / 8) + bell(dy, size) * bell(dx, size / 8) + 0.7 * bell(np.hypot(dx, dy), size / 3)


def motes(x, y, t, centre, wide, rise, count, size):
    """Sparks that rise from about `centre` and fade, looping with t."""
    random, total = np.random.default_rng(count), 0
    for offset, start in zip(random.uniform(-wide, wide, count), np.arange(count) / count):
        age = (t + start) % 1
        total = total + twinkle(x, y, (centre[0] + offset, centre[1] + age * rise), size * np.sin(np.pi * age))
    return total


def smoke(x, y, t, mouths, colour):
    density = 0
    for index, (left, bottom) in enumerate(mouths):
        for puff in range(4):
            age = (t + puff + index * 0.4) / 4 % 1
            density = density + bell(np.hypot(x - left - 16 * age ** 1.5, y - bottom - 24 * age), 3 + 7 * age) * (1 - age) * step(0, 0.08, age)
    return picture(colour, np.clip(density, 0, 0.85))


def centre_beacon(t):
    x, y, rings, _, _ = lamps("Center")
    waves = sum(ground_ring(x, y, (238, 365), 15 + 115 * age, 3.5) * (1 - age) for age in (t * 1.4, t * 1.4 - 0.4) if 0 <= age <= 1)
    return light(rings * pulse(t) * 1.3 + waves * 0.6, CYAN, 3)


def centre_windows(t):
    x, y, _, windows, _ = lamps("Center")
    return light(windows * bell(x + 0.3 * y - 170 - 290 * t, 22) * 0.8, (190, 240, 255), 2)


def centre_working(t):
    x, y, rings, _, strips = lamps("Center")
    scan = ground_ring(x, y, (238, 190 + 150 * t), 105 - 50 * t, 4) * np.sin(np.pi * t) * (y < 196 + 150 * t)
    return light((strips + rings) * pulse(t - y / 160) + scan * 0.6 + motes(x, y, t, (238, 190), 100, 110, 9, 8), AMBER, 3)


def arena_lights(t):
    x, y, floor, rim, floods = lamps("Fighting")
    chase = pulse(np.arctan2((y - 84) / RISE, x - 142) * 3 / TAU - t) ** 2
    return light(rim * chase + floor * pulse(t) * 0.5 + floods * 0.7 + ground_ring(x, y, (142, 70), 8 + 34 * t, 3) * (1 - t) * 0.5, AMBER, 2.5)


def board_shine(t):
    x, y = grid((140, 150))
    across, up = x - 70, y - 75 - (x - 70) * RISE
    return light(bell(across + up * 0.4 + 100 - 200 * t, 14) * step(67, 63, abs(across)) * step(34, 30, abs(up)) * 0.7, CYAN)


def laboratory_flash(_):
    return light(lamps("Command")[2] * 0.42, (170, 255, 245), 4)


def door_work(t):
    """Welding light and runway chevrons, at the mouth of a hangar or of the refit bay."""
    x, y = grid((140, 110))
    out, side = ((x - 70) - (y - 55) / RISE) / 2 ** 0.5, ((x - 70) + (y - 55) / RISE) / 2 ** 0.5
    chevrons = pulse((out + abs(side + 8) * 0.6) / 20 - t) ** 4 * step(24, 18, abs(side + 8)) * step(0, 6, out) * step(48, 24, out)
    flicker = np.random.default_rng(round(t * 100))
    arc = twinkle(x, y, (46 + 20 * (t >= 0.5), 68 + 5 * (t >= 0.5)), flicker.uniform(7, 19))
    sparks = sum(bell(np.hypot(x - 56 - flicker.normal(0, 11), y - 66 - flicker.normal(0, 6)), 1.1) for _ in range(8))
    return light(chevrons * 0.6 + arc * 1.3 + sparks, CYAN, 2)


def beacon(colour):
    x, y = grid((48, 48))
    return light(twinkle(x, y, (24, 24), 14) + 0.7 * bell(np.hypot(x - 24, y - 24), 10), colour)


def factory_flash(_):
    return light(lamps("Make")[2], AMBER, 3)


def mint_glint(t):
    x, y, coin, _, _ = lamps("Money")
    return light(coin * bell(x - y * 0.6 + 30 - 120 * t, 9) * 0.9 + twinkle(x, y, (140, 168), 17 * np.sin(np.pi * t) ** 2), (255, 244, 190))


def mint_working(t):
    x, y, coin, _, windows = lamps("Money")
    return light(windows * pulse(t - x / 70) * 0.7 + coin * pulse(t) * 0.15 + motes(x, y, t, (124, 100), 48, 85, 8, 8), AMBER, 2.5)


def wish_sparkle(t):
    x, y, water, gem, _ = lamps("Wish")
    ripples = water * pulse(np.hypot(x - 102, (y - 56) / RISE) / 22 - t) ** 3
    return light(ripples * 0.3 + gem * (0.05 + 0.2 * pulse(t)) + motes(x, y, t, (102, 58), 46, 68, 10, 8) * 0.6, (255, 190, 255), 3)


def steel_work(t):
    x, y, molten, _, _ = lamps("Steel")
    return Image.alpha_composite(light(molten * (0.25 + 0.6 * pulse(t + y / 40)), FIRE, 2.5),
                                 smoke(x, y, t, ((50, 109), (58, 105), (94, 109)), (236, 236, 240)))


def silicon_work(t):
    x, y, crystal, _, _ = lamps("Silicon")
    return light(crystal * bell(y - 35 - 85 * t, 9) * 0.6 + motes(x, y, t, (67, 58), 20, 52, 5, 7), (170, 240, 255), 2)


def titanium_work(t):
    x, y, ore, _, _ = lamps("Tati")
    return light(ore * pulse(t + y / 50) * 0.6 + ground_ring(x, y, (91, 66 + 34 * t), 20 - 10 * t, 2.5) * np.sin(np.pi * t), VIOLET, 2.5)


def vortex(t):
    x, y = grid((96, 96))
    radius, angle = np.hypot(x - 48, y - 48), np.arctan2(y - 48, x - 48)
    arms = pulse(3 * angle / TAU + radius / 24 + t) ** 2 * 0.75 + pulse(5 * angle / TAU + radius / 11 + 2 * t) ** 4 * 0.3
    return light((arms * (0.35 + radius / 70) + 1.6 * bell(radius, 13)) * step(43, 39, radius), CYAN)


def shimmer(t):
    """A tile of glints that repeats in both directions and in time."""
    x, y = grid((128, 128))
    random = np.random.default_rng(4)
    swell = sum(np.sin(TAU * ((across * x + up * y) / 128 + random.choice((-1, 1)) * t + random.random()))
                for across, up in zip(random.integers(-4, 5, 22), random.integers(3, 14, 22))) / 22 ** 0.5
    crest, trough = step(0.2, 2.1, swell), step(-0.2, -1.6, swell)
    return picture(np.where(swell[..., None] > 0, (205, 245, 255), (8, 60, 125)), crest * 0.3 + trough * 0.17)


def wave(t):
    x, y = grid((220, 72))
    lace = noise(x.shape, (12, 4), seed=8)
    behind = y - (58 - 36 * np.sin(t * np.pi / 2) + ((x - 110) / 110) ** 2 * 7 + 3 * noise(x.shape, (40, 200), seed=9))
    foam = bell(behind, 1.8) + step(-1, 1, behind) * step(14, 0, behind) * step(-0.2, 0.5, lace) * 0.6
    return picture(WHITE, foam * step(110, 50, abs(x - 110)) * np.sin(np.pi * (t + 0.03)) * 0.85)


def ray():
    x, y = grid((64, 512))
    return picture((255, 244, 205), bell(x - 32, 8 + (512 - y) / 60) * step(0, 430, y) * step(32, 24, abs(x - 32)))


def sweep(t, wide, high, corner):
    """A band of light that crosses a rounded box."""
    x, y = grid((wide, high))
    outside = np.hypot(np.maximum(abs(x - wide / 2) - wide / 2 + corner, 0), np.maximum(abs(y - high / 2) - high / 2 + corner, 0))
    along = x - y * 0.5 + high * 0.5 + 10 - (wide + high * 0.5 + 30) * t
    return picture(WHITE, (bell(along, 9) * 0.7 + bell(along + 18, 3) * 0.4) * step(corner, corner - 2, outside))


def orbit(t, side):
    """Two sparks that run round a square."""
    x, y = grid((side + 20, side + 20))
    x, y = x - side / 2 - 10, y - side / 2 - 10
    edge = bell((x ** 8 + y ** 8) ** (1 / 8) - side / 2, 1.8)
    return light(edge * ((np.arctan2(x, y) / np.pi - t * 2) % 1) ** 3 * 1.4 * np.sin(np.pi * (t + 0.04)), AMBER, 2.5)


def level_up(t):
    x, y = grid((160, 180))
    rings = sum(ground_ring(x, y, (80, 40 + 100 * age), 56, 4) * np.sin(np.pi * age) for age in (t * 1.3, t * 1.3 - 0.3) if 0 <= age <= 1)
    column = bell(x - 80, 40) * step(170, 50, y) * step(14, 40, y) * 0.55
    return light(rings + (column + motes(x, y, t, (80, 40), 54, 120, 11, 10)) * np.sin(np.pi * (t + 0.04)), AMBER, 2)


def icon_light(t):
    x, y = grid((140, 140))
    radius = np.hypot(x - 70, y - 70)
    return light((pulse(np.arctan2(x - 70, y - 70) * 8 / TAU - t) ** 2 * 0.6 + 0.35) * step(70, 20, radius), AMBER)


def icon_stars(t):
    x, y = grid((110, 110))
    return light(sum(twinkle(x, y, at, 13 * pulse(t + index / 4)) for index, at in enumerate(((24, 84), (86, 30), (84, 82), (30, 28)))), (255, 240, 180))


def moving_part(macro, frames, index, size, origin):
    return strip_frame([f"{macro}({frame / frames})" for frame in range(frames)], index, size, origin)


def forklift(t):
    store = BUILDINGS["StoreOne"]
    return moving_part("Forklift", 12, round(t * 12), store.size, store.origin)


def oil_pump(t):
    return moving_part("OilPump", 12, round(t * 12), PLANT_SIZE, PLANT_ORIGIN)


def research_core(frame):
    """Drawn small, since the game enlarges it."""
    study = BUILDINGS["Study"]
    x, y = grid(study.size)
    halo = light(bell(np.hypot(x - study.origin[0], y - study.origin[1] - 100), 24) * (0.6 + 0.3 * pulse(frame / 10)), CYAN)
    core = centred(Image.alpha_composite(halo, sprite(f"ResearchCore({frame / 10})", study.size, study.origin)), (130.5, 149.5))
    return core.resize([round(side * STUDY_SCALE) for side in core.size], Image.LANCZOS)


def plant_point(right, up):
    return PLANT_SIZE[0] / 2 + right, PLANT_SIZE[1] / 2 + up


# Name: how it is drawn, its frames, and the point of the building's picture at which the game centres it.
EFFECTS = {
    "centerFreeTimeEff": (centre_beacon, 14, (176, 266)),
    "centerFreeTimeEffTwo": (centre_windows, 12, (172, 236)),
    "centerProduceEff": (centre_working, 12, (282, 240)),
    "fightingNormalEff": (arena_lights, 10, (126, 103.5)),
    "arenaEff": (board_shine, 10, None),
    "commandFreeTimeEff": (laboratory_flash, 1, (143.5, 53)),
    "planeProduceEff": (door_work, 10, None),
    "planeFreetimeEff": (factory_flash, 1, (BUILDINGS["Make"].size[0] / 2 - 3, BUILDINGS["Make"].size[1] / 2 + 33)),
    "storeEff": (lambda _: beacon(AMBER), 1, None),
    "storeEffTwo": (lambda _: beacon((255, 70, 40)), 1, None),
    "storeBusyEff": (forklift, 12, (78.5, 34.5)),
    "goldFreeTimeTwoEff": (mint_glint, 10, (91.5, 130.5)),
    "goldFreeTimeEff": (mint_working, 12, (116.5, 86.5)),
    "wishFreeTimeEff": (wish_sparkle, 14, (99.5, 79.5)),
    "steelEffect": (steel_work, 10, plant_point(10, -27)),
    "oilEffect": (oil_pump, 12, plant_point(-14, 24)),
    "siliconEffect": (silicon_work, 14, plant_point(0, 0)),
    "tatiEffect": (titanium_work, 12, plant_point(16, -3)),
    "transferEffect": (vortex, 12, None),
    "waveEff": (wave, 18, None),
    "smoothEffect": (lambda t: sweep(t, 84, 84, 36), 10, None),
    "buttonPolishingEff": (lambda t: sweep(t, 132, 52, 8), 10, None),
    "rolePhotoTipEff": (lambda t: orbit(t, 52), 12, None),
    "button6TipEff": (lambda t: sweep(t, 60, 54, 8), 10, None),
    "upGradeEff": (level_up, 12, None),
    "iconLight": (icon_light, 8, None),
    "iconStar": (icon_stars, 10, None),
}
# The shines of buttons and icons, which windows use too, have a sheet of their own.
SHINES = {"smoothEffect", "buttonPolishingEff", "rolePhotoTipEff", "button6TipEff", "upGradeEff", "iconLight", "iconStar"}
WATER_FRAMES = 20


def effect_frame(name, frame):
    draw, frames, point = EFFECTS[name]
    image = draw(frame / frames)
    return centred(image, point) if point else image


def jobs():
    for name, (_, frames, _) in EFFECTS.items():
        sheet = "singleEffs/shineEff" if name in SHINES else "homeEff/homeEff"
        for frame in range(frames):
            yield Staged(f"sheets/{sheet}/{name}_000{frame:02}.png", effect_frame, name, frame, plans=(base_plan,), palette=True)
    for frame in range(1, 11):
        yield Staged(f"sheets/singleEffs/studyFreeTimeEff/studyFreeTimeEff_000{frame:02}.png", research_core, frame, palette=True)
    for frame in range(WATER_FRAMES):
        yield Staged(f"sheets/waterFlush/waterFlush_000{frame:02}.png", shimmer, frame / WATER_FRAMES, palette=True)
    yield Staged("sheets/homeBase/homeBaseRay.png", ray)
