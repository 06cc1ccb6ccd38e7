"""Trees, the cactus and the office plant."""

import numpy as np
from scipy import ndimage

from kit.pictures import bleed, to_array, to_image
from props.figures import box, disc, leaf, polar, polygon, spokes, stroke, wander
from props.ground_plants import leafy_mass, ringed_clumps, veined_leaf
from props.surface import Surface, atlas, mix, ramp, recipes, unfolded

BARK = "#54402a"
# Where a cactus lobe has its ribs' feet and tops in the texture, from the front round to the back, and its tip.
CACTUS_RIBS = [((0.8296, 0.7957), (0.4375, 0.875)), ((0.8296, 0.5582), (0.4337, 0.5582)),
               ((0.8296, 0.3207), (0.3906, 0.25)), ((0.7969, 0.2813), (0.3906, 0.125))]
CACTUS_TIP = (0.2969, 0.6719)


def onto_crown(picture):
    """Undoes the crown's pinch: its mesh draws the texture's corners in to 0.77 of where a square has them."""
    pixels = to_array(bleed(picture))
    side = pixels.shape[0]
    down, across = (np.indices((side, side)) + 0.5) * 2 / side - 1
    pull = (1 - 14.1421 / 18.3848) * np.minimum(np.abs(down), np.abs(across))
    source = [(axis - np.sign(axis) * pull + 1) * side / 2 - 0.5 for axis in (down, across)]
    return to_image(np.dstack([ndimage.map_coordinates(pixels[..., k], source, order=3) for k in range(4)]))


def tree():
    surface = Surface("tree", (-60, -60, 60, 60))
    for way in spokes(9, 0.2):
        surface.add(stroke(wander(surface.random, (0, 0), way, 40, jitter=0.2), 2.6, 0.4), BARK, rise=1, bevel=2, z=0)
    clumps = ringed_clumps(surface.random, [(14, 45, 10.5, 1), (9, 32, 13.5, 7), (5, 18, 14, 14), (1, 3, 13, 21)])
    leafy_mass(surface, clumps, ("#0c1f0e", "#24491c", "#4f8029", "#a9c24e"), 4.8, density=2.4)
    # The trunk takes its colour from here, so a bough shows between the leaves.
    bough = stroke([(3.6, 2.9), (5.2, 4.4)], 1.5)
    surface.paint(bough, surface.mottled("#3a2d1c", BARK, 2), soft=0.5)
    return onto_crown(surface.lit(outline=0.6, shade=0.5))


def pine_tree():
    """One bough, growing up the picture from the trunk."""
    surface = Surface("pine", (-16, 0, 16, 46), 5)
    random = surface.random
    palette = ("#0a1714", "#17332b", "#2a5040", "#4f7862", "#a9c4bb")

    def twig(base, angle, length, z, light):
        surface.add(stroke([base, polar(length, angle, base)], 1.1, 0.3), palette[0], rise=0, z=z)
        for along in np.arange(0, length, 0.6):
            for side in -1, 1:
                tone = light + 0.4 * (along / length) ** 3 + random.normal(0, 0.09)
                needle = leaf(polar(along, angle, base), angle + side * random.uniform(0.35, 0.9), 2.5, 0.55)
                surface.add(needle, ramp(palette, tone), rise=0.1, bevel=0.3, z=z + 0.2)

    # Rows of short twigs fan out from the trunk and fill the picture, so that the boughs close into one cone.
    surface.add(polygon([(0, 8), (13, 16), (14, 38), (7, 46), (-7, 46), (-14, 38), (-13, 16)]), palette[0], rise=0)
    for row, reach in enumerate(np.arange(36, 0, -5.5)):
        for x in random.permutation(np.arange(-12, 13, 4) if row % 2 == 0 else np.arange(-10, 11, 4)):
            base = (x * 0.9, 48 - reach + abs(x) * 0.5 + random.normal(0, 0.9))
            way = -np.pi / 2 + x * (0.017 + row * 0.007) + random.normal(0, 0.1)
            twig(base, way, random.uniform(7, 9), row * 0.5, 0.42 - row * 0.025)
    lying = surface.patches(0.35, 11, 2.2, bias=0.5 * surface.noise(1.2) + (22 - surface.y) / 26)
    surface.stain(surface.mottled("#b4c6d2", "#eef4f8", 3), lying * np.clip(surface.colour[..., 1] * 8 - 0.55, 0, 0.92))
    surface.add(stroke([(-1.5, 46), (-1.5, 41)], 1.4), "#3d3020", rise=0.3, bevel=1.2)
    return surface.lit(outline=0.15, shade=0.5)


