"""Blood, webs, flames, and the ground that bursts where a zombie rises."""

import numpy as np
from scipy import ndimage

from kit.embossing import Embossing, disc, line, placed, polar, shape, star, through
from kit.recipes import recipes
from kit.tones import gradient, ramp

SILK, SILK_EDGE = "#eef4e2", "#26301e"
BLOOD = "#cf1712"
FLAME_FRAMES = 16


def spokes(random, count, jitter=0.25):
    """`count` angles all the way round, unevenly spaced."""
    return (np.arange(count) + random.uniform(-jitter, jitter, count)) * 2 * np.pi / count


def blood():
    picture = Embossing("blood", (20, 20), 5)
    random = picture.random
    splash = disc(-0.6, 0.4, 4.3, BLOOD) + disc(2, -1.6, 3, BLOOD) + disc(-2.4, 2.8, 2.4, BLOOD)
    for turn, reach, width in (-28, 9.2, 2.6), (8, 7, 2), (70, 6.4, 2.4), (128, 9, 2.2), (172, 7, 2.6), (250, 7.6, 2.4):
        curl = random.uniform(-1.6, 1.6)
        splash += placed(shape(f"M1 {-width}Q5 -1.2 {reach} {curl}Q5 0.6 1 {width}Z", BLOOD), turn=turn)
    for x, y, size in (5.4, 5.2, 1.1), (-6.2, -4.6, 0.9), (2.4, -7.4, 0.8), (-0.6, 8, 0.6):
        splash += disc(x, y, size, BLOOD)
    clots = line("M-2.6 2.4Q0 2.6 0.6 0.4T3 -1.4", "#7c060c", 1.9, 0.7)
    picture.piece(splash, clots, dents=clots, bevel=2.2, gloss=0.8, wear=0.04)
    return picture.outline(0.35, "#3c0406").image()


def web():
    picture = Embossing("web", (36, 36), 4)
    random = picture.random
    angles = spokes(random, 10)
    ends = polar(random.uniform(14.5, 16.4, angles.size), angles)
    threads = "".join(line(through([(0, 0), end]), SILK, 0.95) + disc(*end, 0.9, SILK) for end in ends)
    for share in 0.28, 0.48, 0.68, 0.88:
        knots = ends * share * random.uniform(0.93, 1.07, (angles.size, 1))
        for start, end in zip(knots, np.roll(knots, 1, axis=0)):
            if random.uniform() < 0.92:
                sag = (start + end) * 0.41
                threads += line(f"M{start[0]} {start[1]}Q{sag[0]} {sag[1]} {end[0]} {end[1]}", SILK, 0.7)
    picture.piece(threads + star(random.uniform(1.8, 3.4, 12), "#d6eab0"), bevel=0.3, wear=0.03)
    return picture.outline(0.5, SILK_EDGE).image()


def web_mass():
    picture = Embossing("web mass", (12, 12), 6)
    picture.piece(star(picture.random.uniform(3.9, 4.7, 18), "#c2d69c"), bevel=4, wear=0.1)
    for angle in spokes(picture.random, 9, 0.5):
        strand = line(f"M-4.6 -1.6Q0 {picture.random.uniform(-5, 3)} 5 -1", SILK, 0.6)
        picture.piece(placed(strand, turn=np.degrees(angle)), bevel=0.3, shadow=0.4)
    return picture.outline(0.4, SILK_EDGE).image()


