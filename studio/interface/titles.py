"""The game's logo, the studio's emblem and the window's icon."""

from functools import partial

import numpy as np

from kit.pictures import save

from .anatomy import COLOURS, arranged, face, forearm, surface
from .canvas import INK, Canvas, blend, ramp
from .lettering import word
from .shapes import DISPLAY_FACE, crack, drip, oval, path, placed, ring, splat, text, tube


def upper_line(along, down):
    flare = (2 * along - 1) ** 2
    top, bottom = 34 - 20 * flare, 100 + 3 * flare
    return 256 + (along - 0.5) * (456 - 22 * down), top + (bottom - top) * down


def lower_line(along, down):
    flare = (2 * along - 1) ** 2
    top, bottom = 111 + 5 * flare, 180 + 24 * flare
    return 259 + (along - 0.5) * (444 + 22 * down), top + (bottom - top) * down


def runs_below(canvas, mask, count, longest):
    """Drips that hang from the lowest edges of the mask."""
    shape = ""
    for x in np.linspace(40, canvas.width - 30, count) + canvas.random.uniform(-5, 5, count):
        rows = np.flatnonzero(mask[:, int(x * canvas.scale)] > 0.5)
        if rows.size and rows[-1] / canvas.scale > 170:
            y = rows[-1] / canvas.scale - 3
            length = min(canvas.random.uniform(9, longest), canvas.height - 10 - y)
            shape += drip(x, y, length, canvas.random.uniform(1.5, 2.7))
    return canvas.mask(shape)


def logo(target):
    canvas = Canvas("logo", (2387, 1100), 512, oversample=1)
    random = canvas.random
    upper = canvas.rough(canvas.mask(word("QUORVASH", upper_line, 8, random)), 0.55, 12)
    lower = canvas.rough(canvas.mask(word("TEMBRILE", lower_line, 11, random)), 0.55, 12)
    lower = np.maximum(lower, ramp(canvas.blur(np.maximum(lower, runs_below(canvas, lower, 27, 44)), 0.9), 0.4, 0.6))

    bursts = [(68, 112, 60), (452, 108, 52), (190, 58, 50), (320, 54, 46), (262, 172, 54)]
    spray = canvas.pooled(canvas.mask("".join(splat(random, *burst) for burst in bursts)), 0.8)
    canvas.paint(spray * 0.92, blend("#a5130e", "#6a0807", ramp(canvas.noise(30), -1.5, 1.5)))
    block = canvas.grown(np.maximum(upper, lower), 2.6)
    body = canvas.grown(canvas.grown(np.maximum(upper, lower), -3.2), 7.5)
    block = np.maximum.reduce([block] + [canvas.moved(body, step * 0.45, step) for step in range(7)])
    canvas.paint(block, INK)

    gore = blend("#f5391f", "#960b0a", ramp(canvas.y + 5 * canvas.noise(26), 108, 205))
    grit = ramp(canvas.noise(4) + 0.7 * canvas.noise(40), 1.7, 2.5)
    canvas.solid(lower, blend(gore, "#4a0606", grit * 0.7), 3.6, gloss=0.7, relief=canvas.noise(22, 7) * 0.3)

    rot = blend("#f3efbf", "#6f9430", ramp(canvas.y + 7 * canvas.noise(22), 22, 112))
    sores = ramp(canvas.noise(11, falloff=1.2) + (canvas.y - 60) / 50, 1.55, 1.8)
    cracks = canvas.mask("".join(crack(random, (x, 14), random.uniform(65, 115), 75, 1.5) for x in range(44, 480, 31)))
    rot = blend(blend(rot, "#3f4a1a", sores * 0.8), "#231a0c", cracks * 0.9)
    pitted = canvas.noise(8, 1.5) * 0.14 - canvas.blur(sores + cracks, 0.5) * 0.9
    canvas.solid(upper, rot, 2.8, edge=2.2, gloss=0.15, relief=pitted)
    flecks = canvas.mask(splat(random, 204, 46, 20, runs=2) + splat(random, 470, 28, 26, runs=3))
    canvas.solid(canvas.pooled(flecks, 0.6) * upper, "#a8120d", 0.8)
    save(target, canvas.image())


