"""A canvas for fire, smoke and light. Pictures have straight alpha and need no special blending."""
import numpy as np

from .fields import bell, grid, noise, picture, ramp, step

# From the faint rim of a glow to its core.
FIRE = ((0, (235, 60, 10)), (.45, (255, 140, 20)), (.85, (255, 220, 90)), (1.3, (255, 255, 245)))
PLASMA = ((0, (130, 40, 255)), (.5, (205, 90, 255)), (.9, (245, 190, 255)), (1.3, (255, 255, 255)))
LASER = ((0, (0, 225, 130)), (.5, (50, 255, 170)), (.9, (190, 255, 225)), (1.3, (255, 255, 255)))
JET = ((0, (50, 110, 255)), (.5, (80, 200, 255)), (.9, (200, 245, 255)), (1.3, (255, 255, 255)))
EMBERS = ((0, (38, 34, 38)), (.22, (84, 66, 62)), (.38, (190, 48, 14)), (.58, (255, 128, 18)), (.82, (255, 214, 80)),
          (1.15, (255, 255, 235)))
VAPOUR = ((0, (128, 142, 166)), (.5, (214, 222, 234)), (1, (255, 255, 255)))
EDGE_FADE = 5


def ease_out(t):
    return 1 - (1 - np.clip(t, 0, 1)) ** 2.5


class Canvas:
    """`x` and `y` are measured from the anchor (shares of the size, from the lower left), y upwards."""

    def __init__(self, size, anchor=(.5, .5), seed=0):
        x, y = grid(size)
        self.x, self.y = x - anchor[0] * size[0], y - anchor[1] * size[1]
        self.r, self.angle = np.hypot(self.x, self.y), np.arctan2(self.y, self.x)
        self.random = np.random.default_rng(seed)
        self._inside = step(0, EDGE_FADE, np.minimum(np.minimum(x, size[0] - x), np.minimum(y, size[1] - y)))
        self._colour, self._alpha = np.zeros(x.shape + (3,)), np.zeros(x.shape)

    def noise(self, cell, seed, octaves=3):
        return noise(self.x.shape, cell, seed, octaves)

    def paint(self, colours, alpha):
        alpha = np.clip(alpha, 0, 1)
        self._colour += (np.asarray(colours) - self._colour) * alpha[..., None]
        self._alpha += (1 - self._alpha) * alpha

    def glow(self, strength, palette):
        self.paint(np.maximum(ramp(strength, palette), self._colour), strength * 1.35)

    def spot(self, x, y, wide, high=None):
        return bell(self.x - x, wide) * bell(self.y - y, high or wide)

    def along(self, start, end):
        """Every pixel's distance from a line, and how far along it (0 to 1) the nearest point lies."""
        dx, dy = end[0] - start[0], end[1] - start[1]
        share = np.clip(((self.x - start[0]) * dx + (self.y - start[1]) * dy) / (dx * dx + dy * dy + 1e-6), 0, 1)
        return np.hypot(self.x - start[0] - share * dx, self.y - start[1] - share * dy), share

    def streak(self, tail, head, width):
        distance, share = self.along(tail, head)
        return bell(distance, width * (.4 + .6 * share)) * share

    def flare(self, reach, x=0, y=0):
        return 1.6 * self.spot(x, y, reach * .3) + self.spot(x, y, reach, reach * .05) + self.spot(x, y, reach * .05, reach * .7)

    def ring(self, radius, width, flatten=1):
        return bell(np.hypot(self.x, self.y / flatten) - radius, width)

    def sparks(self, count, reach, t, width=1.1):
        """Streaks flying apart, or together while `t` falls."""
        total = np.zeros(self.x.shape)
        for turn, speed in zip(self.random.uniform(0, 2 * np.pi, count), self.random.uniform(.5, 1, count)):
            way = np.array([np.cos(turn), np.sin(turn) * .85]) * reach * speed
            total += 1.5 * self.streak(way * ease_out(t - .16), way * ease_out(t + .06), width)
        return total

    def arcs(self, count, reach, seed):
        """Lightning that runs outwards."""
        random, total = np.random.default_rng(seed), np.zeros(self.x.shape)
        for turn in random.uniform(0, 2 * np.pi, count):
            bends = turn + random.normal(0, .22, 6)
            points = [(np.cos(a) * reach * k / 5, np.sin(a) * reach * k / 5) for k, a in enumerate(bends)]
            for start, end in zip(points, points[1:]):
                distance = self.along(start, end)[0]
                total = np.maximum(total, bell(distance, .9) + .35 * bell(distance, 3))
        return total

    def billow(self, puffs, rough=2.5):
        """Round puffs (x, y, radius) as one mass: its cover, the sunlight on it and its thickness, each 0 to 1."""
        x, y = self.x + rough * self.noise(9, 1), self.y + rough * self.noise(9, 2)
        top, lit, cover = np.full(x.shape, -1e3), np.zeros(x.shape), np.zeros(x.shape)
        for px, py, radius in puffs:
            u, v = (x - px) / radius, (y - py) / radius
            dome = np.sqrt(np.clip(1 - u * u - v * v, 0, 1))
            height = np.where(dome > 0, dome * radius, -1e3)
            front = step(-2, 2, height - top) * (dome > 0)
            lit += (np.clip(.35 + .5 * dome - .25 * u + .35 * v, 0, 1) - lit) * front
            top, cover = np.maximum(top, height), np.maximum(cover, step(0, .6, dome))
        return cover, lit, np.clip(top / max(top.max(), 1), 0, 1)

    def fireball(self, radius, t):
        """Flash, flames and smoke over a life `t` from 0 to 1."""
        grown = radius * (.3 + .7 * ease_out(t * 1.25))
        places = self.random.uniform((0, .05, .22), (2 * np.pi, 1, .42), (34, 3))
        puffs = [(np.cos(a) * d ** .6 * grown * .72, np.sin(a) * d ** .6 * grown * .62 + t * t * radius * .15,
                  size * grown * (1.15 - .45 * d)) for a, d, size in places]
        cover, lit, thick = self.billow(puffs, radius / 22)
        grain = self.noise(radius / 4, 3)
        heat = (1.15 - 1.3 * t) * (.45 + .45 * thick + .5 * bell(self.r, grown * .6)) + .55 * (lit - .58) + .17 * grain
        self.glow(.55 * bell(self.r, grown * 1.05) * (1 - t) ** 2, FIRE)
        self.paint(ramp(heat, EMBERS), cover * step(0, .5, thick + .35 * grain + 1.7 - 2.45 * t))

    def image(self):
        return picture(self._colour / np.maximum(self._alpha, 1e-4)[..., None], self._alpha * self._inside)
