"""Hay and the tractor."""

import numpy as np

from props.figures import box, disc, polar, slab, spokes, stroke
from props.fittings import BLACK, STEEL, bolt, vent
from props.surface import Surface, atlas, mix, ramp, recipes

STRAW = ("#4d3410", "#9a7427", "#d0aa47", "#f3df90")
TWINE = "#6b3418"
TRACTOR_RED = ("#9c2a1b", "#cd4a2b")
CREAM = "#ddd0a4"


def strew(surface, count, place, length=6.0, thickness=0.24):
    """Heaps straws, the later ones paler. `place()` gives each its middle, its angle and the height under it."""
    random = surface.random
    for rank in np.linspace(0, 1, count):
        middle, angle, z = place()
        half = polar(length * random.uniform(0.25, 0.6), angle)
        surface.add(stroke([middle - half, middle + half], thickness, thickness * 0.6),
                    ramp(STRAW, 0.4 + 0.38 * rank + random.normal(0, 0.14)), 0.12, thickness, z=z + rank * 0.4)


def combed_straw(name, bounds, count):
    """Pressed hay, whose straws lie along x."""
    surface = Surface(name, bounds, 6).fill(STRAW[1])
    random = surface.random
    strew(surface, count, lambda: (random.uniform(bounds[:2], bounds[2:]), random.normal(0, 0.22), 0))
    surface.colour *= 1 + 0.07 * surface.noise(6, 1.5, (1, 4))[..., None]
    return surface


def tie(surface, start, end):
    """Twine that bites into the hay."""
    line = stroke([start, end], 0.3)
    surface.height -= 0.7 * np.exp(np.minimum(line.depth(surface.x, surface.y), 0) / 0.9)
    surface.add(line, TWINE, 0.35, 0.3)


def hay():
    surface = combed_straw("hay", (0, 0, 18, 18), 900)
    surface.height += np.minimum(surface.whole.depth(surface.x, surface.y), 2) * 0.5
    for x in 5, 13:
        tie(surface, (x, -1), (x, 19))
    surface.darken_border(2, 0.85)
    return surface.lit()


def bales():
    """The round bale: its coiled end, between the strips that wrap its side."""
    end = Surface("bale end", (-21, -21, 21, 21), 5).fill(STRAW[1])

    def coiled():
        way = end.random.uniform(0, 2 * np.pi)
        return polar(29 * np.sqrt(end.random.uniform()), way, (0.3, 1)), way + np.pi / 2 + end.random.normal(0, 0.15), 0

    strew(end, 3600, coiled, 4.5)
    end.carve(stroke([polar(turn * 0.55, turn, (0.3, 1)) for turn in np.arange(1, 38, 0.3)], 0.28), 0.5, 0.45)

    def side(name, shades):
        surface = combed_straw(name, (0, 0, 52, 40), 4200)
        for y in 6, 15.3, 24.7, 34:
            tie(surface, (-1, y), (53, y + 0.4))
        surface.colour *= np.interp(surface.x, np.linspace(0, 52, len(shades)), shades)[..., None]
        surface.darken_border(1.6, figure=box(-9, 0, 61, 40))
        return surface.lit()

    # The strips are squeezed to a fifth, so the picture is wide.
    return atlas((768, 192), [(end.lit(), (0, 0, 1, 1)),
                              (side("bale left", (0.6, 0.5, 0.5, 0.45, 0.85)), (0, 0, 0.338, 1)),
                              (side("bale top", (0.85, 1.12, 0.88, 0.45)), (0.767, 0, 1, 1))])


def hay_pile():
    """A heap that is alight: charred in the middle, with embers."""
    surface = Surface("hay pile", (-29, -29, 29, 29))
    random = surface.random
    surface.add(disc((0, 0), 18), STRAW[0], 0, ragged=1)

    def heaped():
        out, way = 22.5 * random.uniform() ** 0.62, random.uniform(0, 2 * np.pi)
        return polar(out, way), way + random.normal(0, 0.75), 5 * np.cos(out / 15)

    strew(surface, 2600, heaped, 8, 0.32)
    heat = 1 - np.hypot(surface.x, surface.y) / 13 + 0.2 * surface.noise(9)
    surface.stain("#19110b", np.clip(heat * 2.2 + 0.3, 0, 0.9))
    embers = surface.patches(0.7, 2.5, 1.2) * np.clip(heat * 4, 0, 1)
    surface.glow += ramp(("#000000", "#b3280a", "#ffae36"), embers)
    return surface.lit(outline=0.25)


