"""The three power-ups and the golden skull: one face, told apart by outline and colour."""

from kit.embossing import INK, Embossing, around, disc, line, mirrored, placed, ring, row, shape, slab, star
from kit.recipes import recipes
from kit.tones import gradient

CRANIUM = ("M0 -22C12 -22 19 -14 19 -5C19 -1 17.4 1 17.4 3C19.4 6 17.6 10 13.4 10.4Q10.4 11 10 15H-10"
           "Q-10.4 11 -13.4 10.4C-17.6 10 -19.4 6 -17.4 3C-17.4 1 -19 -1 -19 -5C-19 -14 -12 -22 0 -22Z")
JAW = "M-14 8L-13 19Q-8 26 0 26Q8 26 13 19L14 8Z"
SOCKET = "M2.8 -0.6L13 -5.4Q16 -3 14.4 2Q12.4 6 7.6 5.2Q3.4 4.2 2.8 -0.6Z"
NOSE = "M0 3.6Q3.4 8 3 10.6Q1.4 11.6 0 10.2Q-1.4 11.6 -3 10.6Q-3.4 8 0 3.6Z"
CRACK = "M6 -22L4.4 -17L7.4 -14L5.4 -10M7.4 -14L11 -13"


def canvas(name):
    return Embossing(name, (64, 64), 2.5)


def skull(picture, bone, teeth, eyes, marks="", gloss=0.3, wear=0.05):
    picture.piece(shape(JAW, bone), slab(-10, 10, 10, 20, INK, 3), bevel=3.5, gloss=gloss, wear=wear)
    picture.piece(row(slab(-7.6, 17.6, -4.9, 21.6, teeth, 1), 5, 3.1), bevel=1.1)
    hollows = mirrored(shape(SOCKET, INK)) + shape(NOSE, INK)
    temples = mirrored(line("M16 -12Q13.4 -8 16.4 -4M13 8.4Q9 8 7.4 12", INK, 1.6, 0.8)) + line("M0 -8V-3", INK, 1.4)
    picture.piece(shape(CRANIUM, bone), line(CRACK, INK, 0.7, 0.7) + marks, bevel=9, gloss=gloss, wear=wear,
                  dents=hollows + temples)
    picture.flat(hollows)
    picture.piece(row(slab(-9.2, 12.8, -6.3, 17.8, teeth, 1.2), 6, 3.1), bevel=1.2)
    pupils = mirrored(disc(8.6, 0.8, 2.1, eyes))
    picture.stain(eyes, picture.blur(picture.render(pupils)[1], 1.4) * 1.6)
    picture.flat(pupils + mirrored(disc(8.6, 0.8, 1, "#ffffff")))


def bomb():
    """A black-powder skull with a lit fuse, in a blast."""
    picture = canvas("bomb")
    picture.piece(star([29.5, 21, 26, 21] * 7, "#ff7a14"), star([25, 18, 22, 18] * 7, "#ffd83a"), gloss=0.1)
    picture.placement = dict(y=3, scale=0.84)
    picture.piece(line("M5 -23Q8 -31 15 -28T22 -27", "#8a6a3c", 2.8), bevel=1.3, wear=0.15, shadow=1)
    picture.piece(placed(slab(-5, -26, 5, -18, "#8a949e", 1), turn=12), bevel=1.6, shadow=1)
    skull(picture, "#646b7a", "#efe6cf", "#ffb020", gloss=0.7)
    picture.piece(placed(star([8, 2.6, 5, 2.6] * 4, "#fffbe0"), 23, -26), bevel=0.4, shadow=1)
    return picture.outline(1.5).image()


def one_shot_kills():
    """A bone skull in red sights, with the one hole that it took."""
    picture = canvas("one shot")
    picture.piece(ring(24, "#f0322a", 4.6) + around(slab(16, -2.2, 29.6, 2.2, "#f0322a"), 4), bevel=1.8, gloss=0.6)
    picture.placement = dict(y=-1, scale=0.82)
    wound = star([7, 3.6, 5, 3.4, 6, 3.8] * 2, "#b81812") + line("M1 2V8", "#b81812", 1.8) + disc(0, 0, 2.8, INK)
    skull(picture, "#f1ead6", "#fffaf0", "#ff3020", placed(wound, 0, -12.5))
    return picture.outline(1.5).image()


def penetration():
    """An ice-blue skull with an arrow clean through it."""
    picture = canvas("penetration")
    picture.placement = dict(y=-4, turn=-32)
    picture.piece(slab(-31, -1.7, 24, 1.7, "#dfe6ec"), bevel=1.6)
    picture.piece(row(shape("M-33 -7H-30L-26 0L-30 7H-33L-30 0Z", "#b878ff"), 3, 4.2), bevel=0.9)
    picture.piece(shape("M33 0L20 -8L22.6 0L20 8Z", "#f4faff"), bevel=3, gloss=0.8)
    picture.placement = dict(y=2, scale=0.9)
    skull(picture, "#54c8f4", "#eefaff", "#c8ffff", line("M-19 3L-13 -7L-15 -11M-13 -7L-8 -10", INK, 0.8, 0.7), 0.55)
    return picture.outline(1.5).image()


def gold_skull():
    picture = canvas("gold")
    picture.placement = dict(y=-1, scale=1.1)
    skull(picture, "#b0b0b0", "#dcdcdc", "#909090", gloss=0.75, wear=0.012)
    alpha = picture.layers[..., 3]
    tone = picture.layers[..., 0] / alpha.clip(1e-6)
    picture.stain(gradient(tone, {0.08: "#1c0c02", 0.3: "#7a4206", 0.45: "#e09a14", 0.55: "#b8740c", 0.68: "#ffcc2c",
                                  0.85: "#ffec8a", 1: "#ffffff"}), alpha > 0)
    picture.piece(mirrored(placed(star([3.2] * 6, "#30f0a0"), 8.8, 0.8)), bevel=2, gloss=1)
    picture.outline(1.4)
    for x, y, size in (-15, -17, 1), (19, 9, 0.7), (16, -21, 0.45):
        gleam = placed(star([10, 1.5, 3.4, 1.5] * 4, "#fffef0"), x, y, scale=size)
        picture.stain("#fff6c0", picture.blur(picture.render(gleam)[1], 2) * 1.5)
        picture.flat(gleam)
    return picture.image()


RECIPES = recipes(spr_powerup_bomb=bomb, spr_powerup_one_shot_kills=one_shot_kills,
                  spr_powerup_penetration=penetration, spr_gold_skull=gold_skull)
