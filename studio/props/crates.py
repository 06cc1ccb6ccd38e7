"""Crates and the sliding door. One picture serves every face of each."""

import numpy as np

from props.figures import box, disc, leaf, polar, polygon, slab, spokes, stroke, wander
from props.fittings import BLACK, STEEL, bolt, stripes, wood
from props.surface import Surface, recipes

FACE = (-16, -16, 16, 16)
PINE = ("#7a5128", "#d3a562")
SPLINTER = "#ecd09a"
NAIL = "#4b4844"


def board(surface, figure, centre, angle, z, tone=1.0):
    """A plank along `angle`, with its grain and a knot."""
    random = surface.random
    surface.add(figure, surface.mottled(*PINE, 20) * 0.3 + np.array([0.5, 0.36, 0.2]) * tone, 0.4, 0.5, z=z, edge=0.45)
    for offset in np.arange(-3.4, 3.5, 0.55):
        start = polar(offset, angle + np.pi / 2, polar(-random.uniform(4, 22), angle, centre))
        grain = stroke(wander(random, start, angle, random.uniform(14, 34), 4, 0.03), random.uniform(0.07, 0.18))
        surface.paint(grain & figure, PINE[0] if random.uniform() < 0.7 else SPLINTER, random.uniform(0.3, 0.7))
    knot = slab(polar(random.uniform(-9, 9), angle, centre), 1.9, 1.1, angle, 0.55)
    surface.paint(knot & figure, "#4f3115", 0.75, soft=0.4)


def wooden_crate():
    surface = Surface("crate", FACE, 5).fill("#1c1209")
    for y in np.linspace(-10, 10, 5):
        board(surface, slab((0, y), 30, 4.7), (0, y), 0, 0, surface.random.uniform(0.74, 0.92))
    surface.paint(surface.whole, wood(surface, *PINE) * 0.85, 0.3 * (surface.height > 0.2))
    board(surface, slab((0, 0), 38, 4.8, -np.pi / 4), (0, 0), -np.pi / 4, 1.1)
    for way in spokes(4)[[0, 2, 1, 3]]:
        centre = polar(13.7, way)
        board(surface, slab(centre, 32, 4.6, way + np.pi / 2), centre, way + np.pi / 2, 1.7, 1.05)
    for way in spokes(4):
        for along in -14.2, -12, 0, 12, 14.2:
            bolt(surface, polar(along, way + np.pi / 2, polar(13.6, way)), 0.38, NAIL)
    surface.grime(0.22)
    surface.darken_border(0.9)
    return surface


def crate():
    return wooden_crate().lit()


def crate_cracked():
    surface = wooden_crate()
    random = surface.random
    for y, left, right in (-5, -9, 2), (0, -6, 6), (5, 0, 9):
        # A plank snaps across its grain, into teeth that run along it.
        def teeth(x):
            return [(x + random.uniform(0.3, 2.6) * (-1) ** k, y - 2.6 + 1.04 * k) for k in range(6)]

        hole = polygon(teeth(left) + teeth(right)[::-1])
        surface.paint(hole.grown(0.7), SPLINTER, 0.75, soft=0.5, ragged=0.2)
        surface.add(hole, surface.mottled("#0a0604", "#2a1b0d", 4), rise=0, z=-1.5)
    for start, way in ((-8, -6), -2.5), ((1, -7), -1.1), ((8, 6), 0.7), ((-6, 2), 2.4), ((7, -1), -0.2):
        points = wander(random, start, way, 11, 5, 0.4)
        surface.paint(stroke(points, 0.7, 0.25), SPLINTER, 0.6)
        surface.carve(stroke(points, 0.42, 0.12), 0.8, 0.85)
    return surface.lit()


