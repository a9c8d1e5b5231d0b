"""What stands where on the base. The base view's layout repeats each building's `corner`."""
from functools import lru_cache
from typing import NamedTuple

import numpy as np

from .fields import mix, ramp, step
from .stage import RISE
from .terrain import Terrain, place_of

SIZE = (1920, 1704)
SEA_LEVEL = -80
TERRACE_LEVEL = 110
SEA_UNTIL = 1400


class Building(NamedTuple):
    model: str
    size: tuple
    origin: tuple  # where the model's origin lies in its picture
    place: tuple  # where it lies on the base
    lot: int  # half the side of the paving under it

    @property
    def corner(self):
        return round(self.place[0] - self.origin[0]), round(self.place[1] - self.origin[1])


def _at(x, z):
    return tuple(round(value) for value in place_of(x, z))


BUILDINGS = {
    "Center": Building("CommandCentre()", (430, 440), (238, 152), (590, 1062), 150),
    "PlaneOne": Building("Hangar(Accent)", (240, 150), (142, 54), _at(1715, 660), 84),
    "PlaneTwo": Building("Hangar(Navy)", (240, 150), (142, 54), _at(2049, 660), 84),
    "Make": Building("ModifyFactory()", (230, 170), (134, 50), _at(2227, 660), 84),
    "Command": Building("Laboratory()", (230, 164), (132, 58), _at(2405, 670), 86),
    "Fighting": Building("Arena()", (250, 170), (142, 54), _at(2600, 790), 104),
    "StoreOne": Building("Warehouse(Accent)", (170, 150), (86, 40), _at(1470, 660), 68),
    "StoreTwo": Building("Warehouse(Green)", (170, 150), (86, 40), (361, 761), 68),
    "Money": Building("Mint()", (210, 210), (124, 50), _at(1700, 1490), 70),
    "Study": Building("ResearchCentre()", (260, 260), (136, 88), (338, 1121), 92),
    "Region": Building("AllianceTower()", (200, 230), (126, 46), _at(2520, 1570), 74),
    "Wish": Building("WishPool()", (180, 140), (102, 46), (800, 1002), 74),
    "Portal": Building("Portal()", (150, 160), (80, 33), (331, 955), 70),
}

PARKING = [(551, 527), (632, 488), (711, 452), (810, 414), (680, 582), (760, 544), (841, 508), (944, 472),
           (808, 640), (892, 604), (972, 564), (1072, 530), (936, 696), (1022, 662), (1103, 620), (1206, 580),
           (1068, 754), (1150, 718), (1232, 680), (1340, 638), (1244, 884), (1320, 847), (1408, 813), (1502, 774)]

# The rows of the 128-pixel water tiles that the game lays in each column.
WATER_TILES = {0: (0, 1, 4, 5), 1: (0, 1, 2, 5), 2: (0, 1, 2), 3: (0, 1), **dict.fromkeys(range(4, 8), (0, 1, 2)),
               **dict.fromkeys(range(8, 11), (0, 1)), 11: (0, 1, 2, 7, 8), 12: (0, 1, 2, 5, 6, 7, 8, 9),
               13: range(9), 14: range(9)}

# Animation: the centre at which the game plays it, its width, the level of its lip and its drop.
WATERFALLS = {"waterfallEffOne": ((902, 1180), 46, TERRACE_LEVEL, TERRACE_LEVEL),
              "waterfallEffTwo_1": ((1714, 1408), 56, TERRACE_LEVEL, TERRACE_LEVEL),
              "waterfallEffTwo_2": ((1538, 1230), 50, 0, -SEA_LEVEL)}

PLATEAU = [(-200, 880), (60, 872), (190, 880), (262, 845), (288, 770), (262, 700), (180, 640), (135, 575), (30, 560),
           (-10, 500), (110, 455), (270, 462), (380, 420), (450, 372), (560, 410), (700, 385), (800, 325), (905, 272),
           (1040, 300), (1200, 372), (1350, 440), (1450, 520), (1500, 620), (1590, 720), (1610, 800), (1520, 880),
           (1440, 950), (1425, 1060), (1420, 1170), (1470, 1250), (1510, 1274), (1570, 1274), (1650, 1290), (1750, 1262),
           (1850, 1232), (2120, 1220), (2120, 1540), (900, 1520), (700, 1490), (520, 1476), (330, 1484), (150, 1500),
           (-200, 1500)]
TERRACE = [(2120, 1340), (1850, 1348), (1750, 1368), (1680, 1368), (1560, 1400), (1400, 1395), (1260, 1330),
           (1130, 1235), (1020, 1165), (935, 1140), (870, 1140), (832, 1190), (826, 1290), (800, 1390), (830, 1470),
           (1000, 1500), (2120, 1530)]

