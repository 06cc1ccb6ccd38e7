"""Turrets, the saw's blade, the health pack and the supplies, all from above."""

from kit.embossing import INK, Embossing, around, disc, line, placed, ring, row, shape, slab, star
from kit.recipes import recipes

BRIGHT, STEEL, DARK, BRASS = "#ccd2d6", "#909aa2", "#484e56", "#e2b444"
RIFLE_PAINT, SLOWING_PAINT, COLD = "#d9a52c", "#dfe8ee", "#38c4ff"
OLIVE = "#748048"


def blade():
    picture = Embossing("blade", (30, 30), 4)
    smear = around(line("M12.2 0A12.2 12.2 0 0 1 7 10", "#8f1410", 2.6, 0.75)
                   + line("M9.6 3A10 10 0 0 1 1 10", "#8f1410", 0.8, 0.6), 3)
    sheen = around(shape("M0 0L16 -4V4Z", "#ffffff", 0.45) + shape("M0 0L-3 16H5Z", DARK, 0.35), 2, 25)
    picture.piece(star([14.3, 11.2, 12.2] * 18, BRIGHT), sheen + ring(8.4, STEEL, 0.3) + ring(10.4, STEEL, 0.2) + smear
                  + around(disc(6.2, 0, 0.9, INK) + line("M8.8 4.6L11 5.6", INK, 0.4), 6), bevel=0.6, gloss=0.6)
    picture.piece(disc(0, 0, 3.6, "#f09a22"), bevel=1)
    picture.piece(star([1.8] * 6, STEEL), bevel=0.6)
    return picture.outline(0.45).image()


def turret_legs(paint):
    picture = Embossing("legs", (36, 36), 4)
    picture.piece(around(slab(3, -1.1, 15, 1.1, BRIGHT), 4), bevel=1, gloss=0.7)
    picture.piece(around(shape("M13 -2L15 -3.6H17V3.6H15L13 2Z", DARK), 4), around(disc(15.4, 0, 0.8, BRIGHT), 4), 0.7)
    picture.piece(around(shape("M3 -3L11.4 -2V2L3 3Z", paint), 4), around(row(line("M8 -3l1 6", INK, 0.7), 2, 1.7), 4))
    picture.piece(disc(0, 0, 7.2, STEEL), ring(4.8, DARK, 1) + around(disc(6.1, 0, 0.5, INK), 8, 22))
    return picture.outline(0.6).image()


def turret_top(name):
    return Embossing(name, (48, 28), 4, origin=(18, 14))


def rifle_turret():
    picture = turret_top("rifle turret")
    picture.piece(slab(8, -1.2, 27, 1.2, STEEL), bevel=1.2, gloss=0.7)
    picture.piece(slab(6, -2.3, 19, 2.3, DARK, 1) + slab(24.6, -2, 28.6, 2, DARK),
                  row(disc(11, 0, 0.8, INK), 3, 2.8) + row(line("M26 -2v4", INK, 0.5), 2, 1.3), bevel=2, gloss=0.6)
    picture.piece(slab(-15.4, -2.6, -8, 2.6, DARK, 1), row(line("M-14 -2v4", STEEL, 0.5), 3, 1.3))
    picture.piece(slab(-7, 7.4, 3, 12.8, OLIVE, 0.8), line("M-5.4 11.2h4", "#f0e4a0", 0.7))
    picture.piece(row(shape("M-4.6 3.6H-0.6L1.2 4.2L-0.6 4.8H-4.6Z", BRASS), 5, 0, 1.35), bevel=0.5, gloss=0.7)
    picture.piece(shape("M-10.6 -3L-8 -4.8H5L8.4 -2.6V2.6L5 4.8H-8L-10.6 3Z", RIFLE_PAINT),
                  row(line("M-7.4 -2.2v4.4", INK, 0.7), 3, 1.4), bevel=1.6, wear=0.08)
    picture.piece(slab(-2.6, -1.6, 6, 1.6, STEEL), line("M-1 0H4", DARK, 0.6), bevel=0.8)
    picture.piece(line("M7 -9Q10 -6 10 -3.6M7 9Q10 6 10 3.6", RIFLE_PAINT, 1.9), bevel=0.9)
    picture.piece(slab(-3.4, -8.4, 3.4, -4.8, DARK, 1.2), slab(1.8, -8, 3.4, -5.2, "#8dff70"), bevel=1.4, gloss=0.6)
    return picture.outline(0.6).image()


def slowing_turret():
    picture = turret_top("slowing turret")
    picture.piece(line("M-10 -7Q-17 -6 -11 -1M-10 7Q-17 6 -11 1", DARK, 1.4), bevel=0.7)
    picture.piece(row(slab(-11, -10, 3, -4.6, COLD, 2.6), 2, 0, 14.6),
                  row(row(slab(-8.4, -10, -7, -4.6, BRIGHT), 2, 7.4), 2, 0, 14.6), bevel=2.6, gloss=0.8)
    picture.piece(slab(4, -1.5, 23, 1.5, STEEL) + line("M27 -4L23 -4.4L20 0L23 4.4L27 4", BRIGHT, 1.5), bevel=1.1)
    picture.piece("".join(slab(x, -half, x + 1.8, half, COLD, 0.9) for x, half in ((9.6, 5), (12.8, 4.2), (16, 3.4))),
                  gloss=0.8)
    picture.piece(shape("M-12 0Q-12 -6 -4 -6Q5 -6 8.6 -2.4V2.4Q5 6 -4 6Q-12 6 -12 0Z", SLOWING_PAINT),
                  line("M3 0H9", "#2a78c0", 1.6), bevel=3)
    picture.piece(disc(-3, 0, 3.6, "#1e8ce0") + disc(25, 0, 2.1, "#b8f4ff"),
                  placed(around(line("M0 0H2.4", "#ffffff", 0.6), 6), -3), bevel=2, gloss=0.8)
    return picture.outline(0.6).image()


