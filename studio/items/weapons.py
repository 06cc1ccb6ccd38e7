"""The five weapons from the side, as they lie on the map and as the display shows the one in hand."""

from functools import partial

from kit.embossing import INK, Embossing, around, disc, line, placed, ring, row, shape, slab, star
from kit.recipes import recipes

BRIGHT, STEEL, BLUED, GRIP = "#c3cad0", "#9aa4ae", "#68737f", "#44474d"
WALNUT, MAPLE, BRASS = "#a5562a", "#c98a48", "#e0b040"


def grain(left, top, length, count):
    fibre = line(f"M{left} {top}q{length / 4} -1 {length / 2} 0t{length / 2} 0.4", "#401c08", 0.35, 0.45)
    return row(fibre, count, 0, 1.7)


def trigger(gun, x, y):
    guard = line("M-3 0V3Q-3 5.5 0 5.5H2Q4.5 5.5 4.5 2V0", BLUED, 1.2) + line("M0 0Q-0.8 2 1 3.2", BRIGHT, 1.1)
    gun.piece(placed(guard, x, y), bevel=0.6)


def pistols(gun):
    for x, y, slide, grip in (-7, -13, STEEL, GRIP), (8, 3, BRIGHT, WALNUT):
        gun.placement = dict(x=x, y=y, scale=1.07)
        trigger(gun, -3, 3)
        gun.piece(slab(15, -3.6, 20, -0.4, GRIP) + slab(14, -6.6, 16, -4, GRIP) + slab(-15, -6.6, -12, -4, GRIP)
                  + line("M-16 -1L-18.6 -4", BLUED, 2), bevel=0.7)
        gun.piece(shape("M-18 0H15V3.4H-5.5L-8.5 18H-18.5L-14.5 5Q-14.5 2.6 -18 2Z", BLUED))
        gun.piece(shape("M-13.2 4.4H-7.3L-9.8 16.2H-16.6Z", grip), disc(-11.6, 10, 0.9, BRASS), wear=0.14)
        gun.piece(slab(-16.5, -5.2, 18, 1, slide, 1.2), row(line("M-13.5 -3.8l-0.6 3.6", GRIP, 0.6), 5, 1.4)
                  + slab(-2, -4.6, 5, -2.2, GRIP), bevel=1.6, gloss=0.6)


def saw(gun):
    gun.placement = dict(x=15, y=1)
    gun.piece(star([16, 12.6, 13.4] * 16, BRIGHT), ring(9.5, STEEL, 0.6) + around(disc(7, 0, 1.1, GRIP), 6)
              + shape("M2 8Q6 11 8 5Q11 8 11 2L18 1L14 13L2 18L-4 14Z", "#8f1410", 0.85), bevel=0.7, gloss=0.6)
    gun.piece(shape("M-17 3A17.3 17.3 0 0 1 8 -15.4L2 -5Q-5 -6 -6 2Z", "#e8801c"),
              line("M-13 -2A13.4 13.4 0 0 1 3 -13", INK, 1.1, 0.6), bevel=1.8)
    gun.placement = {}
    gun.piece(line("M-17 -5H-24Q-28 -5 -29 0L-30 5Q-30 8 -27 8H-17", GRIP, 3.4), bevel=1.6)
    gun.piece(shape("M-21 -5Q-20 -9 -15 -9H-5L0 -4V8Q0 11 -3 11H-18Q-21 11 -21 7Z", "#f09a22"),
              row(line("M-18 2v6", INK, 1), 4, 2.2) + slab(-21, -4, -8, -1.5, GRIP), bevel=2.6, gloss=0.5)
    gun.piece(line("M-6 9L-4 -11Q-4 -15 -9 -15H-12", GRIP, 2.6), bevel=1.3)
    gun.piece(line("M-2 3L15 1", BLUED, 6.4), bevel=1.6)
    gun.piece(disc(15, 1, 2.2, BRASS) + disc(0, 2.8, 1.4, BRIGHT), bevel=1.4, gloss=0.7)


def rifle(gun):
    gun.placement = dict(y=-3)
    gun.piece(slab(5, -2.2, 33, 0.4, STEEL) + slab(8, -5.4, 23, -3.2, BLUED) + line("M22 -4.4L25 -1.5", BLUED, 2)
              + shape("M28 -2L29 -7H30.6L31 -2Z", BLUED) + slab(31, -2.8, 34, 1, BLUED), bevel=1.1, gloss=0.6)
    gun.piece(shape("M-16 -3L-23 -1.8L-25 -2.6L-34 -2V9L-16 2.6Z", WALNUT),
              grain(-34, 0, 18, 5) + slab(-35, -3, -32.6, 10, GRIP), bevel=2)
    gun.piece(shape("M-14 2H-8.5L-11.5 14Q-15 15 -17.4 13Z", WALNUT), bevel=1.8)
    trigger(gun, -6.5, 2.4)
    gun.piece(shape("M-1.4 2H5.6Q6.4 11 13 16L8.4 21.4Q-0.6 14 -1.4 2Z", "#c4702c"),
              row(line("M1 4Q2 13 9 19", INK, 0.6, 0.6), 2, 2.2, -1.3), bevel=1.3)
    gun.piece(shape("M-17 -2Q-16.4 -5.6 -13 -5.6H4L5 -7H8V3.2H-17Z", STEEL), line("M-17 -1.8H8", GRIP, 0.6)
              + slab(-4, -4.4, 3, -2.4, GRIP) + line("M-12 0L-4 -0.6", GRIP, 1)
              + row(disc(-14, 1.4, 0.6, BRIGHT), 3, 9), bevel=1.4, gloss=0.5)
    gun.piece(shape("M8 -1.8H20V1.8L8 3.4Z", WALNUT) + slab(9, -6.2, 19, -2.4, WALNUT, 1.4), grain(8, -4, 12, 4),
              bevel=1.6)


