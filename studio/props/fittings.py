"""Materials and small parts that several props share."""

import numpy as np

from props.figures import box, disc, leaf, polar, stroke
from props.surface import mix, ramp

STEEL = "#a9adad"
BLACK = "#141312"


def wood(surface, dark, light, along_x=True):
    """A picture of sawn timber."""
    stretch = (1, 14) if along_x else (14, 1)
    figure = np.sin(2.6 * surface.noise(7, 2.5, stretch))
    return mix(dark, light, 0.55 + 0.14 * figure + 0.15 * surface.noise(1.0, 0.2, stretch))


def stripes(surface, first, second, period):
    """A picture of diagonal warning stripes, `period` apart along either axis."""
    wave = np.sin(2 * np.pi * (surface.x + surface.y) / period)
    return mix(first, second, 0.5 + wave * period * surface.scale / 14)


def bolt(surface, centre, radius=0.5, colour=STEEL):
    surface.paint(disc(centre, radius * 1.5), BLACK, 0.45, soft=radius)
    surface.add(disc(centre, radius), colour, rise=radius * 0.8, bevel=radius, gloss=0.4)


def vent(surface, left, top, right, bottom, slots):
    """A row of upright slots."""
    pitch = (right - left) / slots
    for x in left + pitch * (np.arange(slots) + 0.25):
        surface.carve(box(x, top, x + pitch / 2, bottom, pitch / 5), 0.4, 0.85)


def blood(surface, centre, radius):
    """A dried splash."""
    colour = surface.mottled("#4a0806", "#8d130d", 3)
    surface.paint(disc(centre, radius), colour, 0.92, ragged=radius * 0.28)
    for _ in range(14):
        way, reach = surface.random.uniform(0, 7), radius * surface.random.uniform(1, 2.3)
        drop = [polar(reach, way, centre), polar(reach * surface.random.uniform(1, 1.2), way, centre)]
        surface.paint(stroke(drop, 0.1, surface.random.uniform(0.12, 0.38)), colour, 0.9)


def sheet_of_paper(surface, centre, angle, size=(8.0, 10.5), colour="#e6e1d0", z=None):
    """A typed page with a heading."""
    across, down = size[0] / 2, size[1] / 2
    surface.add(box(-across, -down, across, down).put(centre, angle), colour, 0.12, 0.2, z=z, edge=0.35)
    left = -across * 0.72
    surface.paint(box(left, -down * 0.78, across * 0.1, -down * 0.64).put(centre, angle), "#30323c", 0.8)
    for y in np.arange(-down * 0.42, down * 0.8, 1.15):
        line = box(left, y, -left * surface.random.uniform(0.2, 1), y + 0.36)
        surface.paint(line.put(centre, angle), "#4a4c56", 0.55)


def foliage_leaf(surface, base, angle, length, width, palette, light, z, gloss=0.06):
    """A leaf that is folded along its rib. `light` picks its colour from the palette, dark to bright."""
    colour = ramp(palette, light + surface.random.normal(0, 0.08))
    figure = leaf(base, angle, length, width, surface.random.normal(0, 0.1))
    surface.add(figure, colour, rise=width * 0.16, bevel=width / 2, z=z, gloss=gloss, edge=0.18)