# Paving as a macro and its corners on the models' ground plane.
PAVING = [("Apron", 1115, -20, 2025, 484), ("Apron", 2160, 72, 2335, 545), ("Runway", 1150, -165, 2420, -45),
          ("Road", 1130, 488, 2156, 556), ("Road", 2058, -40, 2126, 490), ("Road", 1562, 556, 1614, 1660),
          ("Road", 1614, 772, 2490, 820), ("Road", 1614, 1316, 1905, 1362), ("Road", 1614, 1590, 1960, 1634),
          ("Road", 2140, 1560, 2450, 1604), ("Road", 2270, 1250, 2312, 1560), ("Road", 2200, 1208, 2312, 1250),
          ("Lot", 1630, 558, 2311, 600), ("Lot", 1830, 822, 1890, 1000), ("Lot", 1616, 990, 1800, 1040),
          ("Lot", 2065, 822, 2115, 880), ("Lot", 1530, 640, 1560, 680), ("Lot", 1530, 860, 1560, 900),
          ("Lot", 1140, 570, 1370, 720), ("Lot", 1840, 1000, 1960, 1130)]

PROPS = [("Plaza", (588, 900), 74), ("Lighthouse", (70, 510)), ("Helipad", (250, 530)), ("Turret", (440, 412)),
         ("Turret", (1400, 1000)), ("Turret", (70, 900)), ("Cargo", _at(1300, 680)),
         ("Tank", _at(1175, 685), 22, 30, "Hull", "Red"), ("Tank", _at(1232, 685), 22, 30, "Hull", "Red"),
         ("Truck", _at(1200, 605), 90, "Red"), ("Truck", _at(1310, 605), 90, "Yellow"), ("Cargo", _at(2375, 480)),
         ("Truck", _at(2092, 200), 0, "Yellow"), ("Barracks", (95, 1130)), ("Barracks", (45, 1155)),
         ("Barracks", (135, 1200)), ("SolarField", (1085, 1075)), ("Listener", (1060, 1290)), ("Radome", (1190, 1345)),
         ("Turbine", (1370, 1440)), ("Turbine", (1480, 1450)), ("Turbine", (1850, 1400)), ("Listener", (400, 1395)),
         ("Radome", (170, 1370)), ("Helipad", (1335, 1230)), ("Ship", (1640, 330), 90, 1.15), ("Ship", (1740, 1060), 180, 0.8),
         ("Ship", (330, 230), -90, 0.7)]


@lru_cache
def island():
    land = Terrain(SIZE, SEA_LEVEL, seed=100)
    lips = [(centre[0], centre[1] + 36 if top == 0 else centre[1] - 42) for centre, _, top, _ in WATERFALLS.values()]
    from_falls = np.minimum.reduce([land.disc(lip, 0) for lip in lips])
    ragged = step(40, 120, from_falls)
    coast = land.outline(PLATEAU) + 16 * land.noise(90) * ragged
    bluff = land.outline(TERRACE) + 18 * land.noise(90) * ragged
    facing_sea = land.v * RISE < SEA_UNTIL - 20
    offshore = coast - 34 - 85 * step(-0.15, 0.6, land.noise(330, 2)) * step(100, 260, from_falls) * facing_sea
    peaks = step(-20, -130, bluff) * step(1400, 1470, land.v * RISE) * step(0, -50, coast)

    shore = SEA_LEVEL + np.clip(-offshore * 0.16, -8, 9) - 30 * ~facing_sea
    land.height = shore * step(0, 30, coast) + TERRACE_LEVEL * step(26, 0, bluff) * step(30, 0, coast)
    land.flood(offshore)
    land.cover((238, 218, 164), step(14, 26, coast))
    land.cover((206, 190, 140), step(-14, 0, offshore))
    paths = np.minimum.reduce([land.trail(path) for path in (
        [(70, 505), (160, 500), (250, 530), (360, 590)], [(1290, 1120), (1320, 1170), (1335, 1230)],
        [(150, 1090), (120, 1150), (190, 1260), (170, 1370), (290, 1400), (400, 1390), (560, 1330)],
        [(1060, 1290), (1190, 1345), (1290, 1410), (1370, 1440), (1480, 1450)])])
    land.cover((196, 174, 120), 0.85 * step(15, 7, paths + 5 * land.noise(24)))
    ponds = _dig_ponds(land)
    peaks *= step(6, 70, ponds)
    land.height += peaks * (60 - 75 * abs(land.noise(190, 4))).clip(0)
    _build(land)
    for (centre, wide, top, drop), lip in zip(WATERFALLS.values(), lips):
        land.things.append(f"Waterfall(At({lip[0]}, {lip[1] + (6 if top == 0 else -2)})+{top + 1}*y, {wide}, {drop})")
        land.reserve_around(centre, wide, 70, 70)

    beside_falls = (np.minimum.reduce([abs(land.u - lip[0]) + 999 * (land.disc(lip, 110) > 0) for lip in lips]) > 46) * 1.0
    land.boulders(((coast > 2) & (coast < 34) & facing_sea) * beside_falls, 19, (15, 27), SEA_LEVEL, 0)
    land.boulders(((bluff > 0) & (bluff < 30) & (coast < 0)) * beside_falls, 19, (15, 29), 0, TERRACE_LEVEL + 4)
    land.boulders(((offshore > -25) & (offshore < 70) & (coast > 40) & facing_sea) * 0.16, 34, (5, 17))
    land.boulders((abs(ponds - 4) < 5) * beside_falls * 0.7, 11, (4, 9))
    land.boulders(peaks * 0.5, 50, (18, 44))
    skyline = (abs(coast + 8) < 14) & ~facing_sea
    land.boulders(skyline * 0.55, 24, (12, 26))
    land.scatter("Pine", skyline * 0.5, 24, (0.6, 0.9))
    _plant(land, (coast < -8) & ((bluff > 42) | (bluff < -8)) & (ponds > 16) & (paths > 18), coast, bluff)
    land.scatter("Palm", ((coast > 48) & (offshore < -14) & facing_sea) * 0.5, 34, (0.8, 1.2))
    return land


