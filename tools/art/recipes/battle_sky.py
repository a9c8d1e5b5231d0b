"""The sea under a battle, the haze above it and the cloud that covers its loading."""
import numpy as np

from kit.fields import blur, mix, picture, ramp, step
from kit.jobs import Computed
from kit.pyro import Canvas
from kit.tiling import slope, waves

SEA_TILE = (273, 482)  # shown at twice this size
CLOUD_SHADES = ((.1, (150, 174, 212)), (.55, (212, 226, 244)), (.95, (255, 255, 255)))


def sea():
    shape = SEA_TILE[::-1]
    swell, chop, ripple = waves(shape, 46, 1, 2), waves(shape, 13, 2, 2.2), waves(shape, 5, 3, 1.8)
    surface = 2.4 * swell + np.sqrt(chop ** 2 + .2) * -1.5 + .26 * ripple
    lit = slope(surface)
    lit /= lit.std()
    depth = waves(shape, 210, 4) * .5 + waves(shape, 80, 5) * .2
    water = ramp(depth + .34 * lit, ((-2.2, (9, 62, 122)), (-.5, (15, 88, 152)), (.6, (22, 114, 174)), (2.2, (56, 160, 204))))
    crests = step(.35, 0, np.abs(chop)) * step(.9, 1.9, swell + .45 * ripple)
    return picture(mix(water, (214, 240, 250), .55 * crests + .4 * step(2.2, 3.4, lit)))


def haze():
    c = Canvas((130, 76))
    c.paint((255, 255, 255), .3 * step(.25, 1.1, c.spot(0, 0, 46, 22) * (1 + .75 * c.noise((24, 13), 4, 4))))
    return c.image()


def cover_cloud():
    """Solid out to four fifths of its radius: three of them hide the screen."""
    c = Canvas((260, 340), seed=3)
    puffs = [(np.cos(turn) * 106 * out ** .4, np.sin(turn) * 146 * out ** .4, size * (1.3 - .65 * out))
             for turn, out, size in c.random.uniform((0, 0, 9), (2 * np.pi, 1, 19), (800, 3))]
    cover, lit, _ = c.billow(puffs, 2.2)
    shade = blur(np.where(cover > .5, lit, .8), .9) + .1 * c.noise(7, 5) + .25 * c.noise(50, 6) - .06
    c.paint(ramp(shade, CLOUD_SHADES), np.maximum(blur(cover, 1.6), step(.84, .78, np.hypot(c.x / 130, c.y / 170))))
    return c.image()


def jobs():
    yield Computed("sheets/fight/fightBack/fightGroundCell.png", sea, palette=False)
    yield Computed("sheets/fight/fightBack/cloud1_top.png", haze, palette=False)
    yield Computed("sheets/public/loadingCloud.png", cover_cloud, palette=False)