def emblem(target):
    """A brass Q around a full moon, with a hand rising across it."""
    canvas = Canvas("emblem", (1920, 1280), 360, oversample=1)
    x, y = 180, 84
    distance = np.hypot(canvas.x - x, canvas.y - y)
    canvas.paint(ramp(distance, 84, 48) ** 2 * 0.55, "#e2571c")
    disc = canvas.mask(oval(x, y, 54))
    moon = blend("#fff2bd", "#e8701d", ramp(np.hypot(canvas.x - x + 6, canvas.y - y + 14), 8, 74))
    canvas.paint(disc, blend(moon, "#c2671f", ramp(canvas.noise(30, falloff=1.3), 0.1, 1.5) * 0.35))
    graves = (placed(path("M-2,0 V-14 H-7 V-18 H-2 V-24 H2 V-18 H7 V-14 H2 V0Z"), x - 33, y + 36, turn=-12)
              + placed(path("M-6,0 V-12 Q0,-21 6,-12 V0Z"), x + 33, y + 35, turn=10))
    grass = "".join(tube((x + offset, y + 38, 1), (x + offset + canvas.random.normal(0, 2.5), y + 27 + offset % 5, 0.1))
                    for offset in range(-44, 45, 4))
    rising = placed(forearm(90, 13, 1.15).shape, x + 1, y + 10, 0.52, -92)
    canvas.paint(canvas.mask(rising + graves + grass + oval(x, y + 58, 66, 27)) * disc, INK)

    def brass(top, bottom):
        return blend("#f8dc92", "#b0691f", ramp(canvas.y + 2 * canvas.noise(14), top, bottom))

    wear = canvas.noise(5, 1) * 0.03
    canvas.solid(canvas.mask(ring(x, y, 58, 12)), brass(20, 170), 4, edge=1.2, gloss=0.5, relief=wear)
    canvas.stain(canvas.mask(ring(x, y, 58, 0.8)) * 0.7, "#5a3410")
    tail = path("M190,118 C214,112 226,138 246,141 Q258,142 268,134 C262,154 240,159 224,149 C210,140 206,124 190,118Z")
    canvas.solid(canvas.mask(tail), brass(100, 175), 4, edge=1.4, gloss=0.5, relief=wear)

    name = canvas.mask(word("QUORVASH", lambda along, down: (52 + 256 * along, 165 + 39 * down), gap=11))
    canvas.solid(name, blend("#fffaf0", "#cdb88c", ramp(canvas.y, 168, 208)), 1.6, edge=1.4, relief=wear)
    rules = tube((56, 222, 0.1), (116, 222, 1.1)) + tube((244, 222, 1.1), (304, 222, 0.1))
    canvas.solid(canvas.mask(text("GAMES", 180, 229.5, 24, DISPLAY_FACE, spacing=10) + rules), "#f0a638", 0.8, edge=0.9)
    save(target, canvas.image())


def icon(target, pixels=256):
    canvas = Canvas("icon", (pixels, pixels), 220)
    pieces = arranged(face(), 112, 107, 0.98, -5)
    disc = canvas.mask(oval(110, 112, 100))
    canvas.solid(disc, blend("#e02a16", "#640808", ramp(np.hypot(canvas.x - 110, canvas.y - 105), 45, 110)), 4, edge=4)
    canvas.paint(canvas.grown(canvas.mask("".join(piece.shape for piece in pieces)), 3.5), INK)
    for piece in pieces:
        mask, height, creases = surface(canvas, piece, 44)
        lit, shine = canvas.light(height + canvas.noise(10, 2) * 0.22)
        colour = blend(COLOURS[piece.material], "#4c4a2a", ramp(canvas.noise(30), 0, 3) * 0.6)
        floor = 0.8 if piece.material == "eye" else 0.28
        canvas.stain(canvas.blur(mask, 2) * 1.2, "#4a2c24")
        canvas.paint(mask, colour * (floor + (1.08 - floor) * lit[..., None]) + 0.16 * shine[..., None])
        canvas.stain(creases * 0.8, "#3a1c18")
    save(target, canvas.image())


# The window takes icon.png; desktops take the icon at each of the sizes that they ask for.
ICON_SIZES = 48, 64, 128, 256, 512
RECIPES = {"images/spr_title_logo.png": logo, "images/spr_splash.png": emblem, "icon.png": icon}
RECIPES.update({f"icons/{pixels}.png": partial(icon, pixels=pixels) for pixels in ICON_SIZES})
