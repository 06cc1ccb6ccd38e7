"""Plants that lie on the low pyramid or on a flat square, seen from above."""

import numpy as np

from props.figures import disc, leaf, oval, polar, spokes, stroke, turned
from props.fittings import foliage_leaf
from props.surface import Surface, mix, ramp, recipes

PATCH = (-26, -26, 26, 26)
BOX_GREEN = ("#0f2410", "#28521f", "#53872f", "#a3c257")
HOLLY_GREEN = ("#0a1f16", "#1b4a2c", "#38793f", "#7fb366")
OLIVE_GREEN = ("#16240e", "#3a5a1f", "#668a33", "#a2b95a")


def leafy_mass(surface, clumps, palette, leaf_length, density=2.6):
    """Heaps leaves over domed clumps, each (centre, radius, height of its foot), the lowest leaves first."""
    random, leaves = surface.random, []
    summit = max(foot for _, _, foot in clumps) or 1
    for centre, radius, foot in clumps:
        surface.add(disc(centre, radius * 0.85), palette[0], rise=0, z=0, ragged=radius * 0.05)
        tone = random.normal(0, 0.05)
        for _ in range(int(density * 7 * (radius / leaf_length) ** 2)):
            out, way = np.sqrt(random.uniform()), random.uniform(0, 2 * np.pi)
            dome = np.sqrt(1 - out**2)
            light = 0.14 + 0.54 * dome + 0.2 * foot / summit - 0.2 * out * np.sin(way + 0.7) + tone
            leaves.append((foot + radius * 0.55 * dome + random.uniform(0, leaf_length * 0.2),
                           polar(out * (radius - leaf_length * 0.3), way, centre), way + random.normal(0, 0.7), light))
    for z, base, angle, light in sorted(leaves, key=lambda each: each[0]):
        length = leaf_length * random.uniform(0.75, 1.2)
        foliage_leaf(surface, base, angle, length, length * 0.56, palette, light, z * 0.6)


def ringed_clumps(random, rings):
    """Clumps in rings, each (count, distance from the middle, radius, height of the foot)."""
    return [(polar(distance * random.uniform(0.82, 1.05), way + random.normal(0, 0.1)),
             radius * random.uniform(0.8, 1.12), foot * random.uniform(0.8, 1.2))
            for count, distance, radius, foot in rings for way in spokes(count, random.uniform(0, 7))]


def shrub(name, palette, leaf_length):
    surface = Surface(name, PATCH)
    clumps = ringed_clumps(surface.random, [(9, 14.5, 7, 0.5), (4, 8, 7.5, 2.5), (1, 1, 7, 4.5)])
    leafy_mass(surface, clumps, palette, leaf_length)
    return surface


def scattered(random, count, reach):
    """Points spread evenly but not regularly over a disc."""
    golden_angle = np.pi * (3 - np.sqrt(5))
    return [polar(reach * np.sqrt((k + 0.5) / count), k * golden_angle) + random.normal(0, reach / 16, 2)
            for k in range(count)]


def bush():
    return shrub("bush", BOX_GREEN, 3.8).lit(outline=0.45, shade=0.7)


def bush_red_fruit():
    surface = shrub("red fruit", HOLLY_GREEN, 4.4)
    for bunch in scattered(surface.random, 15, 17):
        for way in spokes(surface.random.integers(2, 5), surface.random.uniform(0, 7)):
            colour = mix("#c21f1a", "#f4502c", surface.random.uniform())
            surface.add(disc(polar(1.15, way, bunch), 1.15), colour, rise=0.9, bevel=1.15, z=5, gloss=0.7, edge=0.3)
    return surface.lit(outline=0.45, shade=0.6)


def yellow_flower():
    surface = shrub("yellow flower", OLIVE_GREEN, 3.6)
    for heart in scattered(surface.random, 24, 17.5):
        size = surface.random.uniform(2, 3)
        colour = mix("#f0b91f", "#ffe66a", surface.random.uniform())
        for way in spokes(6, surface.random.uniform(0, 7)):
            surface.add(leaf(polar(size, way, heart), way + np.pi, size, size * 0.68), colour, rise=0.2, z=5.2)
        surface.add(disc(heart, size * 0.27), "#94500f", rise=0.4, bevel=0.6)
    return surface.lit(outline=0.45, shade=0.55)


