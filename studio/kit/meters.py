"""Loudness and true peak as ITU-R BS.1770 defines them."""

import numpy as np
from scipy import signal

from kit.audio import RATE

# The ear's weighting at 44.1 kHz: a shelf for the head, then a cut of the deep bass.
K_WEIGHTING = [
    [1.53084123, -2.65097999, 1.16907907, 1.0, -1.66365511, 0.71259543],
    [1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904],
]
BLOCK = RATE * 4 // 10


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-10))


def amplitude(level):
    return 10 ** (level / 20)


def _block_powers(samples):
    weighted = signal.sosfilt(K_WEIGHTING, samples.reshape(len(samples), -1), axis=0)
    power = np.pad((weighted**2).sum(axis=1), (1, max(0, BLOCK - len(samples))))
    energy = np.cumsum(power)
    return (energy[BLOCK:] - energy[:-BLOCK])[:: BLOCK // 4] / BLOCK


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def loudness(samples):
    """The loudness of the whole in LUFS, leaving out pauses."""
    powers = _block_powers(samples)
    audible = powers[_lufs(powers) > -70]
    return _lufs(audible[audible > audible.mean() / 10].mean()) if len(audible) else -np.inf


def loudest_moment(samples):
    """The loudness of the loudest 400 ms in LUFS, which is how a short sound is judged."""
    return _lufs(_block_powers(samples).max())


def true_peak(samples):
    """The highest level in dB that the wave reaches, between samples too."""
    return decibels(np.abs(signal.resample_poly(samples.astype(np.float32), 4, 1, axis=0)).max())
