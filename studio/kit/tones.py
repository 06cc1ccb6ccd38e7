"""Colours and gradients as arrays."""

import numpy as np
from PIL import ImageColor


def rgb(colour):
    """A colour given as "#rrggbb" or as values from 0 to 1, as an array."""
    return np.array(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else np.asarray(colour)


def ramp(values, low, high):
    """0 at `low` and 1 at `high`, easing between them."""
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def gradient(values, stops):
    """The colours of `values` along `stops`, which maps rising values to colours."""
    colours = np.array([rgb(colour) for colour in stops.values()])
    return np.stack([np.interp(values, list(stops), channel) for channel in colours.T], axis=-1)