def shotgun(gun):
    gun.placement = dict(y=-2)
    gun.piece(slab(0, -0.6, 30, 2.8, BLUED, 1.2), bevel=1.6)
    gun.piece(slab(0, -5, 34, -1, STEEL) + disc(32, -5.4, 0.9, BRASS), row(disc(6, -3.2, 0.8, GRIP), 7, 2.8),
              bevel=2, gloss=0.7)
    gun.piece(slab(26, -5.4, 28, 3.2, GRIP), bevel=0.6)
    gun.piece(shape("M-11 -4.4Q-16 -3.6 -19 -0.6L-21 -2L-34 -1V11.6L-21 5.4L-18 7.4Q-16 3.6 -11 3Z", MAPLE),
              grain(-34, 1, 22, 6) + slab(-35, -3, -32, 13, GRIP), bevel=2.4)
    gun.piece(row(slab(-30, 0.5, -27.8, 8, "#c62a20") + slab(-30, 0, -27.8, 2.4, BRASS), 3, 2.7, -0.4))
    trigger(gun, -9, 2.6)
    gun.piece(shape("M-12.5 -3Q-11.5 -5.6 -8 -5.6H3.6V3.6H-12.5Z", BLUED),
              slab(-5, -3.6, 2, -0.6, BRIGHT, 1.4) + row(disc(-9.5, 1.4, 0.6, BRIGHT), 2, 6), bevel=1.5)
    gun.piece(slab(7, -1.4, 23, 5.4, MAPLE, 2.4), row(line("M10 -1v6", "#401c08", 0.7, 0.8), 7, 1.7), bevel=2.2)


def smg(gun):
    gun.placement = dict(y=-6, scale=1.07)
    gun.piece(line("M-16 -2H-29V8L-26 8L-23 2H-16", STEEL, 2), bevel=1)
    gun.piece(slab(-4.6, 10, 0.6, 25, STEEL) + slab(-5.2, 23.4, 1.2, 25.6, GRIP),
              row(disc(-2, 17.5, 0.6, INK), 3, 0, 2))
    trigger(gun, 4.6, 4)
    gun.piece(shape("M-6.6 3H2V15H-5.6L-7.2 8Z", GRIP), row(line("M-5 7h5.6", BLUED, 0.7), 4, 0, 1.9), bevel=1.6)
    gun.piece(slab(14, -3.6, 30, 2, STEEL, 1.4), row(disc(19, -0.8, 1, INK), 4, 2.8), bevel=2.4, gloss=0.7)
    gun.piece(shape("M-15 -5V-9H-12L-11 -5ZM10 -5L11 -9H14V-5ZM-1 -5V-8H3V-5Z", STEEL), bevel=0.7)
    gun.piece(slab(-17, -5.8, 16, 4.6, "#7f96ad", 1.2), slab(-3, -4.2, 5, -1.4, INK) + slab(-2, -3.6, 3, -2, BRASS),
              dents=row(line("M-14 -2.6h8", INK, 1), 3, 0, 2.2), bevel=1.6, gloss=0.5)
    gun.piece(slab(6.4, -0.6, 16.6, 5.8, GRIP, 1.4), row(line("M8.6 0.6v4", STEEL, 0.6), 4, 2))


def plain_and_in_hand(draw):
    """Both frames. The canvas is wider than the longest gun, to leave room for the glow."""
    gun = Embossing(draw.__name__, (78, 78), 160 / 78)
    draw(gun)
    gun.outline(1.3)
    bare = gun.layers.copy()
    plain = gun.outline(1.7, "#f2f5f7").image()
    gun.layers = bare
    gun.layers[..., :3] = gun.layers[..., :3] ** 0.8 * gun.layers[..., 3:] ** 0.2
    return [plain, gun.outline(2.8, "#ffd21e").glow(2.6, "#ff8a08", 2.4).image()]


RECIPES = recipes(**{name: partial(plain_and_in_hand, draw) for name, draw in dict(
    spr_pistols=pistols, spr_saw_pickup=saw, spr_ak=rifle, spr_shotgun=shotgun, spr_smg=smg).items()})
