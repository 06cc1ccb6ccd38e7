"""The cross hair, the touch sticks, and the buttons that also hold the turret prompts."""

from kit.embossing import INK, Embossing, around, disc, line, mirrored, placed, ring, shape, slab
from kit.recipes import recipes
from kit.tones import gradient, ramp

CHALK, STEEL = "#f6f2e6", "#8a9298"


def sights(centre):
    quarter = line("M20.1 6.1A21 21 0 0 1 6.1 20.1", CHALK, 2.4) + shape("M9 0L29 -2.2V2.2Z", CHALK)
    return around(quarter, 4) + centre


def cross_hair():
    picture = Embossing("cross hair", (64, 64), 2.5)
    picture.flat(sights(disc(0, 0, 2, "#ff2a1c")))
    return picture.outline(1.3).image()


def stick(name):
    return Embossing(name, (256, 256), 1)


def stick_base():
    picture = stick("base")
    picture.piece(ring(119, STEEL, 8), bevel=4, wear=0.08)
    picture.piece(around(shape("M106 0L88 -15V15Z", CHALK), 4), bevel=2)
    picture.outline(2)
    picture.flat(ring(62, CHALK, 1.6, 0.4) + around(line("M98 0H108", CHALK, 2.4, 0.6), 4, 45))
    picture.under(INK, (picture.reach < 120) * (0.2 + 0.3 * ramp(picture.reach, 50, 120)))
    picture.layers *= 0.75
    return picture.image()


def knob(colour, symbol):
    picture = stick("knob")
    picture.piece(disc(0, 0, 54, STEEL), around(line("M47 0H54", INK, 2, 0.6), 28), bevel=6)
    picture.piece(disc(0, 0, 44, colour), dents=disc(0, 0, 36, INK), bevel=10, gloss=0.4)
    picture.piece(symbol, bevel=1, wear=0.03)
    picture.outline(2.4).glow(6, INK, 0.7)
    picture.layers *= 0.9
    return picture.image()


def touch_sticks():
    boot = shape("M-6 3Q-10 -10 -5 -18Q0 -23 5 -17Q9 -9 5 3Z", CHALK) + shape("M-5.6 6H5V13Q0 19 -5.6 13Z", CHALK)
    return [stick_base(), knob("#466a88", placed(boot, -11, 7, -8) + placed(boot, 11, -3, 8)),
            knob("#a02a22", placed(sights(disc(0, 0, 3, CHALK)), scale=1.1))]


def button():
    picture = Embossing("button", (128, 96), 2)
    picture.piece(shape("M-54 -46H54L62 -38V38L54 46H-54L-62 38V-38ZM-51 -40L-56 -35V35L-51 40H51L56 35V-35L51 -40Z",
                        STEEL), bevel=2.6, gloss=0.5, wear=0.1)
    picture.stain("#5e3218", ramp(picture.noise(24, 1.5), 0.5, 1.7) * 0.7)
    picture.piece(mirrored(disc(56, -40, 2.6, "#c4cacc") + disc(56, 40, 2.6, "#c4cacc")), bevel=2)
    picture.outline(1.5)
    glass = gradient(picture.y + picture.noise(30, 2) * 5, {-44: "#59626a", 0: "#343a40", 44: "#22262a"})
    picture.under(glass, (abs(picture.x) < 57) * (abs(picture.y) < 41) * 0.8)
    return picture.image()


def glyph(svg):
    picture = Embossing("glyph", (32, 32), 4)
    picture.piece(svg, bevel=0.9, wear=0.025)
    return picture.outline(1.1).image()


def glyphs():
    lift = shape("M0 -14L10 -3H4V6H-4V-3H-10Z", CHALK) + line("M-12 5V11.5H12V5", CHALK, 3.2)
    return [glyph(mirrored(slab(2.6, -11, 9.6, 11, CHALK, 1.2))), glyph(lift)]


RECIPES = recipes(spr_cross_hair=cross_hair, spr_touch_controls=touch_sticks, spr_touch_screen_button=button,
                  spr_touchscreen_glyphs=glyphs)
