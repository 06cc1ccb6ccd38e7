"""The reward on the stats screen: a design sheet in pencil, ink and a little wash."""

import numpy as np

from kit.pictures import save

from .anatomy import COLOURS, Piece, arranged, face, forearm, outline, surface, walker
from .canvas import Canvas, ramp, rgb
from .shapes import DISPLAY_FACE, NOTE_FACE, box, line, oval, path, placed, ring, splat, text, tube

PEN, PENCIL, RED_PENCIL = "#241a18", "#6b7080", "#b3261a"
DARKNESS = {"cavity": 1.5, "hair": 0.75, "trousers": 0.2, "wound": 0.25, "shirt": 0.08, "eye": -0.6, "bone": -0.3}
NOTES = [("skull gave way", 318, 42, "M330,46 Q326,56 314,58"), ("one good eye", 166, 52, "M196,56 Q196,100 232,108"),
         ("all teeth,", 322, 168, "M320,166 Q310,166 303,160"), ("no manners", 322, 179, ""),
         ("ribs show", 14, 128, "M40,132 Q50,150 78,146"), ("drags", 14, 218, "M24,234 Q26,250 36,256"),
         ("this foot", 14, 229, ""), ("still grabs", 430, 214, "")]


def hatching(sheet, darkness):
    """Pen strokes that thicken, then cross, as the darkness rises."""
    strokes = np.zeros(sheet.shape)
    for angle, start in (52, 0.12), (-28, 0.48), (85, 0.78):
        across = sheet.x * np.sin(np.radians(angle)) + sheet.y * np.cos(np.radians(angle)) + sheet.noise(24, 5) * 0.3
        weight = np.clip((darkness - start) * 0.9 + sheet.noise(5) * 0.04, 0, 0.7)
        off_stroke = np.abs(across / 2.1 % 1 - 0.5) * 2
        strokes = np.maximum(strokes, ramp(weight - off_stroke, -0.1, 0.2) * ramp(weight, 0, 0.1))
    return strokes


def draw(sheet, studies):
    """Inks and washes (pieces, thickness of their forms) studies."""
    lines, darkness = np.zeros(sheet.shape), np.zeros(sheet.shape)
    wash = np.ones((*sheet.shape, 3))
    pressure = 0.62 + 0.17 * sheet.noise(16, 4)
    for pieces, size in studies:
        for piece in pieces:
            mask, height, creases = surface(sheet, piece, size)
            lit, _ = sheet.light(height)
            shade = (1.05 - lit) * 0.8 + DARKNESS.get(piece.material, 0)
            shade += 0.3 * sheet.blur(sheet.mask(piece.hollows), 3)
            darkness += (shade - darkness) * mask
            edge = np.clip((pressure * (1.5 - 0.45 * lit) - sheet.depth(mask)) * sheet.scale + 0.8, 0, 1) * mask
            lines = np.maximum(lines * (1 - mask), np.maximum(edge, creases))
            tint = rgb(COLOURS[piece.material])
            wash += (tint ** (0.85 if piece.material == "wound" else 0.55) - wash) * mask[..., None]
    sheet.stain(0.8 + 0.16 * sheet.noise(26), wash)
    sheet.stain(sheet.blur(np.clip(darkness, 0, 1), 0.8) * 0.45, PENCIL)
    sheet.stain(sheet.rough(np.maximum(lines, hatching(sheet, darkness) * 0.8), 0.14, 5), PEN)


def paper(sheet):
    page = sheet.rough(sheet.mask(box(6, 7, 478, 318)), 0.4, 14)
    sheet.paint(sheet.blur(sheet.moved(page, 1.5, 2), 1.6) * 0.7, "#1a120c")
    sheet.paint(page, "#fbf3dc")
    sheet.stain(ramp(sheet.depth(page) + 5 * sheet.noise(60), 30, -12) * 0.6 + 0.035 * sheet.noise(2), "#b99a62")
    coffee = sheet.rough(sheet.mask(ring(440, 84, 30, 2.2)), 0.5, 12)
    sheet.stain(coffee * ramp(sheet.noise(40), -1, 1) * 0.45, "#a8763a")
    sheet.stain(sheet.pooled(sheet.mask(splat(sheet.random, 168, 286, 24)), 0.6) * 0.85, RED_PENCIL)


