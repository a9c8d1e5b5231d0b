"""Pictures as arrays of numbers from 0 to 1: noise, blur, ramps and glows."""
import numpy as np
from PIL import Image


def grid(size):
    """The x and y of every pixel's centre, y upwards."""
    return np.meshgrid(np.arange(size[0], dtype=np.float32) + 0.5, np.arange(size[1], 0, -1, dtype=np.float32) - 0.5)


def step(low, high, values):
    """Rises smoothly from 0 at `low` to 1 at `high`; `low` may be the greater."""
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def bell(values, width):
    return np.exp(-(values / width) ** 2)


def noise(shape, cell, seed, octaves=3):
    """Smooth noise of about -1 to 1 with features `cell` entries wide, or (wide, high)."""
    random = np.random.default_rng(seed)
    wide, high = np.broadcast_to(cell, 2)
    total = np.zeros(shape, np.float32)
    for octave in range(octaves):
        coarse = random.uniform(-1, 1, (int(shape[0] / high * 2 ** octave) + 2, int(shape[1] / wide * 2 ** octave) + 2))
        total += np.asarray(Image.fromarray(coarse.astype(np.float32)).resize(shape[::-1], Image.BICUBIC)) / 2 ** octave
    return total * 0.75


def blur(values, sigma):
    offsets = np.arange(-int(3 * sigma) - 1, int(3 * sigma) + 2)
    kernel = bell(offsets, sigma * 2 ** 0.5)
    for axis in (0, 1):
        values = np.apply_along_axis(
            lambda line: np.convolve(np.pad(line, offsets[-1], "edge"), kernel / kernel.sum(), "valid"), axis, values)
    return values


def ramp(values, stops):
    """Colours for values, from (value, (r, g, b)) stops in 0 to 255."""
    places = [place for place, _ in stops]
    return np.stack([np.interp(values, places, [colour[c] for _, colour in stops]) for c in range(3)], -1)


def mix(under, over, share):
    return under + (np.asarray(over, np.float32) - under) * share[..., None]


def picture(colours, alpha=None):
    """An image of colours (0 to 255; an array or one colour) and an optional alpha (0 to 1)."""
    if alpha is not None:
        alpha = np.clip(alpha, 0, 1) * 255
        colours = np.dstack([np.broadcast_to(colours, alpha.shape + (3,)) * (alpha[..., None] >= 2), alpha * (alpha >= 2)])
    return Image.fromarray(np.clip(colours, 0, 255).astype(np.uint8))


def light(strength, colour, bloom=0):
    """A glow of one colour that turns white where it is strongest."""
    if bloom:
        strength = strength * 0.8 + blur(strength, bloom) * 1.5
    return picture(mix(np.asarray(colour, np.float32), (255, 255, 255), step(0.6, 1.5, strength)), strength)
