"""Land for the grounds: a height field with its paint, a sea, and what grows and lies on it.

A place is the pixel at which a point of height 0 is seen. Distances are in ground units, positive outside a shape.
"""
import numpy as np
from PIL import Image, ImageDraw

from .fields import blur, mix, noise, picture, ramp, step
from .stage import GROUND_MODELS, OVERSAMPLE, RISE, UPRIGHT, polish, trace

CELL = 2
MARGIN = 120
LOWEST, HIGHEST = -120, 400
SEA_COLOURS = [(0, (150, 232, 218)), (14, (72, 212, 208)), (55, (44, 170, 194)), (150, (36, 126, 176)),
               (420, (30, 94, 150))]


def place_of(x, z):
    """The place of a point of the models' ground plane."""
    return (x - z) / 2 ** 0.5, (x + z) / 2 ** 0.5 * RISE


class Terrain:
    def __init__(self, size, sea_level, seed):
        self.size, self.sea_level, self.seed = size, sea_level, seed
        self.span = (size[0] + 2 * MARGIN, int(size[1] / RISE) + 4 * MARGIN)
        self.u, self.v = np.meshgrid(np.arange(-MARGIN, self.span[0] - MARGIN, CELL, dtype=np.float32),
                                     np.arange(self.span[1] - MARGIN, -MARGIN, -CELL, dtype=np.float32))
        self.random = np.random.default_rng(seed)
        self.height = np.zeros(self.u.shape, np.float32)
        self.paint = self._meadow()
        self.sea = None
        self.things = []
        self._taken = Image.new("1", size)

    def noise(self, wide, octaves=3):
        self.seed += 1
        return noise(self.u.shape, wide / CELL, self.seed, octaves)

    def outline(self, places):
        """Distance from a polygon."""
        inside = np.zeros(self.u.shape, bool)
        corners = [(x, y / RISE) for x, y in places]
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            if ay != by:
                inside ^= ((ay > self.v) != (by > self.v)) & (self.u < ax + (self.v - ay) * (bx - ax) / (by - ay))
        return self.trail(places + places[:1]) * np.where(inside, -1, 1)

    def trail(self, places):
        """Distance from a line through places."""
        nearest = np.full(self.u.shape, 1e9, np.float32)
        corners = [(x, y / RISE) for x, y in places]
        for (ax, ay), (bx, by) in zip(corners, corners[1:]):
            dx, dy = bx - ax, by - ay
            t = np.clip(((self.u - ax) * dx + (self.v - ay) * dy) / (dx * dx + dy * dy), 0, 1)
            nearest = np.minimum(nearest, (self.u - ax - t * dx) ** 2 + (self.v - ay - t * dy) ** 2)
        return np.sqrt(nearest)

    def disc(self, place, radius):
        return np.hypot(self.u - place[0], self.v - place[1] / RISE) - radius

    def _meadow(self):
        grass = ramp(self.noise(260, 5), [(-0.9, (64, 114, 62)), (0, (102, 146, 72)), (0.9, (146, 168, 86))])
        grass = mix(grass, (176, 168, 104), 0.55 * step(0.55, 0.9, self.noise(130, 5)))
        flowers = step(0.92, 1.0, self.noise(4, 1) * 1.3) * step(0.3, 0.6, self.noise(110))
        return mix(grass * (1 + 0.07 * self.noise(6, 2))[..., None], (250, 240, 170), flowers)

    def cover(self, colour, share):
        self.paint = mix(self.paint, np.multiply.outer(1 + 0.04 * self.noise(8), colour), share)

    def flood(self, offshore, surf=1.0):
        """Paints the sea by the distance from the waterline."""
        depth = offshore * (1 + 0.35 * self.noise(150)) / surf
        water = ramp(depth, SEA_COLOURS)
        water = mix(water, (20, 120, 150), 0.4 * step(0.25, 0.6, self.noise(50 * surf, 4)) * step(170, 60, depth) * step(15, 40, depth))
        water = mix(water, (200, 250, 250), 0.22 * step(0.1, 0, abs(self.noise(24 * surf, 2))) * step(130, 10, depth))
        water *= (1 + 0.05 * self.noise(22 * surf))[..., None]
        ragged = offshore / surf + 5 * self.noise(16 * surf)
        foam = step(8, 3, ragged) + 0.6 * step(4, 0, abs(ragged - 22)) * step(-0.2, 0.3, self.noise(60 * surf))
        self.sea = mix(water, (250, 255, 255), np.clip(foam, 0, 1))

    def reserve(self, places):
        """Keeps a polygon of the picture clear of scattered things."""
        ImageDraw.Draw(self._taken).polygon([tuple(place) for place in places], fill=1)

    def reserve_around(self, place, wide, below, above):
        ImageDraw.Draw(self._taken).ellipse((place[0] - wide, place[1] - below, place[0] + wide, place[1] + above), fill=1)

    def put(self, macro, place, *arguments):
        """Stands a prop on the ground, or on the sea."""
        row, column = int((self.span[1] - MARGIN - place[1] / RISE) / CELL), int((place[0] + MARGIN) / CELL)
        level = max(self.height[row, column], self.sea_level)
        self._add(macro, *place, level, arguments)
        self.reserve_around((place[0], place[1] + level * UPRIGHT), 52, 26, 30)

    def scatter(self, macro, chance, spacing, sizes, reach=(12, 38)):
        """Plants things about `spacing` apart where the array `chance` allows; `reach` is their half width and height."""
        for row, column in self._candidates(chance, spacing):
            size = self.random.uniform(*sizes)
            x, y, level = self.u[row, column], self.v[row, column] * RISE, self.height[row, column]
            if self._is_clear(x, y + level * UPRIGHT, reach[0] * size, reach[1] * size):
                self._add(macro, x, y, level, [f"{size:.2f}"])

    def boulders(self, chance, spacing, radii, foot=None, top=None):
        """Rocks lying about or, given the levels of a cliff's foot and top, standing as its face."""
        for row, column in self._candidates(chance, spacing):
            radius = self.random.uniform(*radii)
            x, y, level = self.u[row, column], self.v[row, column] * RISE, self.height[row, column]
            if foot is not None:
                high = min(top - 1, level + self.random.uniform(0.1, 0.4) * (top - foot)) - foot + 4
                self._add("Rock", x, y, foot - 5, [f"{radius:.1f}", f"{high:.1f}"])
            elif self._is_clear(x, y + level * UPRIGHT, radius, radius):
                self._add("Rock", x, y, max(level, self.sea_level) - radius * 0.4, [f"{radius:.1f}", f"{radius * 1.3:.1f}"])

    def _candidates(self, chance, spacing):
        pitch = spacing / CELL
        rows, columns = np.mgrid[0:chance.shape[0] - pitch:pitch, 0:chance.shape[1] - pitch:pitch]
        rows, columns = ((axis + self.random.uniform(0, pitch * 0.85, axis.shape)).astype(int).ravel() for axis in (rows, columns))
        chosen = self.random.random(rows.shape) < chance[rows, columns]
        return zip(rows[chosen], columns[chosen])

    def _is_clear(self, x, y, wide, high):
        points = [(x - wide, y), (x + wide, y), (x, y - wide / 2), (x - wide, y + high / 2), (x + wide, y + high / 2), (x, y + high)]
        return not any(0 <= px < self.size[0] and 0 <= py < self.size[1] and self._taken.getpixel((int(px), int(py)))
                       for px, py in points)

    def _add(self, macro, x, y, level, arguments):
        foot = f"At({x:.1f}, {y:.1f})+({level:.1f})*y"
        self.things.append(f"{macro}({', '.join([foot, *map(str, arguments)])})")

    def scene(self, sea_until=None):
        """The scene's text and the images that it reads. The sea ends at the picture row `sea_until`."""
        fit = f"scale <{self.span[0]},1,{self.span[1]}> translate <{-MARGIN},0,{-MARGIN}>"
        far = sea_until / RISE if sea_until else self.span[1] - MARGIN
        text = f"""
#declare Turf = texture {{ pigment {{ image_map {{ png "paint.png" interpolate 2 }} rotate 90*x {fit} }} finish {{ diffuse .8 }} }}
#declare Sea = texture {{ pigment {{ image_map {{ png "sea.png" interpolate 2 }} rotate 90*x {fit} }}
                         normal {{ wrinkles .3 scale <34,1,20> }} finish {{ diffuse .6 emission .2 }} }}
union {{
  height_field {{ png "height.png" smooth water_level {(self.sea_level - 2 - LOWEST) / (HIGHEST - LOWEST)}
                 scale <1,{HIGHEST - LOWEST},1> translate {LOWEST}*y {fit}
                 texture {{ slope y texture_map {{ [.8 Stone] [.88 Turf] }} }} }}
  box {{ <{-MARGIN},{self.sea_level - 1},{-MARGIN}> <{self.span[0] - MARGIN},{self.sea_level},{far}> Marked(x, Sea) }}
  rotate 45*y
}}
""" + "\n".join(self.things)
        levels = np.clip((blur(self.height, 0.7) - LOWEST) / (HIGHEST - LOWEST), 0, 1) * 65535
        maps = {"height.png": Image.fromarray(levels.astype(np.uint16)), "paint.png": picture(self.paint), "sea.png": picture(self.sea)}
        return text, maps

    def render(self, sea_until=None):
        return polish(self._trace(sea_until, False, OVERSAMPLE).resize(self.size, Image.LANCZOS))

    def waters(self, sea_until=None):
        """How much sea (channel 0) and waterfall (channel 1) each pixel of the render shows."""
        return np.asarray(self._trace(sea_until, True, 1).convert("RGB"), np.float32) / 255

    def _trace(self, sea_until, mask, oversample):
        text, maps = self.scene(sea_until)
        return trace(f"Picture({self.size[0]}, {self.size[1]}, 0, 0)\n{text}", [side * oversample for side in self.size],
                     GROUND_MODELS, mask, bounce=False, maps=maps)


def open_water(ground, sea, boxes):
    """Where the ground's sea lies well inside `boxes`: cleared there, it shows the moving water under it."""
    area = Image.new("L", ground.size)
    for left, bottom, right, top in boxes:
        ImageDraw.Draw(area).rectangle((left, ground.height - top, right, ground.height - bottom), fill=255)
    inside = step(0.55, 0.98, blur(np.asarray(area, np.float32) / 255, 10))
    return step(0.8, 1, blur(sea, 2.5)) * inside


def with_holes(ground, holes):
    pixels = np.asarray(ground, np.float32)
    return picture(pixels[..., :3], pixels[..., 3] / 255 * (1 - holes))