def palm_tree():
    frond = Surface("frond", (-10, 0, 10, 53), 5)
    random = frond.random
    for y in np.arange(5, 52, 1.45):
        length = np.interp(y, (5, 14, 30, 44, 52), (5, 11, 12, 10.5, 4))
        spread = np.interp(y, (5, 16, 52), (0.3, 0.85, 1.05))
        for side in -1, 1:
            tone = 0.62 - 0.13 * side - (y - 26) * 0.007 + random.normal(0, 0.08)
            colour = "#a59a45" if random.uniform() < 0.025 else ramp(("#123414", "#2b6224", "#5f9432", "#aac258"), tone)
            leaflet = leaf((0, y), -np.pi / 2 + side * (spread + random.normal(0, 0.06)),
                           length * random.uniform(0.88, 1.04), 2.1, -side * 0.12)
            frond.add(leaflet, colour, rise=0.35, bevel=1, z=y * 0.03, gloss=0.12, edge=0.2)
    # Short, dry leaflets at the base close the crown where the fronds meet.
    for way in random.permutation(np.linspace(-np.pi, 0, 15)):
        husk = leaf((0, 51.8), way, random.uniform(7.5, 9.6), 2.8)
        frond.add(husk, ramp(("#3c4a1a", "#5f7a2a", "#8f8a3c"), random.uniform()), 0.4, 1.2, z=1.7, edge=0.3)
    frond.add(stroke([(0, 53), (0, 4)], 0.8, 0.2), "#b7bd62", rise=0.4, bevel=0.6)

    trunk = Surface("palm trunk", (0, 0, 12, 60))
    trunk.fill(trunk.mottled("#6d5334", "#a2875a", 2, (4, 1)))
    trunk.height = 0.35 * ((trunk.y + 0.3 * trunk.noise(6, 2)) % 3)
    return atlas((272, 264), [(trunk.lit(), (0, 0, 0.18, 1)), (frond.lit(outline=0.25), (0.4063, 0, 0.7719, 1))])


def cactus():
    """A lobe's cap from above, its ribs meeting in a flower; and its sides, each two ribs wide."""

    def spines(surface, at):
        for way in spokes(5, surface.random.uniform(0, 7)):
            surface.paint(stroke([at, polar(1.0, way, at)], 0.13, 0.04), "#fbf3cf", 0.9)

    def ribbed(surface, turns):
        crest = np.abs(np.cos(turns * np.pi)) ** 0.8
        surface.fill(mix("#1f4a2a", surface.mottled("#5a9c4c", "#8cc264", 5), crest * 1.15), 0.1)
        surface.height += crest * 0.35

    cap, tip = Surface("cactus cap", (-9.4, -9.4, 9.4, 9.4), 7), (1.3, 0)
    way = np.arctan2(cap.y, cap.x - tip[0] * np.clip(1 - np.hypot(cap.x, cap.y) / 9, 0, 1))
    ribbed(cap, way * 10 / (2 * np.pi))
    cap.darken_border(1.5, 0.7, polygon([polar(9.1, way) for way in spokes(5, 0)]))
    for way in spokes(10, 0):
        spines(cap, polar(5.7, way, (0.5, 0)))
    for reach, colour, first in (3.0, "#d8386e", 0), (2.0, "#ff86a8", np.pi / 7):
        for way in spokes(7, first):
            cap.add(stroke([tip, polar(reach - 0.6, way, tip)], 0.3, 0.65), colour, 0.3, 0.4, z=0.5, edge=0.25)
    cap.add(disc(tip, 0.75), "#ffe27a", 0.3, 0.5)

    side = Surface("cactus side", (0, 0, 10, 34), 6)
    ribbed(side, side.x / 5)
    side.stain("#57552c", (side.y - 16) / 30)
    side.stain("#0e2412", 0.6 * np.exp(-side.y / 1.5))
    for x in 0, 5, 10:
        for y in np.arange(3, 34, 4.2):
            spines(side, (x, y))

    from_above, from_aside, triangles = cap.lit(), side.lit(), []
    cap_tip, *rim = (np.array([tip] + [polar(9.1, way) for way in spokes(5, 0)]) + 9.4) / 18.8
    for k, ((foot, top), (next_foot, next_top)) in enumerate(zip(CACTUS_RIBS, CACTUS_RIBS[1:])):
        triangles += [(from_above, [rim[k], rim[k + 1], cap_tip], [top, next_top, CACTUS_TIP]),
                      (from_aside, [(0, 1), (1, 1), (1, 0)], [foot, next_foot, next_top]),
                      (from_aside, [(1, 0), (0, 0), (0, 1)], [next_top, top, foot])]
    return unfolded(384, triangles)


def plant_potted():
    pot = Surface("pot", (0, 0, 50, 100), 2)
    pot.fill(pot.mottled("#9c4f2c", "#c4744a", 12))
    pot.add(box(-5, -5, 5, 105), "#cf8558", rise=1, bevel=1.5)
    # The soil is a speck of the pot's side; a painted band hides it there.
    pot.paint(box(9.3, -5, 14, 105), "#38261a")
    soil = Surface("soil", (-11, -11, 11, 11), 3)
    soil.fill("#b5673e").add(disc((0, 0), 6.6), soil.mottled("#20150d", "#4a3422", 3), rise=-1, bevel=1)

    blade = Surface("potted leaf", (-3.5, 0, 3.5, 17), 14)
    edge = np.abs(blade.x) / 3.4 + 0.08 * blade.noise(2)
    veined_leaf(blade, (0, 16.9), -np.pi / 2, 16.9, 6.5, ramp(("#2c7a38", "#3d9440", "#a9cf5e"), edge), z=0)
    leaf_picture = blade.lit(outline=0.22).rotate(180)
    return atlas((448, 448), [(pot.lit(), (0, 0, 0.49, 1)), (soil.lit(), (0.1029, 0.2382, 0.1304, 0.2657)),
                              (leaf_picture, (0.505, 0, 1, 1))])


RECIPES = recipes(txt_tree=tree, txt_pine_tree=pine_tree, txt_palm_tree=palm_tree, txt_cactus=cactus,
                  txt_plant_potted=plant_potted)