def cross(colour):
    return around(slab(-0.34, -0.34, 1, 0.34, colour, 0.08), 4)


def health_pack():
    picture = Embossing("health", (26, 26), 5)
    picture.piece(line("M-4 -7V-9.6Q-4 -10.6 -3 -10.6H3Q4 -10.6 4 -9.6V-7", DARK, 1.6), bevel=0.8)
    picture.piece(slab(-11.8, -7.8, 11.8, 11, "#b9c2c0", 2.4))
    picture.piece(slab(-11.8, -7.8, 11.8, 9, "#f7f7f0", 2.4), row(slab(-10, -8, -8.4, 9, "#1faa48", 0), 2, 18.4),
                  bevel=1.8, wear=0.025)
    picture.piece(placed(cross("#19bd4a"), 0, 0.6, scale=6.2), bevel=0.7, shadow=0.25, wear=0.02)
    picture.piece(row(slab(-7.4, 7.6, -4.8, 10.8, STEEL), 2, 12.2), bevel=0.6, gloss=0.7)
    return picture.outline(0.7).image()


def load():
    """One layer of stores. The game draws it twice, once turned about, so its gaps show the layer below."""
    picture = Embossing("load", (56, 56), 4)
    picture.placement = dict(x=-11.5, y=-11, turn=-3)
    boards = row(line("M-11 -6H11", "#4a3018", 0.5), 4, 0, 4)
    picture.piece(slab(-11, -11, 11, 11, "#b98c52"), boards, wear=0.1, gloss=0.1)
    picture.piece(line("M-8.5 8.5L8.5 -8.5", "#d2a868", 3), bevel=0.6, wear=0.1, gloss=0.1)
    picture.piece(shape("M-11 -11H11V11H-11ZM-8 -8H8V8H-8Z", "#d2a868"), around(disc(9.5, 9.5, 0.5, DARK), 4),
                  bevel=0.6, wear=0.1, gloss=0.1)
    for y, turn in (-17.5, 2), (-6.5, -2):
        picture.placement = dict(x=12.5, y=y, turn=turn)
        picture.piece(slab(-10.5, -4.8, 10.5, 4.8, OLIVE, 1), row(slab(-8, 1.6, -6.6, 3.2, "#f0dc70", 0), 5, 2), 1.2)
        picture.piece(line("M-4 -1.2H4", DARK, 1.3) + slab(8.4, -2, 11, 2, STEEL), bevel=0.6)
    picture.placement = dict(x=-14, y=13)
    picture.piece(disc(0, 0, 9.4, "#3f7fb8"), dents=disc(0, 0, 8, INK), bevel=1.8, wear=0.08)
    picture.piece(disc(4, -3, 1.7, BRIGHT) + disc(-4.6, 3, 1, BRIGHT), bevel=0.6)
    picture.placement = dict(x=6, y=8.4, turn=4)
    picture.piece(slab(-8.6, -7, 8.6, 7, "#f0efe6", 1.6), placed(cross("#19a845"), scale=4.8), bevel=1.5)
    picture.placement = dict(x=19.6, y=5)
    picture.piece(row(disc(0, 0, 3.1, BRIGHT), 3, 0, 6.6), row(ring(2.1, STEEL, 0.5), 3, 0, 6.6), 0.7, gloss=0.7)
    return picture.outline(0.6).image()


def pallet():
    picture = Embossing("pallet", (56, 56), 4)
    picture.piece(row(slab(-26, -26.4, -20.6, 26.4, "#6e5232"), 3, 23.3), wear=0.1, gloss=0)
    for board in range(6):
        picture.placement = dict(x=picture.random.uniform(-0.4, 0.4), y=board * 9.2 - 23,
                                 turn=picture.random.uniform(-0.8, 0.8))
        fibres = row(line(f"M-27 -2.4q{8 + board * 3} 1.4 27 0t27 0.4", "#5c4020", 0.25, 0.5), 4, 0, 1.5)
        nails = row(row(disc(-23.3, -1.6, 0.45, DARK), 2, 0, 3.2), 3, 23.3)
        picture.piece(slab(-26.6, -3.6, 26.6, 3.6, ("#ab8a5a", "#9c7c50")[board % 2]), fibres + nails, 0.6, 0.05, 0.08)
    return picture.outline(0.6).image()


RECIPES = recipes(
    spr_blade=blade,
    spr_turret_legs=lambda: [turret_legs(RIFLE_PAINT), turret_legs(COLD)],
    spr_turret_ak=lambda: [rifle_turret(), slowing_turret()],
    spr_health_pack=health_pack,
    spr_supplies=lambda: [load(), pallet()],
)