def severed_hand():
    bones = tube((-50, -4, 3), (-72, -5, 2.6), (-78, -5, 4)) + tube((-50, 5, 2.6), (-70, 5, 2))
    stump = path("M-36,-11 L-44,-5 L-39,0 L-46,5 L-40,12 L-62,13 L-57,7 L-64,1 L-58,-5 L-63,-14Z")
    return [Piece("bone", bones), forearm(46, 15, 1.1), Piece("wound", stump)]


def design_sheet(target):
    sheet = Canvas("design sheet", (1176, 800), 490, oversample=1)
    paper(sheet)
    figure = arranged(walker(near=(66, 34, 44), far=(32, 6, 22)), 78, 186, 0.66)
    head = arranged(face(), 268, 118, 0.8, 5)
    claw = arranged(severed_hand(), 424, 136, 0.82, -96)
    poses = [dict(near=(60, 40, 50), nod=20), dict(far=(-8, -24, -14), nod=-14, hair=13),
             dict(near=(85, 80, 90), hair=2)]
    thumbnails = "".join(outline(arranged(walker(**pose), 226 + 52 * n, 272, 0.21, 5 * n - 3))
                         for n, pose in enumerate(poses))

    guides = "".join(line(f"M14,{y} H190", 0.4) for y in range(68, 310, 40)) + line("M204,311 H372", 0.6)
    guides += ring(264, 94, 56, 0.5) + ring(262, 96, 59, 0.4)
    guides += line("M270,28 L253,214 M190,104 L336,117 M198,146 L326,158", 0.5)
    guides += ring(418, 112, 24, 0.4) + line("M120,56 Q60,150 100,312", 0.5)
    ghost = sheet.mask(outline(figure + head + claw))
    contour = sheet.grown(ghost, 1.2) - sheet.grown(ghost, 0.6)
    tooth = ramp(sheet.noise(1.6), -2, 1)
    for layer in sheet.mask(guides) * (1 - 0.7 * ghost), sheet.rough(contour, 0.9, 40), sheet.rough(contour, 1.3, 50):
        sheet.stain(layer * tooth * 0.75, PENCIL)
    sheet.stain(hatching(sheet, sheet.blur(sheet.mask(oval(82, 309, 62, 5)), 2) * 0.7) * 0.8, PEN)
    sheet.stain(sheet.mask(thumbnails) * (0.6 + 0.35 * tooth), "#34323a")
    draw(sheet, [(figure, 13), (head, 36), (claw, 12)])

    notes = "".join(text(words, x, y, 10.5, NOTE_FACE, "start") + line(arrow, 0.6) for words, x, y, arrow in NOTES)
    notes += text("must read as a shadow!", 284, 226, 10.5, NOTE_FACE)
    notes += text("THE WALKER", 18, 36, 24, DISPLAY_FACE, "start")
    notes += line("M388,268 H474 V314 H388Z M388,292 H474", 0.7) + text("QUORVASH GAMES", 431, 284, 10, NOTE_FACE)
    notes += text("sheet 1, rev. 13", 431, 307, 10, NOTE_FACE)
    sheet.stain(sheet.rough(sheet.mask(notes), 0.22, 7) * 0.92, PEN)
    stamp = placed(line("M-42,-13 H42 V10 H-42Z", 1.6) + text("APPROVED", 0, 4, 17, DISPLAY_FACE), 426, 243, turn=-9)
    sheet.stain(sheet.mask(stamp + line("M18,42 Q80,39 142,42", 1.3)) * tooth * 0.9, RED_PENCIL)
    save(target, sheet.image())


RECIPES = {"images/spr_concept_art.png": design_sheet}
