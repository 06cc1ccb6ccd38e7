"""The big rock and the zombies' portal."""

import numpy as np
from scipy import ndimage

from kit.bedrock import LICHEN, MOSS, STONE_TONES
from props.figures import disc, oval, polar, polygon, slab, spokes, stroke, turned, wander
from props.surface import Surface, ramp, recipes

ROCK_OUTLINE = [(5, 2), (151, -2), (158, 7), (160, 44), (212, 48), (218, 59), (215, 129), (210, 135), (58, 136),
                (54, 129), (48, 107), (8, 104), (0, 97), (-2, 11)]
SPIKE_FEET = [(-41.58, -23.76), (0, -47.52), (38.61, -14.85), (20.79, 38.61), (-35.64, 32.67)]
HELLFIRE = ("#000000", "#4d040c", "#c2160f", "#ff6a1c", "#ffe9a0")
BONE = "#d9cdaa"


def facets(surface, count, tilt, warp):
    """Heights of plates that each lean their own way, a number for each plate, and the distance to a joint."""
    plate, centres, joint = surface.cells(count, warp)
    lean = surface.random.normal(0, tilt, (count, 2))[plate]
    height = lean[..., 0] * (surface.x - centres[plate, 0]) + lean[..., 1] * (surface.y - centres[plate, 1])
    return height, surface.random.normal(0, 1, count)[plate], joint


def brown_rock():
    surface = Surface("rock", (0, 0, 216, 137.14), 3.5)
    random = surface.random
    inward = polygon(ROCK_OUTLINE).depth(surface.x, surface.y)
    slabs, tone, joint = facets(surface, 34, 0.16, 0.9)
    chips, chip_tone, _ = facets(surface, 200, 0.1, 0.4)
    # Weather has worn the beds back one by one, into ledges that follow the outline.
    bed = np.minimum(inward, 40) / 11 + 0.22 * tone + 0.14 * surface.noise(40, 4, falloff=1.7)
    ledges = np.floor(bed) + np.clip(bed % 1 / 0.22, 0, 1)
    opening = np.clip(0.4 + 0.6 * surface.noise(40, 10), 0.01, 1.4)
    crack = np.clip(1 - joint / opening, 0, 1) * np.clip(opening * 2, 0, 1)
    surface.fill(ramp(STONE_TONES, 0.46 + 0.06 * ledges + 0.04 * tone + 0.02 * chip_tone + 0.05 * surface.noise(14)))
    surface.height = 1.3 * ledges + 0.35 * slabs + 0.55 * chips - 0.7 * crack + 0.1 * surface.noise(6, 0.5, falloff=1.2)
    surface.stain("#2b251e", 0.4 * crack**2)
    damp = np.clip(ndimage.gaussian_filter(surface.height, 3 * surface.scale) - surface.height, 0, 1)
    surface.stain(MOSS, 0.5 * surface.patches(1.7, 22, 2, bias=damp))
    surface.stain(LICHEN, 0.4 * surface.patches(2.2, 3, bias=0.6 * surface.noise(30, 10)))
    for _ in range(36):
        pebble = slab(random.uniform((0, 0), (216, 137)), *random.uniform(1.2, 3.2, 2), random.uniform(0, 7), 0.5)
        surface.add(pebble, ramp(STONE_TONES, random.uniform(0.3, 1)), 0.7, 0.9, ragged=0.15, edge=0.2)
    # A broken brink falls away into shade, as on the cliffs.
    brink = inward - 6 + 1.8 * surface.noise(30, 4, falloff=1.4) + 1.6 * chip_tone
    surface.colour *= 1 - 0.36 * np.clip(-brink / 1.2, 0, 1)[..., None]
    surface.darken_border(6, 0.6, polygon(ROCK_OUTLINE))
    return surface.lit(shade=0.25)


def sigil(random, centre, angle):
    """An eye, a crescent or a hook, with a dot or two beside it."""
    eye = oval((0, 0), 1.5, 2.4).rim(0.55) | disc((0, 0), 0.5)
    crescent = disc((0, 0), 2) - disc((0.9, 0), 1.75)
    hook = stroke([polar(0.3 + turn * 0.26, turn) for turn in np.arange(0, 7.5, 0.6)], 0.3)
    mark = (eye, crescent, hook)[random.integers(3)].put((0, 0), random.integers(4) * np.pi / 2)
    for side in (1, -1)[:random.integers(1, 3)]:
        mark |= disc((2.6, side * 2.9), 0.5)
    return mark.put(centre, angle)


