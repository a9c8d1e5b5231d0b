"""Fits the aircraft models (content/art/models/aircraft) to the points where the game shows guns and engines.

A point is in pixels from the centre of the battle picture, y upwards. The tables repeat those of the game's models.
"""
import math
from collections import namedtuple

CLASSES = ("banshee", "parade", "thunder", "fort")
TIERS = range(1, 6)
CAMPS = (1, 2)
RISE = math.tan(math.radians(30))  # the battle's camera: a heading of 45 degrees shows as one of 30
ACROSS, DEPTH, UPRIGHT = .5 ** .5, .5 ** .5 * RISE, (1 - RISE ** 2) ** .5
ROTOR_RADIUS = (66, 74, 52, 31, 33)
PIXELS_PER_STUDIO_UNIT = 30

Mounts = namedtuple("Mounts", "guns engines")
_SILOS = (((-6, 23), (14, 8), (40, -4), (-20, 8), (0, -6), (27, -18)),
          ((-70, 8), (-43, -6), (-20, -22), (-54, 18), (-29, 3), (-7, -12)))
_LANCE_JETS = (((-115, -54), (-100, -64)), ((96, 63), (108, 57)))
# Per class, a row for each of tiers 1 to 4 with (guns, engines) of each camp; tier 5 repeats tier 4.
_MOUNTS = {
    "banshee": (
        ((((32, 16), (65, -15)), ((0, 3),)), (((-62, -24), (-13, -49)), ((-5, 5),))),
        ((((18, 36), (67, -4)), ((-4, 10),)), (((-62, -24), (-13, -49)), ((3, 5),))),
        ((((22, 35), (69, -4)), ((-28, 13), (14, -6))), (((-64, -32), (-19, -57)), ((-21, 19), (31, -4)))),
        ((((50, 42), (114, 10)), ((-51, 33), (42, -15))), (((-102, -41), (-46, -73)), ((-38, 37), (49, -11))))),
    "parade": (
        ((((87, 48),), ((-84, -33), (-67, -46))), (((-92, -63),), ((70, 52), (84, 42)))),
        ((((90, 47),), ((-88, -34), (-76, -40))), (((-99, -69),), ((58, 49), (79, 37)))),
        ((((93, 47),), ((-90, -28), (-76, -37))), (((-103, -70),), ((59, 43), (74, 33)))),
        ((((92, 43),), ((-77, -28), (-67, -35))), (((-103, -72),), ((60, 39), (74, 23))))),
    "thunder": [[((gun,), jets) for gun, jets in zip(guns, _LANCE_JETS)] for guns in (
        ((85, 34), (-80, -40)), ((97, 42), (-98, -50)), ((104, 38), (-97, -58)), ((104, 38), (-91, -53)))],
    "fort": [list(zip(_SILOS, tips)) for tips in (
        (((-78, 28), (73, -47)), ((-87, 37), (71, -43))), (((-99, 33), (79, -57)), ((-90, 42), (84, -45))),
        (((-118, 30), (80, -72)), ((-92, 54), (105, -51))), (((-122, 33), (84, -70)), ((-95, 62), (115, -43))))],
}


def mounts(kind, tier, camp):
    return Mounts(*_MOUNTS[kind][min(tier, 4) - 1][camp - 1])


def _unproject(points, camp):
    """The level group of model points (x, y, z) that is centred on the keel and shows at `points`."""
    sign = 1 if camp == 1 else -1
    height = sum(y - RISE * x for x, y in points) / len(points) / UPRIGHT
    flat = [(x / ACROSS, (y - height * UPRIGHT) / DEPTH) for x, y in points]
    return [(sign * (u - v) / 2, height, sign * (u + v) / 2) for u, v in flat]


def _keel(kind, guns, engines):
    """The height of the fuselage's axis at z = 0, and its climb per unit of length."""
    if kind == "banshee":
        return engines[0][1] - 24, 0
    if kind == "fort":
        return guns[0][1] - 15, 0
    tail = sum(z for _, _, z in engines) / len(engines)
    climb = (guns[0][1] - engines[0][1]) / (guns[0][2] - tail)
    return guns[0][1] - climb * guns[0][2], climb


def _array(name, points):
    listed = ", ".join("<{:.1f},{:.1f},{:.1f}>".format(*point) for point in points)
    return f"#declare {name} = array[{len(points)}] {{ {listed} }}\n"


def model(kind, tier, camp, parked=False, livery=None):
    """Scene text that declares `Aircraft`, level and centred, and `Fitted`, the transform that meets the camp's points."""
    guns, engines = (_unproject(points, camp) for points in mounts(kind, tier, camp))
    height, climb = _keel(kind, guns, engines)
    guns, engines = ([(x, y - height - climb * z, z) for x, y, z in group] for group in (guns, engines))
    return (f"#declare Tier = {tier}; #declare Camp = {livery or camp}; #declare Parked = {int(parked)};\n"
            f"#declare Rotor = {ROTOR_RADIUS[tier - 1]};\n{_array('Guns', guns)}{_array('Engines', engines)}"
            f'#include "aircraft/{kind}.inc"\n'
            f"#declare Fitted = transform {{ matrix <1,0,0, 0,1,0, 0,{climb:.4f},1, 0,{height:.1f},0> }}\n")


def view(width, rise, heading, pose=""):
    """Scene text that shows `Aircraft` at one pixel per unit in a picture `width` wide."""
    span = width / PIXELS_PER_STUDIO_UNIT
    return (f"camera {{ orthographic location <0,{rise:.4f},{-(1 - rise ** 2) ** .5:.4f}>*40 look_at 0 "
            f"right {span:.4f}*x up {span:.4f}*image_height/image_width*y }}\n"
            f"object {{ Aircraft {pose} rotate {heading}*y scale 1/{PIXELS_PER_STUDIO_UNIT} }}\n")
