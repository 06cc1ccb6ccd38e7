"""Street furniture."""

import numpy as np

from kit.pictures import to_image
from props.figures import box, disc, polar, polygon, spokes, stroke, wander
from props.fittings import BLACK, bolt, stripes
from props.surface import Surface, mix, ramp, recipes

BRASS = "#d8b866"


def light_pole():
    """From the side, with the arm to the left and y the height downward. From above, each band is a ring."""
    surface = Surface("light pole", (-75, -95.31, 25, 4.69), 2.56)
    z = -surface.y
    surface.fill(surface.mottled("#66716f", "#939d98", 9, (5, 1)))
    # The arm's spine is its highest line, and its flanks fall away into shade.
    surface.paint(box(-47, -96, -3, -79), ramp(("#22282a", "#4f5958", "#cdd5cf"), (z - 81) / 9), soft=3)
    for x in -16, -33:
        surface.paint(box(x - 0.7, -96, x + 0.7, -78), BLACK, 0.6)
    surface.paint(box(-12, -26, 12, -12), stripes(surface, BLACK, "#dcb226", 7), 0.9)
    surface.add(box(-2, -40, 2, -31), "#d8d2bc", 0.2, 0.3, edge=0.4)
    surface.rust(1.5, 7, bias=np.clip(1 - z / 25, 0, 1))
    surface.paint(box(-65, -72.6, -38, -58), ramp(("#18211f", "#3d5751", "#86a39a"), (z - 64) / 8))
    surface.paint(box(-65, -65.4, -38, -62.8), "#fff0b4")
    surface.paint(box(-65, -62.8, -38, -58), BLACK)
    surface.paint(box(-14, -5.6, 14, 5), surface.mottled("#85827a", "#aeaa9f", 4))
    surface.paint(box(-14, -4.2, 14, 5), BLACK, np.clip(0.85 - z / 5.5, 0, 1))
    surface.grime(0.15)
    return surface.lit()


def light():
    """The beam, from the lamp at the left to its rim at the right."""
    along = np.tile(np.linspace(0, 1, 128), (4, 1))
    # The rim of the cone is a star. Only a faint glow that dies away gently keeps that from showing.
    opacity = 0.36 * np.clip(1 - (along / 0.98) ** 2, 0, 1) ** 2.2
    return to_image(np.dstack([mix("#fff8d8", "#ffd88a", along), opacity]))


def red_metal():
    """The hydrant: its top lies around the origin, and its sides above that."""
    surface = Surface("hydrant", (-14.79, -18.75, 11.88, 7.92), 6)
    paint = surface.mottled("#b3231a", "#e04a30", 5)
    surface.fill(paint * 0.8, 0.2)
    for y in -17.3, -14.5:
        surface.add(box(-16, y - 0.6, 13, y + 0.6), paint, 0.5, 0.6, gloss=0.3)
    surface.add(disc((0, -10.2), 2.4), "#c9c3b2", 0.6, 0.8, gloss=0.4, edge=0.6)
    bolt(surface, (0, -10.2), 0.9, BRASS)
    flange = polygon([polar(7.4, way) for way in spokes(5, -np.pi / 2)])
    surface.add(flange, paint * 0.85, 0.5, 0.5, z=0.5, edge=0.75)
    surface.add(disc((0, 0), 4.7), paint * 1.1, 2.8, 4.7, gloss=0.5, edge=0.6)
    for way in spokes(5, -np.pi / 2):
        surface.carve(stroke([polar(2, way), polar(4.2, way)], 0.16), 0.2, 0.35)
        bolt(surface, polar(5.5, way), 0.5, "#d9d2c0")
    surface.rust(1.7, 3)
    surface.add(polygon([polar(1.6, way) for way in spokes(5, 0.3)]), BRASS, 0.8, 0.5, gloss=0.5, edge=0.5)
    surface.grime(0.15, 5)
    return surface.lit()


def cement_painted():
    """The road block: its flank across the upper half, and its top down the middle."""
    surface = Surface("road block", (-22.5, 0, 22.5, 45), 5)
    concrete = surface.mottled("#8f8c83", "#bcb8ab", 7)
    surface.fill(concrete)
    surface.height += 0.05 * surface.noise(2)
    worn = 0.95 - 0.85 * surface.patches(1.1, 3)
    surface.paint(box(-23, 1.5, 23, 10), stripes(surface, "#e9e3d2", "#cf3f1e", 11), worn)
    surface.paint(box(-23, 19, 23, 24) - box(-3, 0, 3, 45), "#1d1a15", np.clip((surface.y - 19) / 4, 0, 0.85))
    top = box(-3, 10.5, 3, 44.6)
    surface.add(top, concrete * 1.1, 0.5, 0.7, edge=0.35)
    surface.paint(top.grown(-0.5), stripes(surface, "#f1ebdb", "#dc4420", 8.5), worn)
    for start, way in ((-14, 0), 1.4), ((11, 22), -1.8), ((-3, 33), 0.4):
        surface.carve(stroke(wander(surface.random, start, way, 12), 0.22, 0.06), 0.3, 0.6)
    surface.grime(0.28, 7)
    return surface.lit()


RECIPES = recipes(txt_light_pole=light_pole, txt_light=light, txt_red_metal=red_metal,
                  txt_cement_painted=cement_painted)
