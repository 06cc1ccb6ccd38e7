"""The layers that effects are built from. Each peaks at 1."""

import numpy as np
from scipy import signal

from kit.audio import RATE
from kit.waves import bandpass, clock, count, curve, decay, layer, lowpass, phase, unit

# The partials of struck things, as multiples of the lowest.
WOOD = (1, 1.58, 2.31, 3.12, 4.45, 5.9, 7.7)
STEEL = (1, 1.47, 2.09, 2.56, 3.39, 4.18)
CHIME = (1, 2.0, 2.76, 4.07, 5.4)


def burst(random, seconds, low, high, attack=0.0005):
    """A band of noise that dies away: a crack when short and high, a blast when long and low."""
    return unit(bandpass(random.standard_normal(count(seconds)), low, high) * decay(seconds, attack))


def thump(seconds, start, end, attack=0.001):
    """The weight of a blow: a tone that drops quickly from one pitch to another."""
    pitch = end + (start - end) * np.exp(-clock(seconds) * 9 / seconds)
    return unit(np.sin(phase(pitch)) * decay(seconds, attack))


def ring(random, seconds, pitch, partials):
    """A struck body. The higher a partial, the sooner it is gone."""
    layers = []
    for ratio in partials:
        life = seconds / ratio**0.6
        tone = np.sin(2 * np.pi * pitch * ratio * clock(life) + random.uniform(0, 2 * np.pi))
        layers.append((0, random.uniform(0.6, 1) / ratio**0.7, tone * decay(life)))
    return unit(layer(*layers))


def knock(random, seconds, pitch, partials):
    """A ring with the noise of the contact in front."""
    contact = burst(random, min(seconds, 0.03), pitch, min(pitch * 10, 11000))
    return unit(layer((0, 1, ring(random, seconds, pitch, partials)), (0, 0.8, contact)))


def scatter(random, seconds, pieces, piece):
    """Many small events made by `piece()`, thick and loud at first, then thinning out."""
    moments = np.sort(random.uniform(0, 1, pieces) ** 1.7)
    return unit(layer(*((at * seconds, random.uniform(0.4, 1) * (1 - 0.85 * at), piece()) for at in moments)))


def bubble(seconds, pitch):
    """A bubble's pitch rises as it closes."""
    return np.sin(phase(curve(seconds, pitch, pitch * 1.3, pitch * 2.2))) * decay(seconds, 0.002)


def wander(random, seconds, rate):
    """A random line of deviation 1 that turns about `rate` times a second."""
    line = lowpass(random.standard_normal(count(seconds + 1)), rate)[-count(seconds) :]
    return line / line.std()


def resonate(samples, *resonances):
    """Passes a sound through moving resonances, each (pitch for every sample, width, gain)."""
    pitches, moments, frames = signal.stft(samples, RATE, nperseg=1024, noverlap=896)
    at = np.minimum((moments * RATE).astype(int), len(samples) - 1)
    response = sum(gain / (1 + ((pitches[:, None] - path[at]) / width) ** 2) for path, width, gain in resonances)
    return unit(signal.istft(frames * response, RATE, nperseg=1024, noverlap=896)[1][: len(samples)])


def whoosh(random, seconds, pitches, swell, width=350):
    """Rushing air whose pitch and strength follow two lists of values."""
    air = resonate(random.standard_normal(count(seconds)), (curve(seconds, *pitches), width, 1))
    return unit(air * curve(seconds, *swell))


def creak(random, seconds, rates, pitch, partials):
    """Something that sticks and slips, as often a second as `rates` say, and rings each time."""
    turns = phase(curve(seconds, *rates) * (1 + 0.12 * wander(random, seconds, 40))) // (2 * np.pi)
    slips = np.diff(turns, prepend=-1) * random.uniform(0.4, 1, len(turns)) * curve(seconds, 0.6, 1, 0.8, 0)
    return unit(signal.fftconvolve(slips, knock(random, 0.04, pitch, partials)))