def flame(age):
    """One puff at `age` from 0 to 1: it swells white-hot, tears into tongues, reddens and leaves a little smoke."""
    picture = Embossing("flame", (40, 40), 2.4)
    billows, swirl, sparks = picture.noise(15, 2.4, 1.3), picture.noise(20, 8, 1.5), picture.noise(2.6, 1.3)
    radius = 7 + 11.5 * age**0.45
    angle = np.arctan2(picture.y, picture.x) + swirl * 0.2 * (0.4 + age) + age * 0.5
    source = (polar(picture.reach**0.75 * 2.4 / (0.7 + age * 0.7), angle) + 20) * picture.fineness
    billows, sparks = (ndimage.map_coordinates(field, source.T[::-1], order=1, mode="grid-wrap").T
                       for field in (billows, sparks))
    body = 1 - (picture.reach / radius) ** 1.6 + billows * (0.13 + 0.13 * age)
    heat = body * (1.05 - 0.5 * age) - 0.62 * age**3
    fade = ramp(picture.reach, 19.8, 16) * min(1, 0.55 + age * 5)
    picture.over("#2e2622", ramp(body, -0.3, 0.6) * ramp(age, 0.3, 0.8) * ramp(age, 1.05, 0.75) * 0.4 * fade)
    picture.over(gradient(heat, {0: "#b81c06", 0.2: "#f0520a", 0.45: "#ff9c18", 0.7: "#ffdc4c", 1: "#fffad0"}),
                 ramp(heat, -0.1, 0.3) * 0.94 * fade)
    picture.over("#ffc850", ramp(sparks, 2.3, 2.8) * ramp(body, -0.7, -0.2) * np.sin(age * np.pi) * fade)
    return picture.image()


def eruption(opening, ooze):
    """The ground split as far as `opening` over a pool as wide as `ooze`, both from 0 to 1."""
    picture = Embossing("eruption", (56, 56), 3)
    random = picture.random
    for angle in spokes(random, 11, 0.35):
        reach = np.linspace(2, random.uniform(21, 26.5) * opening, 8)
        course = angle + random.normal(0, 0.075, 8)
        for width, colour in (0.26, "#17140c"), (0.11, "#a4f03c"):
            half = np.linspace(width * 2, 0, 8) ** 1.3 * ooze**0.5 + 0.012
            picture.flat(shape(through([*polar(reach, course - half), *polar(reach, course + half)[::-1]]), colour))
    pool = 17 * ooze * (1 + 0.07 * picture.noise(12, 3)) - picture.reach
    churn = np.sin(np.arctan2(picture.y, picture.x) * 3 + picture.reach * 0.55 - opening * 9 + picture.noise(9, 2))
    picture.over(gradient(pool / (17 * ooze) + churn * 0.13, {0: "#c4f850", 0.25: "#62b420", 0.6: "#245812",
                                                              1: "#0a1806"}), pool * 4)
    bubbles = polar(random.uniform(4, 14, 10) * ooze, spokes(random, 10) + opening * 2)
    picture.piece("".join(disc(x, y, random.uniform(0.7, 1.8) * ooze, "#9ce03c") for x, y in bubbles), bevel=1.5,
                  gloss=0.9, shadow=0.3)
    for count, rim, size, colour in (15, 17.5, 3.6, "#6a5840"), (12, 19.5, 2.4, "#857258"), (14, 24, 1.2, "#6a5840"):
        places = polar(rim * random.uniform(0.93, 1.05, count) * (ooze + opening) / 2, spokes(random, count, 0.45))
        corners = random.uniform(0.6, 1.1, (count, 6)) * size * (0.4 + 0.6 * ooze)
        clods = [placed(star(radii, colour), x, y, x * 40) for radii, (x, y) in zip(corners, places)]
        picture.piece("".join(clods), bevel=1.5, gloss=0.1, wear=0.12)
    return picture.outline(0.4).image()


RECIPES = recipes(
    spr_blood=blood,
    spr_web=web,
    spr_web_mass=web_mass,
    spr_zombie_spawned=lambda: [eruption(*stage) for stage in
                                ((0.5, 0.3), (0.75, 0.65), (0.92, 0.92), (1, 1), (0.97, 0.8), (0.8, 0.42))],
    spr_fire=lambda: [flame((frame + 0.5) / FLAME_FRAMES) for frame in range(FLAME_FRAMES)],
)
