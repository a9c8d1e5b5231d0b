"""Fields for pictures whose edges meet when they are tiled."""
import numpy as np


def waves(shape, length, seed, stretch=1):
    """Noise of deviation 1 with waves about `length` entries long, `stretch` times as long across."""
    down, across = np.meshgrid(np.fft.fftfreq(shape[0]), np.fft.fftfreq(shape[1]) * stretch, indexing="ij")
    frequency = np.hypot(down, across) * length
    white = np.random.default_rng(seed).normal(size=shape)
    field = np.fft.ifft2(np.fft.fft2(white) * frequency * np.exp(-frequency ** 2)).real
    return field / field.std()


def slope(heights):
    """How much each entry faces the sun in the upper left."""
    return np.roll(heights, (-1, -1), (0, 1)) - np.roll(heights, (1, 1), (0, 1))