def skull(surface, centre, angle):
    bone = surface.mottled("#a89a76", BONE, 2)
    surface.add(slab(polar(2.3, angle, centre), 2.8, 3, angle, 0.7), bone, 0.8, 1, z=3, edge=0.5)
    surface.add(oval((0, 0), 2.9, 2.5).put(centre, angle), bone, 1.6, 2.4, z=3.2, gloss=0.15, edge=0.4)
    for side in -1, 1:
        surface.carve(disc(turned((1.1, side * 1.1), angle, centre), 0.78), 0.6, 0.92)
        surface.carve(slab(turned((3.2, side * 0.5), angle, centre), 1, 0.25, angle), 0.2, 0.7)
    surface.carve(disc(polar(2.2, angle, centre), 0.36), 0.4, 0.9)


def zombie_spawner():
    """A whirling pit in a ring of carved stones. The spikes show strips of it: stone at both ends and fire between."""
    surface = Surface("spawner", (-47.53, -50.44, 43.65, 44.62), 4)
    random = surface.random
    out, way = np.hypot(surface.x, surface.y), np.arctan2(surface.y, surface.x)
    basalt = surface.mottled("#2a2429", "#51474c", 7)
    crust = disc((-1.9, -2.9), 43)
    for foot in *SPIKE_FEET, (-31, -31), (28.5, -31), (-26, 32), (23, 32):
        crust |= stroke([np.multiply(foot, 0.7), np.multiply(foot, 0.93)], 10, 5)
    surface.add(crust, basalt * 0.8, 1, 2, ragged=0.6)
    plates, _, joint = facets(surface, 120, 0.2, 0.4)
    surface.height += (plates + np.minimum(joint, 0.9)) * surface.cover
    fire = np.clip(1 - joint / 0.6, 0, 1) * np.clip((46 - out) / 17, 0, 0.66) * (out > 31)

    limestone = (basalt + 0.42) * (1, 0.95, 0.78)  # Pale, so that the spikes stand out from the crust.
    for angle in spokes(15):
        wedge = polygon([(22.6, -4.5), (32.4, -6.4), (32.4, 6.4), (22.6, 4.5)]).put((0, 0), angle)
        surface.add(wedge, limestone * random.uniform(0.85, 1.1), 1.2, 1.2, z=2, ragged=0.16, edge=0.5)
        fire *= wedge.depth(surface.x, surface.y) < 0
        mark = sigil(random, polar(27.7, angle), angle)
        surface.carve(mark.grown(0.35), 0.5, 0.92)
        fire = np.maximum(fire, np.clip(mark.depth(surface.x, surface.y) * 8 + 0.5, 0, 0.74))
    surface.height += 0.07 * surface.noise(2.5)

    # Noise wound round the middle, ever tighter, makes the whirl.
    wound = way + 2.6 * np.log(out + 2)
    rows, columns = (np.array([np.sin(wound), np.cos(wound)]) * (9 + out * 0.22) + 46) * surface.scale
    whirl = ndimage.map_coordinates(surface.noise(9, 0.7, falloff=1.3), [rows, columns], order=1)
    pit = np.clip((23 - out + 0.35 * surface.fray) * 3, 0, 1)
    surface.stain("#050103", pit)
    fire = np.maximum(fire, pit * np.clip((out - 3.5) / 15, 0, 1) * (0.46 + 0.17 * whirl + 0.34 * (out / 23) ** 9))
    surface.glow += ramp(HELLFIRE, fire) + ramp(HELLFIRE[:3], ndimage.gaussian_filter(fire, 1.8 * surface.scale)) * 0.5

    unlit = surface.colour.copy()
    for angle in 0.35, 1.75, 3.0, 4.2, 5.4:
        skull(surface, polar(37, angle), angle + np.pi + random.normal(0, 0.5))
        shaft = wander(random, polar(37, angle + 0.13), angle + 1.6, 6.5, 1, 0.4)
        surface.add(stroke(shaft, 0.5) | disc(shaft[0], 0.9) | disc(shaft[1], 0.9), BONE, 0.6, 0.7, z=2.5, edge=0.4)
    surface.glow *= np.all(surface.colour == unlit, axis=-1)[..., None] * surface.cover[..., None]
    return surface.lit(outline=0.5, shade=0.7)


RECIPES = recipes(txt_brown_rock=brown_rock, txt_zombie_spawner=zombie_spawner)
