"""The minimap's dial and its blips, which are a few units across and so differ in both outline and colour."""

from functools import partial

from kit.embossing import INK, Embossing, around, disc, line, placed, ring, shape, slab, star
from kit.recipes import recipes
from kit.tones import gradient, ramp

WEAPON = "#ffe45c"
WEAPON_OUTLINES = dict(
    spr_mini_pistols=shape("M-18 -14H20V-3H2L0 3H-5L-8 17H-20L-15 -3H-18Z", WEAPON),
    spr_mini_saw=star([22, 14, 16] * 8, WEAPON) + disc(0, 0, 5, INK),
    spr_mini_ak=placed(shape("M-26 -5H-12L-10 -8H16V-6H26V-1H9Q9 8 15 12L9 17Q1 11 0 2H-4L-6 11H-12L-11 2L-26 7Z",
                             WEAPON), turn=-35),
    spr_mini_shotgun=placed(shape("M-26 -2L-10 -6H26V0H19V5H3V2H-10L-25 10Z", WEAPON), turn=-35),
    spr_mini_smg=shape("M-20 -14H13V-11H23V-5H13V-1H3V21H-6V-1H-20Z", WEAPON),
)


def dial():
    """Smoked glass in a steel rim. It turns with the view, so it is the same from all four sides."""
    picture = Embossing("dial", (240, 240), 1.5)
    glass = gradient(picture.reach + picture.noise(60, 4) * 5, {0: "#24402f", 70: "#16281f", 108: "#070d0b"})
    picture.over(glass, ramp(picture.reach, 111, 109) * 0.8)
    picture.flat("".join(ring(radius, "#7fc898", 1.3, 0.36) for radius in (33, 66, 100))
                 + around(line("M14 0H108", "#7fc898", 1.2, 0.3), 4)
                 + around(line("M103 0H108", "#a8dcb8", 1.4, 0.6), 36))
    picture.piece(ring(113, "#6a7076", 9), bevel=4, gloss=0.5, wear=0.1)
    picture.stain("#5e3218", ramp(picture.noise(40, 2), 0.4, 1.6) * (picture.reach > 108) * 0.7)
    picture.piece(around(disc(113, 0, 2.8, "#b4bcc0"), 4, 45), bevel=2)
    picture.piece(around(shape("M117 -6V6L104 0Z", "#d8d2bc"), 4), bevel=2)
    return picture.outline(1.8).image()


def blip(size, pixels, svg, edge):
    picture = Embossing("blip", (size, size), pixels / size)
    picture.flat(svg)
    picture.stain("#ffffff", ramp(picture.x + picture.y, 0, -size) * 0.5)
    return picture.outline(edge).image()


RECIPES = recipes(
    spr_mini_map=dial,
    spr_mini_player=partial(blip, 8, 48, ring(2.7, "#ffffff", 1) + disc(0, 0, 1.5, "#6cc8ff"), 0.7),
    spr_mini_enemy=partial(blip, 5, 32, disc(0, 0, 1.85, "#ff2c20"), 0.5),
    spr_mini_powerup=partial(blip, 9, 48, star([3.8, 1.8] * 4, "#d98cff") + disc(0, 0, 1, "#ffffff"), 0.6),
    spr_mini_health_pack=partial(blip, 20, 48, around(slab(-2.8, -2.8, 8, 2.8, "#48f070"), 4), 1.5),
    spr_mini_supplies=partial(blip, 9, 48, slab(-3.6, -3.6, 3.6, 3.6, "#f0b060") + line(
        "M-2.4 -2.4H2.4V2.4H-2.4ZL2.4 2.4M2.4 -2.4L-2.4 2.4", "#6a3c14", 0.7), 0.7),
    **{name: partial(blip, 56, 56, outline, 3) for name, outline in WEAPON_OUTLINES.items()},
)
