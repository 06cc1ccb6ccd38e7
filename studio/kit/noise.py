"""Repeatable randomness, and noise that tiles."""

import zlib

import numpy as np


def seeded(name):
    """A random generator that depends on nothing but `name`."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def tiling_noise(random, shape, largest, smallest=2.0, falloff=1.0, stretch=(1.0, 1.0)):
    """Noise of mean 0 and deviation 1 that wraps at its edges, with features between two sizes in pixels.

    `shape` and `stretch` are (rows, columns); a higher `falloff` favours the larger features.
    """
    down = np.fft.fftfreq(shape[0])[:, None] * stretch[0]
    across = np.fft.rfftfreq(shape[1])[None, :] * stretch[1]
    frequency = np.maximum(np.hypot(down, across), 1e-9)
    band = (1 - np.exp(-((frequency * largest) ** 4))) * np.exp(-((frequency * smallest / 2) ** 2))
    field = np.fft.irfft2(np.fft.rfft2(random.standard_normal(shape)) * band / frequency**falloff, shape)
    return field / field.std()
