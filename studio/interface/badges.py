"""The marks of a mission and the award cup. Each has an outline of its own, since an unearned one shows no more."""

from kit.pictures import save

from .canvas import INK, Canvas, blend, ramp
from .shapes import box, line, oval, path, placed, star

GOLD, STEEL, BRONZE = ("#ffee8a", "#e09a14"), ("#ffffff", "#9aa8b6"), ("#ffc48a", "#bd6524")
RED, GREEN, BLUE = ("#ff5436", "#b30f0c"), ("#b9f060", "#3f9a24"), ("#74ccff", "#2062c8")
WHITE, DARK = ("#ffffff", "#f0e8d0"), (INK, INK)

SKULL = path("M0,-15 C10,-15 14.5,-9 14.5,-2 Q14.5,2 13,4 Q14,7.5 6.5,8 L6.5,15 Q0,17 -6.5,15 L-6.5,8 Q-14,7.5 -13,4 "
             "Q-14.5,2 -14.5,-2 C-14.5,-9 -10,-15 0,-15Z")
SKULL_HOLES = (path("M-11,-3.5 Q-6,-4.5 -2,-1 Q-2.5,4 -7,4 Q-11.5,3 -11,-3.5Z M11,-3.5 Q6,-4.5 2,-1 Q2.5,4 7,4 "
                    "Q11.5,3 11,-3.5Z M0,3.5 L2.3,8 H-2.3Z") + line("M-3.4,11 V15 M0,11 V16 M3.4,11 V15", 1.1))


def chevrons(*tops):
    return [path(f"M0,{top} L13.5,{top + 8} V{top + 16} L0,{top + 8} L-13.5,{top + 16} V{top + 8}Z") for top in tops]


SAW_TOOTH = path("M-5,-9 L-3,-13 L4,-15.5 L3,-9Z")
SAW = "".join(placed(SAW_TOOTH, turn=turn) for turn in range(0, 360, 40)) + oval(0, 0, 11.5)
SHIELD = path("M0,-15.5 Q6,-11.5 13.5,-12 C14.5,2 10,11 0,15.5 C-10,11 -14.5,2 -13.5,-12 Q-6,-11.5 0,-15.5Z")
WATCH_TOP = box(-4, -16, 8, 4, 1) + box(-1.5, -13, 3, 4) + placed(box(-2, -16, 4, 5, 1), 0, 3, turn=42)

# Layers of (shape about the origin, colours from top to bottom).
BADGES = [
    [(path("M0,-11 L14,-1 V11 L0,1 L-14,11 V-1Z"), GREEN)],
    [(shape, BRONZE) for shape in chevrons(-13.5, -2.5)],
    [(star(0, 1.4, 16.5, 8), STEEL), (star(0, 1.4, 7, 3.2), RED)],
    [(SAW, RED), (oval(0, 0, 6), STEEL), (oval(0, 0, 2), DARK)],
    [(WATCH_TOP, STEEL), (oval(0, 3, 12.6), BRONZE), (oval(0, 3, 9.6), WHITE),
     (path("M0,3 V-5.5 A8.5,8.5 0 0 1 7.4,-1.2Z"), RED), (line("M0,-4.5 V3 L6,-0.5", 1.8), DARK)],
    [(SHIELD, STEEL), (placed(SHIELD, scale=0.78), BLUE), (line("M-5,-1 L-1.5,4 L5.5,-5", 3.4), WHITE)],
    [(SKULL, GOLD), (SKULL_HOLES, DARK)],
]
CUP = [
    (line("M-9,-11 C-20,-14 -16,1 -5,2 M9,-11 C20,-14 16,1 5,2", 2.2), GOLD),
    (path("M-2,3 H2 Q1.5,9 6.5,11 H-6.5 Q-1.5,9 -2,3Z"), GOLD), (box(-9.5, 11, 19, 5, 1), RED),
    (box(-4.5, 12.6, 9, 1.9), GOLD), (path("M-10.5,-14 H10.5 C10.5,-2 7,5 0,5.5 C-7,5 -10.5,-2 -10.5,-14Z"), GOLD),
    (box(-11.5, -16, 23, 2.6, 1.2), GOLD), (placed(SKULL, 0, -5, 0.4), WHITE), (placed(SKULL_HOLES, 0, -5, 0.4), DARK),
]


def whole(canvas, layers):
    return canvas.mask(placed("".join(shape for shape, _ in layers), 18, 18))


def earned(layers, pixels=96):
    canvas = Canvas("badge", (pixels, pixels), 36, oversample=3)
    canvas.paint(canvas.grown(whole(canvas, layers), 1.5), INK)
    for shape, colours in layers:
        mask = canvas.mask(placed(shape, 18, 18))
        if colours is DARK:
            canvas.paint(mask, INK)
        else:
            radius = min(canvas.depth(mask).max() * 0.6, 3.5)
            canvas.solid(mask, blend(*colours, ramp(canvas.y, 4, 34)), radius, edge=0.5, gloss=0.55)
    return canvas.image()


def unearned(layers):
    canvas = Canvas("badge", (96, 96), 36, oversample=3)
    mask = whole(canvas, layers)
    canvas.paint(canvas.grown(mask, 1.5), "#d42016")
    canvas.solid(canvas.grown(mask, 0.1), "#1f1716", 2, gloss=0.1)
    details = "".join(shape for shape, colours in layers if colours is DARK)
    canvas.paint(canvas.mask(placed(details, 18, 18)), "#7a1712")
    return canvas.image()


RECIPES = {
    "images/spr_badges.png": lambda target: save(target, map(earned, BADGES)),
    "images/spr_badges_red.png": lambda target: save(target, map(unearned, BADGES)),
    "images/spr_aw_award.png": lambda target: save(target, earned(CUP, 160)),
}
