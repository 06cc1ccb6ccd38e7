"""Envelopes, filters, rooms and dynamics. Times are in seconds, pitches in hertz and levels in decibels."""

import numpy as np
from scipy import interpolate, ndimage, signal

from kit.audio import RATE
from kit.meters import amplitude


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def curve(seconds, *values):
    """A smooth line through evenly spaced values."""
    return interpolate.pchip_interpolate(np.linspace(0, seconds, len(values)), values, clock(seconds))


def decay(seconds, attack=0.0005):
    """An envelope that rises at once and dies away by 50 dB, then to nothing."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * amplitude(-50 * time / seconds) * np.minimum((1 - time / seconds) * 10, 1)


def phase(pitch):
    """The angle of an oscillator that follows a pitch given for every sample."""
    return 2 * np.pi * np.cumsum(pitch) / RATE


def unit(samples):
    return samples / np.abs(samples).max()


def lowpass(samples, pitch, order=2):
    return signal.sosfilt(signal.butter(order, pitch, "lowpass", fs=RATE, output="sos"), samples, axis=0)


def highpass(samples, pitch, order=2):
    return signal.sosfilt(signal.butter(order, pitch, "highpass", fs=RATE, output="sos"), samples, axis=0)


def bandpass(samples, low, high):
    return lowpass(highpass(samples, low), high)


def equalise(samples, levels):
    """Applies a tone curve given as {pitch: level}. It wraps round the ends, so a loop stays a loop."""
    pitches = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    gains = amplitude(np.interp(np.log(pitches), np.log(list(levels)), list(levels.values())))
    return np.fft.irfft(np.fft.rfft(samples.T) * gains, len(samples)).T


def saturate(samples, drive):
    return np.tanh(unit(samples) * drive) / np.tanh(drive)


def layer(*layers):
    """Sums layers given as (start, gain, samples)."""
    length = max(count(start) + len(samples) for start, _, samples in layers)
    total = np.zeros((length, *layers[0][2].shape[1:]))
    for start, gain, samples in layers:
        total[count(start) : count(start) + len(samples)] += gain * samples
    return total


def fold(samples, length):
    """Makes a loop of `length` samples: whatever rings on past its end is heard over its start."""
    padding = [(0, -len(samples) % length)] + [(0, 0)] * (samples.ndim - 1)
    return np.pad(samples, padding).reshape(-1, length, *samples.shape[1:]).sum(axis=0)


def reverberation(random, samples, seconds, brightness=3500):
    """What a room gives back of a mono sound, at about the same power. The highs die first."""
    noise = random.standard_normal(count(seconds))
    dull = lowpass(noise, brightness / 3) * decay(seconds, 0.02)
    bright = lowpass(noise, brightness) * decay(seconds, 0.012) ** 2
    response = highpass(np.pad(dull + bright, (count(0.012), 0)), 160)
    return signal.fftconvolve(samples, response / np.linalg.norm(response))


def in_room(random, samples, seconds, wet):
    return layer((0, 1, samples), (0, wet, reverberation(random, samples, seconds)))


def trim(samples, floor=-55):
    """Cuts the silence from both ends of a mono sound."""
    size = np.abs(unit(samples))
    start = max(0, np.argmax(size > amplitude(-40)) - count(0.001))
    kept = samples[start : len(size) - np.argmax(size[::-1] > amplitude(floor))]
    return kept * np.minimum(np.arange(len(kept))[::-1] / count(0.015), 1)


def rise(samples, seconds=0.002):
    """Brings a sound up from nothing, so that it starts without a click and keeps its attack."""
    return samples * np.minimum(np.arange(len(samples)) / count(seconds), 1)


def limit(samples, ceiling, looped=False):
    """Turns the sound down smoothly around each peak that would pass the ceiling."""
    edges, reach = "wrap" if looped else "nearest", count(0.006) | 1
    peaks = np.abs(samples.reshape(len(samples), -1)).max(axis=1)
    needed = np.minimum(1, amplitude(ceiling) / np.maximum(peaks, 1e-9))
    gains = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, reach, mode=edges), reach, mode=edges)
    return (samples.T * gains).T


def master(samples, meter, target, ceiling, looped=False):
    """Brings a sound to `target` on one of the meters, with no sample above the ceiling."""
    gain, result = 1.0, samples
    for _ in range(5):  # Limiting takes some loudness away again.
        gain *= amplitude(target - meter(result))
        result = limit(samples * gain, ceiling, looped)
    return result
