"""The pad buttons and keyboard keys shown in prompts."""

from kit.pictures import save

from .canvas import Canvas, blend, ramp
from .shapes import PLAIN_FACE, box, line, oval, ring, text

MARK = "#fff3cf"
DOTS = [(27, 40), (40, 27), (14, 27), (27, 14)]  # Bottom, right, left, top.
SHAPES = [line("M17,17 L37,37 M37,17 L17,37", 5.5), ring(27, 27, 12, 5), line("M16.5,16.5 h21 v21 h-21Z", 5),
          line("M27,13 L40,36 H14Z", 5)]


def pad_button(mark, unlit=""):
    canvas = Canvas("pad button", (96, 96), 54)
    canvas.solid(canvas.mask(oval(27, 27, 25.4)), "#b9b2a0", 2, edge=1.2)
    canvas.solid(canvas.mask(oval(27, 27, 23.2)), blend("#45413e", "#1a1716", ramp(canvas.y, 4, 46)), 3, gloss=0.15)
    canvas.paint(canvas.mask(unlit), "#8b857a")
    canvas.solid(canvas.mask(mark), MARK, 0.8, edge=0.8, gloss=0)
    return canvas.image()


def key_cap(letter):
    canvas = Canvas("key cap", (96, 96), 54)
    canvas.solid(canvas.mask(box(3, 3, 48, 48, 7)), "#a59e8c", 4, edge=2.2, gloss=0.1)
    canvas.solid(canvas.mask(box(7.5, 5.5, 39, 38, 5)), blend("#e6e0cf", "#fffbee", ramp(canvas.y, 6, 40)), 1.2)
    canvas.paint(canvas.mask(text(letter, 27, 36.5, 35, PLAIN_FACE)), "#1b1412")
    return canvas.image()


def plain(target):
    save(target, [pad_button(oval(*lit, 8.2), "".join(ring(*dot, 4.6, 2.4) for dot in DOTS)) for lit in DOTS])


def letters(target):
    save(target, [pad_button(text(letter, 27, 38.5 if letter == "A" else 40, 36, PLAIN_FACE)) for letter in "ABXY"])


RECIPES = {
    "images/spr_pad_plain.png": plain,
    "images/spr_pad_letters.png": letters,
    "images/spr_pad_shapes.png": lambda target: save(target, map(pad_button, SHAPES)),
    "images/spr_kb_buttons.png": lambda target: save(target, map(key_cap, ["", *"XCVQ"])),
}