def veined_leaf(surface, base, angle, length, width, colour, z):
    """A large glossy leaf with a pale rib and side veins."""
    figure = leaf(base, angle, length, width)
    surface.add(figure, colour, rise=width * 0.13, bevel=width / 2, z=z, gloss=0.16, ragged=0.1, edge=0.5)
    for along in np.linspace(0.08, 0.76, 7) * length:
        for side in -1, 1:
            vein = stroke([turned((along, 0), angle, base),
                           turned((along + width * 0.4, side * width / 2), angle, base)], 0.17, 0.08) & figure
            surface.carve(vein, 0.08, 0)
            surface.paint(vein, "#b5d27c", 0.38)
    surface.paint(stroke([base, polar(length * 0.93, angle, base)], width * 0.04, 0.08), "#c6dc8e", 0.8)


def big_leaves():
    surface = Surface("big leaves", PATCH)
    for tier, (count, length, width) in enumerate([(8, 23, 11), (6, 18, 10), (4, 11.5, 7)]):
        for way in spokes(count, tier * 0.45) + surface.random.normal(0, 0.11, count):
            tone = 0.38 + 0.2 * tier + surface.random.normal(0, 0.06) + 0.04 * surface.noise(6)
            veined_leaf(surface, polar(1.6 - tier * 0.6, way), way, length * surface.random.uniform(0.86, 1.03), width,
                        ramp(("#0f2c16", "#256131", "#4b9440", "#96c75c"), tone), z=1.6 * tier)
    surface.stain("#8d7a30", 0.7 * surface.patches(2.4, 5, bias=np.hypot(surface.x, surface.y) / 22))
    return surface.lit(outline=0.45)


def mushrooms():
    surface = Surface("mushrooms", PATCH)
    random = surface.random
    for centre in (-8, -7), (10, 4), (-6, 12):
        for _ in range(70):
            foliage_leaf(surface, polar(random.uniform(0, 6), random.uniform(0, 7), centre), random.uniform(0, 7),
                         random.uniform(2.5, 4), 1.5, ("#33240f", "#5d5a22", "#5f8030"), random.uniform(), 0)
    caps = [((-15, -3), 2.4), ((-2, -13), 2.8), ((16, 10), 2.3), ((14, -3), 2.9), ((-12, 15), 2.2), ((0, 16), 2.6),
            ((8, -17), 1.9), ((-18, 7), 1.7), ((-2, -4), 2), ((-6, 11), 4), ((9, 5), 4.8), ((-9, -8), 5.4)]
    for centre, radius in caps:
        out = np.hypot(surface.x - centre[0], surface.y - centre[1]) / radius
        spotted = radius > 2.85
        colours = ("#8f3a17", "#c0652a", "#dfa05a") if spotted else ("#8a6238", "#cdb083", "#efe2c2")
        surface.add(disc(centre, radius), ramp(colours, out), rise=radius * 0.6, bevel=radius, z=1.5, gloss=0.25,
                    ragged=0.08, edge=0.5)
        for spot in scattered(random, int(radius * 2.4), radius * 0.82) if spotted else ():
            surface.add(oval(spot + centre, *random.uniform(0.35, 0.62, 2)), "#f3ead2", rise=0.15, bevel=0.3)
    return surface.lit(outline=0.35)


def tall_grass():
    surface = Surface("tall grass", PATCH)
    random = surface.random
    tufts = [*(polar(random.uniform(6, 9.5), way) for way in spokes(5)), (0, 0)]
    for rank in np.linspace(0, 1, 44):
        for tuft in tufts:
            way, length = random.uniform(0, 7), random.uniform(8, 15) * (1.05 - 0.2 * rank)
            palette = ("#6b6528", "#c4b565") if random.uniform() < 0.16 else ("#27481a", "#5a8a2e", "#aac862")
            surface.add(leaf(polar(1.5, random.uniform(0, 7), tuft), way, length, 1.05, random.normal(0, 0.22)),
                        ramp(palette, 0.25 + rank * 0.6 + random.normal(0, 0.12)), rise=0.2, bevel=0.7, z=rank * 1.5)
    return surface.lit(outline=0.15, shade=0.6)


RECIPES = recipes(txt_bush=bush, txt_bush_red_fruit=bush_red_fruit, txt_yellow_flower=yellow_flower,
                  txt_big_leaves=big_leaves, txt_mushrooms=mushrooms, txt_tall_grass=tall_grass)
