"""What the bathers left behind."""

import numpy as np

from props.figures import box, disc, oval, polygon, slab, stroke
from props.fittings import BLACK, STEEL, blood
from props.surface import Surface, atlas, mix, recipes

CANVAS = "#efe7d0"
COOLER_BLUE = "#2673b8"


def beach_umbrella():
    """One of the eight gores, with the pole's colour beside its tip."""
    surface = Surface("umbrella", (-11, 0, 11, 31), 7)
    across = surface.x / np.maximum(11 * (surface.y - 0.48) / 30.5, 0.01)
    teal = surface.mottled("#178c93", "#35b0ac", 8)
    surface.fill(mix(teal, CANVAS, 0.5 + surface.x * 8))
    # The cloth sags between its ribs, and puckers along them.
    sag = 1 - np.clip(across, -1, 1) ** 2
    surface.height = -sag * surface.y * 0.05 + 0.05 * surface.noise(2.5, 1, (1, 5)) * (1 - sag)
    surface.colour *= (1.04 - 0.14 * (surface.y / 31) ** 2)[..., None]
    surface.paint(box(-11, 24.3, 11, 25.8), "#e8762a", 0.95)
    surface.grime(0.14)
    for side in -1, 1:
        surface.add(stroke([(0, 0.48), (side * 11, 31)], 0.28), "#4b5553", 0.3, 0.28)
    surface.add(box(-11, -1, 11, 2.6), "#d9c9a0", 0.8, 1, gloss=0.4, edge=0.7)
    hem = oval((0, 31.6), 11.2, 3)
    surface.paint(hem.grown(0.6), BLACK, 0.7, soft=0.3)
    surface.cut(hem)
    surface.add(box(-7.2, 0, -3.8, 4.8), mix("#e6e6e0", "#6f7474", np.abs(surface.x + 5.6) / 1.3), 0, z=0)
    return surface.lit(shade=0.4)


def cooler():
    lid = Surface("cooler lid", (-9, -5, 9, 5), 8).fill(COOLER_BLUE)
    lid.add(box(-8.1, -4.2, 8.1, 4.2, 1), "#e9e9e0", 0.8, 0.9, gloss=0.3, edge=0.3)
    for x in -5.6, 5.6:
        for y in -1.8, 1.8:
            lid.add(disc((x, y), 1.25), "#c3c7c4", -0.4, 0.35)
    lid.add(box(-3.4, -1.4, 3.4, 1.4, 0.7), "#b9bebd", -0.4, 0.4)
    lid.add(slab((0, 0), 6.2, 1.2, 0, 0.5), COOLER_BLUE, 0.8, 0.6, gloss=0.5)
    blood(lid, (3, 3), 0.8)
    lid.grime(0.18, 5)
    lid.darken_border(0.55)

    side = Surface("cooler side", (-9, 0, 9, 11), 6)
    side.fill(side.mottled("#1d5f9e", "#3585c6"), 0.2)
    side.add(box(-10, -1, 10, 2.2), "#dedfd6", 0.6, 0.5)
    side.add(box(-6.5, 4.5, 6.5, 9, 1), COOLER_BLUE, -0.3, 0.5)
    side.add(slab((0, 2.6), 2.2, 2.6, 0, 0.3), STEEL, 0.5, 0.4, gloss=0.5, edge=0.5)
    side.stain("#b9a374", 0.8 * side.patches(1.5, 2, bias=(side.y - 6) / 2.5))
    side.darken_border(0.6, 0.5)
    return atlas((128, 128), [(side.lit(), (0, 0.4531, 1, 1)), (lid.lit(), (0, 0, 1, 0.4844))])


def water_raft():
    """A swimming ring unrolled, its inner edge at the top. The middle stays plain: one segment is cut from it."""
    surface = Surface("raft", (0, 0, 24, 12), 8)
    white = (np.abs(surface.x - 12.4) - 6.2) * 8
    surface.fill(mix(surface.mottled("#ee5a1c", "#f9772b"), "#f4f0e2", white + 0.5))
    surface.colour *= np.interp(surface.y, (0, 0.8, 2.2, 6.2, 9.5, 11.2, 12), (0.3, 0.6, 0.92, 1.06, 0.88, 0.6, 0.25))[
        ..., None]
    surface.paint(box(-1, 5.6, 25, 6.4), "#ffffff", 0.3, soft=1)
    surface.add(stroke([(x, 9.2 + 0.5 * np.cos(x / 1.9)) for x in range(25)], 0.25), "#d9cba0", 0.3, 0.25, edge=0.3)
    surface.add(polygon([(14.5, 6.9), (16.5, 6.7), (16.7, 8.2), (14.7, 8.4)]), "#b9bcb6", 0.1, 0.2, edge=0.3)
    surface.grime(0.1)
    return surface.lit()


RECIPES = recipes(txt_beach_umbrella=beach_umbrella, txt_cooler=cooler, txt_water_raft=water_raft)