def tractor_hood():
    hood = Surface("hood", (0, -10, 39, 10), 5)
    paint = hood.mottled(*TRACTOR_RED, 10)
    hood.fill(BLACK).add(box(0, -10, 39, 10, 1.5), paint, 2.4, 5, gloss=0.35)
    for side in -1, 1:
        hood.paint(slab((18, side * 7.2), 33, 1.1), CREAM, 0.9)
    hood.carve(box(9.5, -10, 9.9, 10))
    hood.add(stroke([(25, 0), (35, 0)], 0.5), STEEL, 0.4, 0.5, gloss=0.5)
    hood.scratch(18, CREAM)
    hood.rust(1.3)
    # The seat is cut from this intake, and takes its slats for the pleats of its cushion.
    hood.add(box(12, -4, 24, 4, 1.2), "#45403a", 0.5, 0.8, gloss=0.2, edge=0.6)
    vent(hood, 13, -3, 23, 3, 7)
    hood.add(box(35.5, -6, 38.6, 6, 0.6), STEEL, 0.4, 0.4, gloss=0.4, edge=0.5)
    for y in np.arange(-4.8, 5, 1.2):
        hood.carve(slab((37, y), 2.2, 0.6), dark=0.85)
    hood.paint(disc((29, -4.3), 3), BLACK, 0.6, soft=3)
    hood.add(disc((29, -4.3), 1.7), "#6c625a", 1.5, 0.5, gloss=0.3, edge=0.5)
    hood.carve(disc((29, -4.3), 1.1), dark=0.95)
    bolt(hood, (5, 0), 1.5)
    hood.grime()
    hood.darken_border(0.9)
    return hood.lit()


def tractor_body():
    body = Surface("chassis", (0, -15, 30, 15), 5)
    body.fill(body.mottled(*TRACTOR_RED) * 0.85, 0.2)
    body.add(box(3.5, -6.5, 32, 5), body.mottled("#3d3c3a", "#6a6762", 4), 0.8, 1, gloss=0.2, edge=0.5)
    for x in np.arange(6, 26, 2.2):
        body.add(slab((x, -0.8), 0.7, 8.5, 0.3, 0.3), "#8a8781", 0.3, 0.3)
    body.add(box(-2, -16, 2.4, 16), "#4a4744", 1.5, 2, gloss=0.3, edge=0.5)
    for y in -11, -4, 4, 11:
        bolt(body, (1, y), 0.6)
    body.rust(1.1)
    body.stain("#4f3c24", 0.8 * body.patches(0.9, 5))
    for y in -15, 15:
        body.paint(stroke([(0, y), (30, -2)], 0.9), BLACK, 0.75, soft=1)
    return body.lit()


def steering_wheel():
    wheel = Surface("steering wheel", (-7, -7, 7, 7), 8)
    for way in spokes(3, np.pi):
        wheel.add(stroke([(0, 0), polar(5.5, way)], 0.6), STEEL, 0.4, 0.6, z=0, gloss=0.4)
    wheel.add(disc((0, 0), 6.4).rim(1.4), "#47423d", 0.7, 0.7, z=0.3, gloss=0.5)
    wheel.add(disc((0, 0), 1.6), CREAM, 0.8, 1.2, z=0.4, gloss=0.4, edge=0.4)
    return wheel.lit(outline=0.25)


def tractor_wheel():
    """The tread is the disc's rim drawn out, so the lugs round the rim become bars across it."""
    wheel = Surface("wheel", (-22.7, -22.7, 22.7, 22.7), 4)
    wheel.fill("#171615").add(disc((0, 0), 17).rim(7), "#35322f", 1.5, 3.5, gloss=0.1)
    lugs = mix("#57534d", "#77613f", wheel.patches(0, 9, 1))
    for way in spokes(28):
        wheel.add(slab(polar(19.5, way), 9, 2.1, way, 0.4), lugs, 0.5, 0.6)
    wheel.add(disc((0, 0), 10.5), CREAM, 0.8, 0.8, z=0.5, gloss=0.3, edge=0.5)
    wheel.add(disc((0, 0), 9), CREAM, -1.4, 3, gloss=0.3)
    wheel.add(disc((0, 0), 3.2), TRACTOR_RED[1], 1.5, 2, gloss=0.4, edge=0.5)
    for way in spokes(6):
        bolt(wheel, polar(5, way), 0.7, "#6d6862")
    wheel.stain("#5b4428", 0.7 * wheel.patches(0.8, 7) * (np.hypot(wheel.x, wheel.y) < 16))
    return wheel.lit()


def tractor():
    return atlas((384, 320), [(tractor_body(), (0, 0, 0.5, 0.49)), (tractor_hood(), (0.5195, 0, 1, 0.4805)),
                              (tractor_wheel(), (0.5, 0.505, 1, 1.005)),
                              (steering_wheel(), (0.0117, 0.5156, 0.4844, 0.9844))], BLACK)


RECIPES = recipes(txt_hay=hay, txt_bales=bales, txt_hay_pile=hay_pile, txt_tractor=tractor)
