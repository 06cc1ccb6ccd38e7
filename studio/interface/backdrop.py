"""The wall behind every menu, and the blood that flickers over it.

The wall is drawn twice, one copy larger, so the dead are shadows: doubled, they read as cast by two lamps. A wide
window shows only the rows from about 80 to 400. Black text may lie anywhere but the sides, so the shadows thin out
towards the middle.
"""

import numpy as np

from kit.pictures import save

from .anatomy import arranged, forearm, outline, walker
from .canvas import Canvas, blend, ramp
from .shapes import crack, drip, oval, placed, splat, tube

HANDPRINT = (tube((-7, 12, 7), (-9, -2, 5)) + tube((7, 13, 7), (10, -3, 4.5))
             + tube((-9, -6, 4), (0, -9, 4.5), (10, -6, 4))
             + tube((-17, 6, 3.6), (-26, -5, 3.2)) + tube((-10, -15, 3), (-15, -34, 2.8))
             + tube((-1, -17, 3), (-2, -39, 2.9)) + tube((7, -16, 2.9), (10, -36, 2.7))
             + tube((14, -11, 2.6), (21, -25, 2.3)))


def plaster(wall, edges):
    wall.fill(blend("#fffaea", "#eee2c4", ramp(wall.noise(160, falloff=1.3), -1.5, 2.5)))
    damp = edges + 0.11 * wall.noise(150, falloff=1.35)
    wall.stain(ramp(damp, 0.15, 1.25) * 0.85, "#b7a377")
    for level in 0.42, 0.66:
        wall.stain(ramp(damp, level - 0.07, level) * ramp(damp, level + 0.008, level) * 0.22, "#a98a52")
    streaks = ramp(wall.noise(14, stretch=(22, 1)), 0.2, 2.6)
    wall.stain(streaks * (0.08 + 0.4 * edges + 0.25 * ramp(wall.y, 220, 0)), "#a89871")
    flaked = ramp(wall.noise(70, falloff=1.3) + edges * 2.2, 2.45, 2.5)
    wall.stain(flaked * 0.55, "#c4b49a")
    starts = [(0, 120, 12), (150, 30, 75), (640, 190, 170), (470, 440, -70), (190, 440, -105), (520, 0, 110)]
    cracks = wall.mask("".join(crack(wall.random, (x, y), way, 130, 0.8) for x, y, way in starts))
    wall.stain(cracks * (0.25 + 0.6 * edges), "#5d4c38")
    lit, _ = wall.light(wall.noise(9, falloff=1.2) * (0.05 + 0.09 * edges) - wall.blur(flaked + cracks, 0.4) * 0.4)
    wall.colour *= (0.5 + 0.5 * lit)[..., None]
    wall.stain(ramp(wall.noise(2.5) + edges * 1.1, 2.9, 3.6) * 0.6, "#5a5238")


def blood(wall):
    bursts = [(36, 118, 58, 6), (98, 84, 16, 1), (626, 190, 46, 5), (20, 20, 50, 4)]
    shape = "".join(splat(wall.random, *burst) for burst in bursts)
    shape += "".join(drip(x, -2, wall.random.uniform(8, 130 - x * 0.8), wall.random.uniform(0.7, 1.6))
                     for x in wall.random.uniform(0, 130, 14))
    wet = wall.pooled(wall.rough(wall.mask(shape), 0.35, 7), 0.8)
    prints = wall.mask(placed(HANDPRINT, 566, 160, 0.62, -18) + drip(563, 170, 38, 0.8) + drip(572, 168, 22, 0.7))
    wall.stain(wall.rough(prints, 0.35, 4) * ramp(wall.noise(4), -2.2, 0.2) * 0.9, "#b0261a")
    wall.stain(wall.blur(wet, 4) * 0.4, "#d08a5c")
    clotted = ramp(wall.blur(wet, 3) + 0.18 * wall.noise(16), 0.4, 1.35)
    wall.solid(wet * 0.95, blend("#b31a12", "#650907", clotted), 0.7, gloss=0.12)