def crate_broken():
    surface = Surface("broken crate", (-32, -32, 32, 32), 3.5)
    random = surface.random
    for _ in range(46):
        chip = leaf(polar(random.uniform(4, 22), random.uniform(0, 7)), random.uniform(0, 7), random.uniform(2, 6), 1.1)
        surface.add(chip, SPLINTER if random.uniform() < 0.4 else "#a87c44", 0.2, z=0)
    for layer, way in enumerate(random.permutation(spokes(11))):
        centre, angle, half = polar(random.uniform(4, 14), way), random.uniform(0, 7), random.uniform(6, 12)
        snapped = [(half + random.uniform(0, 3.5) * (-1) ** k, y) for k, y in enumerate(np.linspace(-2.3, 2.3, 6))]
        plank = polygon([(-half, 2.3), (-half, -2.3), *snapped]).put(centre, angle)
        board(surface, plank, centre, angle, 0.3 + layer * 0.22, random.uniform(0.75, 1.05))
        surface.paint(disc(polar(half + 2, angle, centre), 3.5) & plank, SPLINTER, 0.6, soft=2)
        bolt(surface, polar(1.5 - half, angle, centre), 0.42, NAIL)
    surface.grime(0.25)
    return surface.lit(outline=0.35)


def metal_crate():
    surface = Surface("metal crate", FACE, 6)
    paint = surface.mottled("#4e666b", "#738c8c", 14)
    surface.fill(paint * 0.85, 0.15)
    for x in np.linspace(-10, 10, 6):
        surface.add(slab((x, 0), 2.5, 23, 0, 1), paint, 0.7, 0.9, gloss=0.25)
    surface.add(surface.whole.rim(3.2), paint * 1.1, 1, 0.7, z=0.6, gloss=0.3)
    plate = box(-6.5, -3.6, 6.5, 3.6, 0.5)
    surface.add(plate, "#d5cdb4", 0.25, 0.3, z=0.9, edge=0.5)
    surface.paint(slab((-3.2, 0), 3.8, 3.8, np.pi / 4), "#c4561c")
    surface.paint(slab((-3.2, 0), 2.8, 2.8, np.pi / 4).rim(0.3), BLACK)
    for y, right in (-1.8, 5.3), (-0.3, 4), (1.2, 5):
        surface.paint(box(0.4, y, right, y + 0.7), BLACK, 0.8)
    for way in spokes(4):
        corner = polygon([(16, 16), (8.5, 16), (8.5, 12.6), (12.6, 8.5), (16, 8.5)]).put((0, 0), way)
        surface.add(corner, surface.mottled("#7d8283", STEEL, 4), 0.5, 0.5, z=1.6, gloss=0.4, edge=0.4)
        for point in (14.2, 10.3), (10.3, 14.2), (14.4, 3), (14.4, -3):
            bolt(surface, polar(point[1], way + np.pi / 2, polar(point[0], way)), 0.5)
    surface.scratch(24, "#d5dada")
    surface.rust(1.7, bias=np.maximum(np.abs(surface.x), np.abs(surface.y)) / 24)
    surface.grime()
    surface.darken_border(0.8)
    return surface.lit()


def door():
    """Both leaves show this, side by side: it is the same at either jaw, and its stripes run on across the gap."""
    surface = Surface("door", (-8, -8, 8, 8), 8)
    steel = surface.mottled("#7c868c", "#a9b2b5", 3, (1, 8))
    surface.fill("#191b1d")
    surface.add(box(-7.5, -7.6, 7.5, 7.6, 0.4), steel, 0.8, 0.7, gloss=0.3)
    band = box(-6.5, -3.7, 6.5, 3.7)
    surface.add(band, stripes(surface, "#1b1916", "#f2c018", 16 / 3), -0.25, 0.25, edge=0.5)
    surface.paint(band, steel, surface.patches(1.7, 2.5) * 0.8)
    for side in -1, 1:
        surface.carve(slab((0, side * 5.7), 8.4, 0.8, 0, 0.4))
        for x in -5.7, 5.7:
            bolt(surface, (x, side * 5.7), 0.55, "#d0d5d5")
    surface.scratch(10, "#e4e8e8", 3)
    surface.rust(2.3, 3)
    surface.grime(0.2, 6)
    return surface.lit()


RECIPES = recipes(txt_crate=crate, txt_crate_cracked=crate_cracked, txt_crate_broken=crate_broken,
                  txt_metal_crate=metal_crate, txt_door=door)
