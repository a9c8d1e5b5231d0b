"""The outside area: its plots among lagoons, and the far shore that lies behind the base."""
from functools import lru_cache

import numpy as np

from .fields import step
from .stage import RISE
from .terrain import Terrain

SIZE = (896, 1080)
SEA_LEVEL = -24
PLOTS = [(129, 804), (301, 796), (568, 789), (752, 818), (769, 641), (151, 941), (284, 879), (438, 852), (619, 889),
         (411, 507), (450, 729), (262, 542), (392, 613), (636, 700), (100, 438), (291, 453), (546, 447), (598, 534),
         (686, 387), (108, 294), (244, 353), (424, 390), (556, 330), (731, 301), (221, 204), (115, 117), (279, 76),
         (450, 950), (727, 947), (429, 191), (461, 106), (611, 171), (661, 78), (789, 136)]
PORTAL_FOOT = (124, 641)
# The pieces of the water backdrop as left, bottom, right, top. The game fixes their lower left corners.
WATER_PIECES = [(0, 836, 150, 1080), (796, 888, 896, 1080), (0, 649, 141, 836), (0, 330, 141, 649), (141, 568, 400, 770),
                (472, 571, 720, 690), (834, 657, 896, 888), (622, 118, 896, 657), (749, 0, 896, 118), (0, 46, 160, 330),
                (302, 210, 622, 330), (295, 45, 420, 210), (0, 0, 749, 46)]
CHANNELS = [([(-60, 1060), (20, 960), (10, 870), (-30, 760), (10, 715)], 62), ([(-40, 560), (90, 550), (200, 605), (270, 680), (330, 705)], 78),
            ([(500, 640), (560, 622), (660, 600), (730, 530), (810, 470), (900, 440)], 74), ([(900, 1060), (880, 900), (900, 720), (900, 500)], 62),
            ([(860, 460), (860, 300), (900, 200), (890, 40), (700, -10), (400, 0), (100, 0), (-10, 60), (0, 220), (-20, 380), (-30, 520)], 70),
            ([(880, 240), (700, 232), (520, 262), (380, 285), (340, 230), (345, 130), (380, 20)], 56), ([(770, 500), (830, 540)], 110)]
BRIDGES = [((598, 534), (636, 700)), ((429, 191), (556, 330)), ((221, 204), (429, 191)), ((611, 171), (731, 301))]
PROPS = [("Turbine", (560, 975)), ("Radome", (300, 985)), ("Ship", (810, 535), 180, 0.55)]

FAR_SIZE = (1024, 448)
# Just below the points at which the game plays the waves.
FAR_COAST = [(-200, 330), (99, 334), (288, 331), (400, 318), (490, 301), (600, 280), (692, 270), (780, 278), (850, 318),
             (915, 339), (1220, 350), (1220, -100), (-200, -100)]


def _tracks():
    """The shortest set of tracks that joins the portal and every plot."""
    joined, waiting, tracks = [PORTAL_FOOT], list(PLOTS), []
    while waiting:
        start, end = min(((a, b) for a in joined for b in waiting),
                         key=lambda pair: np.hypot(pair[0][0] - pair[1][0], (pair[0][1] - pair[1][1]) / RISE))
        tracks.append((start, end))
        joined.append(end)
        waiting.remove(end)
    return tracks


@lru_cache
def lagoons():
    land = Terrain(SIZE, SEA_LEVEL, seed=300)
    yards = np.minimum.reduce([land.disc(place, 74) for place in PLOTS + [PORTAL_FOOT]])
    water = np.minimum.reduce([land.trail(places) - half for places, half in CHANNELS]) + 16 * land.noise(70)
    coast = np.minimum(-water, yards + 5 * land.noise(40))
    offshore = coast - 12 - 22 * step(0.1, 0.6, land.noise(170, 2))
    hills = step(20, 110, yards) * step(960, 1040, land.v * RISE) * step(0, -40, coast)
    land.height = (SEA_LEVEL + np.clip(-offshore * 0.3, -6, 6)) * step(0, 12, coast) + hills * (50 - 60 * abs(land.noise(130, 4))).clip(0)
    land.flood(offshore, surf=0.55)

    tracks = _tracks() + BRIDGES
    trodden = np.minimum.reduce([land.trail(list(track)) - 11 for track in tracks] + [yards + 9]) + 6 * land.noise(22)
    land.cover((186, 166, 120), 0.85 * step(6, -4, trodden))
    land.cover((238, 218, 164), step(7, 13, coast))
    for start, end in tracks:
        over_water = (land.trail([start, end]) < 3) & (coast > -8)
        if (coast[over_water] > 10).any():
            along = land.u[over_water] * (end[0] - start[0]) + land.v[over_water] * (end[1] - start[1]) / RISE
            banks = [(land.u[over_water][at], land.v[over_water][at] * RISE) for at in (along.argmin(), along.argmax())]
            land.things.append("Bridge(At({:.0f}, {:.0f}), At({:.0f}, {:.0f}))".format(*banks[0], *banks[1]))
    for x, y in PLOTS + [PORTAL_FOOT]:
        land.reserve([(x - 70, y), (x, y - 36), (x + 70, y), (x, y + 32)])
    land.things.append("object {{ Portal() translate At({}, {}) no_image }}".format(*PORTAL_FOOT))
    for macro, place, *arguments in PROPS:
        land.put(macro, place, *arguments)

    soil = (coast < -5) & (trodden > 6)
    land.boulders(((coast > 1) & (coast < 13)) * 0.9, 12, (7, 13), SEA_LEVEL, 0)
    land.boulders(((offshore > 0) & (offshore < 40)) * 0.08, 26, (4, 10))
    land.boulders(hills * 0.4, 46, (14, 30))
    land.scatter("Pine", soil * step(930, 1000, land.v * RISE) * 0.8, 26, (0.6, 1.0), reach=(12, 52))
    land.scatter("Palm", soil * step(-50, -15, coast) * 0.3, 30, (0.75, 1.05))
    land.scatter("Tree", soil * step(-0.2, 0.3, land.noise(130)) * 0.75, 28, (0.55, 0.9))
    land.scatter("Bush", soil * 0.3, 18, (0.6, 1.2), reach=(7, 9))
    land.boulders(soil * 0.08, 30, (4, 9))
    return land


@lru_cache
def far_shore():
    land = Terrain(FAR_SIZE, sea_level=0, seed=500)
    islets = np.minimum.reduce([land.disc(place, radius) for place, radius in (((170, 412), 30), ((215, 405), 16), ((640, 385), 38), ((690, 398), 20))])
    offshore = np.minimum(land.outline(FAR_COAST), islets + 8 * land.noise(30)) + 6 * land.noise(70)
    land.height = np.clip(-offshore * 0.1, -6, 3) + step(-90, -260, offshore) * (26 - 36 * abs(land.noise(150, 4))).clip(0)
    land.flood(offshore, surf=0.6)
    sand = offshore + 44 + 20 * land.noise(80)
    land.cover((240, 222, 170), step(-8, 6, sand))
    land.boulders((islets < -4) * 0.8, 13, (6, 15))
    land.scatter("Palm", ((abs(sand) < 12) | (islets < -8)) * 0.5, 15, (0.32, 0.46))
    land.scatter("Tree", (sand < -12) * step(-0.5, 0, land.noise(120)) * 0.9, 13, (0.28, 0.46))
    land.put("Ship", (430, 400), 120, 0.26)
    return land