def shadows(wall, strength):
    def figure(x, y, scale, turn=0, **pose):
        return arranged(walker(**pose), x, y, scale, turn, mirrored=x > 320)

    def hands(rows):
        return "".join(placed(forearm(300, curl, spread).shape, x, y, scale, turn, mirrored=x > 320)
                       for x, y, scale, turn, curl, spread in rows)

    distant = [figure(76, 372, 0.42, hair=3), figure(128, 418, 0.3, -6, near=(70, 60, 70)),
               figure(566, 366, 0.4, 4, near=(5, -12, 5), far=(60, 40, 50), hair=12), figure(508, 420, 0.28, nod=-15),
               figure(205, 440, 0.3, nod=25), figure(440, 442, 0.3, -8, far=(-50, -70, -60))]
    groping = hands([(186, 386, 0.3, -74, 16, 1), (240, 398, 0.26, -98, 12, 1.2), (420, 396, 0.28, -82, 20, 1)])
    wall.stain(wall.blur(wall.mask("".join(map(outline, distant)) + groping), 0.7) * 0.42 * strength, "#6f6450")

    close = [figure(-4, 362, 0.84, -3, near=(78, 42, 48), far=(52, 4, 14), nod=-6),
             figure(648, 378, 0.8, -2, near=(80, 56, 62), far=(44, 2, -14), nod=4, hair=14)]
    reaching = hands([(132, 388, 0.36, -84, 14, 1.1), (84, 398, 0.3, -104, 20, 0.9),
                      (490, 386, 0.37, -88, 13, 1.15), (548, 396, 0.32, -72, 18, 1)])
    crowd = "".join(outline(figure(x, 512 + x % 23, 0.52, nod=x % 40 - 25, near=(80, 80, 80), far=(70, 70, 70)))
                    for x in (40, 105, 170, 235, 410, 470, 535, 600)) + oval(320, 490, 420, 26)
    dark = wall.blur(wall.mask("".join(map(outline, close)) + reaching + crowd), 0.3)
    wall.stain(wall.blur(dark, 7) * 0.3 * strength, "#6a4a34")
    wall.paint(dark * 0.95 * strength, blend("#1b1311", "#3c1712", ramp(wall.noise(50), -1, 2.5)))
    eyes = wall.mask("".join(piece.shape for pieces in close for piece in pieces if piece.material == "eye"))
    wall.paint(wall.blur(eyes, 2.5) * 2, "#d21c0c")
    wall.paint(eyes, "#ffb04a")


def backdrop(path):
    wall = Canvas("backdrop", (3840, 2880), 640, oversample=1)
    across, down = np.abs(wall.x - 320) / 320, (wall.y - 210) / 240
    edges = ramp(np.hypot(across, down * np.where(down > 0, 0.95, 0.3)), 0.4, 1.25)
    plaster(wall, edges * (1 - 0.7 * ramp(wall.x, 320, 480) * ramp(wall.y, 190, 110)))
    blood(wall)
    strength = 0.3 + 0.7 * ramp(across, 0.66, 0.92)
    wall.stain(ramp(wall.y + 60 * across**2, 372, 480) * 0.75 * strength, "#a3402a")
    shadows(wall, strength)
    save(path, wall.image())


def flicker(path):
    canvas = Canvas("flicker", (400, 400), 160)
    wet = canvas.pooled(canvas.rough(canvas.mask(splat(canvas.random, 80, 80, 66)), 0.5, 9), 1)
    rim = 1 - ramp(canvas.depth(wet), 0, 2.2)
    canvas.paint(wet * (0.26 + 0.16 * rim + 0.035 * canvas.noise(24)), "#cf2a1c")
    save(path, canvas.image())


RECIPES = {"images/spr_backdrop.png": backdrop, "images/spr_blood_2.png": flicker}
