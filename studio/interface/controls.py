"""Buttons, keys, arrows, check boxes and the pointer.

Idle is a grey plate in a thin frame; focused is a bright one in a thick, bleeding frame; pressed is sunken and dull.
"""

from functools import partial

import numpy as np

from kit.pictures import save

from .canvas import INK, Canvas, blend, ramp
from .shapes import box, drip, line, oval, path, splat, tube

IDLE, FOCUSED, PRESSED = STATES = range(3)
FACES = {IDLE: ("#dcdcd4", "#aeb0a8"), FOCUSED: ("#fffbd8", "#ffd95e"), PRESSED: ("#d99a76", "#efc49c")}
FRAMES = {IDLE: "#6b675e", FOCUSED: "#c2120c", PRESSED: "#4d0a08"}


def enamel(canvas, outer, state):
    """Paints the mask as a chipped enamel plate in a frame, and returns its face."""
    canvas.solid(canvas.grown(outer, -1.1), FRAMES[state], 2.2, edge=1.1, gloss=0.45, relief=canvas.noise(5) * 0.07)
    face = canvas.grown(outer, -3.2 if state == IDLE else -6)
    inside = canvas.depth(face)
    colour = blend(*FACES[state], ramp(canvas.y + 2.5 * canvas.noise(40), 8, canvas.height))
    colour = blend(colour, "#77613d", ramp(inside + 2 * canvas.noise(18), 7, -6) * (0.3 if state == FOCUSED else 0.6))
    chips = ramp(canvas.noise(7) - inside * 0.55, 0.75, 0.95) * (state != FOCUSED)
    colour = blend(colour, "#4a3524", chips * 0.85) * (1 + 0.012 * canvas.noise(9, stretch=(1, 12)))[..., None]
    canvas.solid(face, colour, 1.4, edge=0.5, gloss=0.2)
    if state == PRESSED:
        canvas.stain(face * (1 - canvas.blur(canvas.moved(face, 2.5, 4), 2)) * 0.8, "#4a1c12")
    return face


def plate(width, state):
    canvas = Canvas(f"plate {width}", (width * 9 // 4, 144), width)
    right = width - 0.5
    outer = canvas.mask(path(f"M6,0.5 H{right - 6} L{right},6 V58 L{right - 6},63.5 H6 L0.5,58 V6Z"))
    face = enamel(canvas, outer, state)
    if state == IDLE:
        rivets = "".join(oval(x, y, 1.9) for x in (8.5, width - 8.5) for y in (8.5, 55.5))
        canvas.solid(canvas.mask(rivets), "#8d8576", 1.9, edge=0.5, gloss=0.6)
    else:
        runs = [(9, 13), (16, 6), (24, 3), (width - 9, 16), (width - 16, 8), (width - 30, 3)]
        wet = canvas.mask("".join(drip(x, 4, length + 2, 1.5) for x, length in runs)
                          + splat(canvas.random, 5, 59, 13) + splat(canvas.random, width - 5, 60, 10))
        wet = canvas.pooled(np.maximum(wet, 1 - face), 0.9) * canvas.grown(face, 1)
        canvas.solid(wet, "#c4130d" if state == FOCUSED else "#690b08", 1.2, gloss=0.5)
    return canvas.image()


def plates(width, target):
    save(target, [plate(width, state) for state in STATES])


def arrow(state):
    canvas = Canvas("arrow", (144, 144), 64)
    enamel(canvas, canvas.grown(canvas.mask(path("M11,32 L50,8 L50,56Z")), 2.5 if state == IDLE else 5), state)
    chevron = canvas.mask(path("M27,32 L42,23 L39,32 L42,41Z"))
    canvas.paint(chevron, "#9c0f0a" if state == FOCUSED else "#2b2320")
    return canvas.image()


def check_box(ticked, target):
    canvas = Canvas("check box", (96, 96), 44)
    well = canvas.mask(box(7, 8, 29, 29, 2))
    canvas.solid(canvas.grown(well, 2.4), "#5c564c", 1.6, edge=0.9)
    canvas.paint(well, "#fbf6e6")
    canvas.stain(well * (1 - canvas.blur(canvas.moved(well, 1.5, 2), 1.4)) * 0.7, "#6f634c")
    if ticked:
        tick = tube((9, 21, 2), (14, 26, 3.6), (19, 33, 3.6)) + tube((19, 33, 3.6), (28, 17, 3.8), (41, 3, 0.9))
        canvas.solid(canvas.rough(canvas.mask(tick + drip(19, 34, 7, 1.1)), 0.2, 5), "#cc150e", 2.4, edge=1, gloss=0.6)
    save(target, canvas.image())


def pointer(target):
    canvas = Canvas("pointer", (128, 128), 48)
    blade = canvas.mask(path("M2.4,2.4 L35,22 L23,25 L33,39 L27,43 L18,28 L9,38Z"))
    canvas.paint(canvas.blur(canvas.moved(canvas.grown(blade, 1.5), 1.2, 1.4), 0.8) * 0.45, INK)
    canvas.solid(blade, "#fbf5e2", 2.2, edge=1.9)
    canvas.stain(canvas.mask(line("M6,6 L19,25", 0.8)) * 0.4, "#6a5a44")
    dipped = canvas.mask(path("M0,0 L22,10 Q15,13 16,17 Q12,14 11,19 Q8,17 4,24Z")) * blade
    canvas.stain(dipped, "#e01c12")
    save(target, canvas.image())


RECIPES = {
    "images/spr_button.png": partial(plates, 256),
    "images/spr_key.png": partial(plates, 136),
    "images/spr_button_arrows.png": lambda target: save(target, map(arrow, STATES)),
    "images/spr_check_empty.png": partial(check_box, False),
    "images/spr_check_ticked.png": partial(check_box, True),
    "images/spr_pointer.png": pointer,
}