def _dig_ponds(land):
    ponds = np.minimum.reduce([
        land.disc((905, 1100), 78), land.disc((1700, 1336), 62), land.disc((950, 1260), 70), land.disc((1690, 1435), 60),
        land.trail([(1700, 1336), (1610, 1330), (1545, 1300), (1538, 1268)]) - 26,
        land.trail([(950, 1260), (905, 1205), (902, 1134)]) - 23, land.trail([(1690, 1435), (1714, 1400), (1714, 1362)]) - 27])
    ponds += 7 * land.noise(40)
    land.cover((190, 178, 128), step(14, 5, ponds))
    water = ramp(-ponds, [(0, (130, 222, 210)), (14, (56, 186, 204)), (60, (26, 132, 190))])
    water = mix(water, (225, 252, 255), 0.4 * step(0.12, 0, abs(land.noise(18, 2))))
    land.paint = mix(land.paint, water, step(2, -2, ponds))
    return ponds


def _build(land):
    paving = list(PAVING)
    for building in BUILDINGS.values():
        x, y = building.place
        ground_x, ground_z = (x + y / RISE) / 2 ** 0.5, (y / RISE - x) / 2 ** 0.5
        paving.append(("Lot", *(round(at + side * building.lot) for side in (-1, 1) for at in (ground_x, ground_z))))
        land.things.append(f"object {{ {building.model} translate At({x}, {y}) no_image }}")
    for index, (macro, x0, z0, x1, z1) in enumerate(paving):
        land.things.append(f"union {{ {macro}({x0}, {z0}, {x1}, {z1}) translate {index * 0.001}*y }}")
        land.reserve([place_of(x, z) for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))])
    land.things += [f"Stand(At({x}, {y}))" for x, y in PARKING]
    land.things += [f"LampPost(<{x},0,766>)" for x in (1815, 2020, 2235, 2470)]
    land.things += [f"LampPost(<1552,0,{z}>)" for z in range(1000, 1700, 130)]
    for macro, place, *arguments in PROPS:
        land.put(macro, place, *arguments)


def _plant(land, soil, coast, bluff):
    wild = np.maximum.reduce([step(-110, -30, coast), step(130, 50, bluff), step(1230, 1350, land.v * RISE)])
    woods = soil * step(0.25, 0.6, wild * 0.62 + 0.62 * land.noise(210, 2))
    highland = step(1150, 1400, land.v * RISE + 160 * (bluff < 0) + 150 * land.noise(300, 1))
    land.paint *= (1 - 0.22 * woods)[..., None]
    land.scatter("Pine", woods * highland * 0.85, 27, (0.7, 1.25), reach=(12, 52))
    land.scatter("Tree", woods * (1 - highland) * 0.8 + soil * 0.09, 31, (0.65, 1.15))
    land.scatter("Bush", soil * (0.05 + 0.3 * step(0.2, 0.6, land.noise(90))), 22, (0.7, 1.4), reach=(7, 9))
    land.boulders(soil * 0.03, 40, (4, 10))
