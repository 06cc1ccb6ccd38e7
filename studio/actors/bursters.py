"""What bursts: the explosive zombies, round, acid yellow and covered in boils, and the cocoon."""

from .anatomy import cloth, clawed_arm, dead_head, open_skull, rot, stride
from .clay import Material
from .gore import CLOT, bloody, boil, entrails, spike, stitches, wound
from .shapes import SIDES, ball, bend, curve, fused, heading, limb
from .sheets import TABLE, recipes, wave

SKIN = Material("#e4ee58", "#b4cc44", gloss=0.35, grain=0.04)
JOWLS = Material("#c0c048", "#988038", gloss=0.3)
FACE = Material("#f0f8b0", "#c4d478", gloss=0.25)
BOOTS = Material("#5a4334", "#33261f", gloss=0.3)
TROUSERS = cloth("#6a5a48", "#463a30")
HUSK = Material("#a8505a", "#6a2a40", gloss=0.45, grain=0.06)
MEMBRANE = Material("#7aa028", "#4a6a20", gloss=0.3, grain=0.02)


def _body(place, phase):
    """A waddling, throbbing bag of a body. Returns its place and its piece."""
    stride(place.at("legs", -1, scale=1.4), phase, TROUSERS, BOOTS, reach=10.5, apart=5.6)
    body = place.at("body", 1.1j * wave(phase, 0.2), turn=8 * wave(phase))
    for side in SIDES:
        wrist = 13.5 + 2 * side * wave(phase, 0.1) + 18j
        clawed_arm(body.at("arm", side=side), 1 + 14j, bend(1 + 14j, wrist, 3.4), wrist, SKIN, 0.5, 3.1, 3.2)
    belly = body.at("belly", -2.5, scale=1.05 + 0.035 * wave(phase * 2))
    roll = rot(belly.add(ball(-3.5, 15, 18), SKIN, ragged=0.05)).veins("#8a2c48", 4, width=0.2, opacity=0.6)
    roll.flatten(0.5)
    lobes = (ball(3.5 + 10j * side, 7.5) for side in SIDES)
    hide = rot(belly.add(fused(ball(0, 15.5, 15), *lobes, fillet=1), SKIN, ink=0.1))
    hide.flatten(0.75)
    hide.brighten(0.3)
    hide.stain("#e8b03a", 8, 0.15, soft=2, opacity=0.5).veins("#8a2c48", 5, width=0.24, opacity=0.7, relief=0.2)
    return belly, hide.stain("#fff0a0", 1.5, 0.06, relief=0.35, opacity=0.6)


def _boils(belly, hide, phase, boils):
    for index, (centre, radius) in enumerate(boils):
        hide.paint(ball(centre, radius + 0.5), "#981c1c", soft=2, opacity=0.85, relief=0.5)
        boil(belly.at(f"boil{index}", centre, scale=1 + 0.11 * wave(phase * 2, index * 0.37)), 0, radius)


def _head(belly, phase):
    """A small head sunk in rolls of fat."""
    rot(belly.add(ball(11.5, 7, 8.6), JOWLS, ink=0.1)).crease(0.25, 4, 0.3)
    head = belly.at("head", 13.5, turn=-12 * wave(phase, 0.12), scale=1.15)
    return head, dead_head(head, FACE, gape=1.2 + 0.5 * wave(phase * 2), eyes="#ff7a28")


def glutton(place, phase):
    """Braces stretched over one great clutch of boils."""
    belly, hide = _body(place.at("glutton"), phase)
    hide.paint(ball(-24, 12, 22), TROUSERS.colour, ragged=0.3, relief=0.4, gloss=0)
    for side in SIDES:
        hide.paint(curve([-14 + 4j * side, -2 + 14j * side, 14 + 9.5j * side], 1.2), "#5a3424", relief=-0.5, gloss=0)
    boils = (-9 + 5j, 2.6), (1 + 6.5j, 3.2), (-7j, 2.6), (-8 - 5.5j, 3.6), (-3.5 + 0.5j, 5.2), (3 - 15j, 2.2)
    _boils(belly, hide, phase, boils)
    open_skull(*_head(belly, phase), -2.4 + 1j, 2)


def cadaver(place, phase):
    """Sewn shut after the post-mortem, and coming apart at the seam."""
    belly, hide = _body(place.at("cadaver"), phase)
    hide.paint(ball(-5, 10.5, 4.2), CLOT, ragged=0.25, relief=-1.2).paint(ball(-5, 9, 3), "#ff6a14", soft=1.4, glow=1)
    hide.paint(ball(-5, 6, 1.2 + 0.4 * wave(phase * 2)), "#ffee70", soft=1.8, ragged=0.3, glow=1)
    for index, row in enumerate((-11.5, -7.5, -3, 1.5)):
        slant = (-1) ** index * 0.8
        belly.add(limb([row - slant - 5j, row + slant + 5j], 0.45), Material("#4a3c38", gloss=0.4), ink=0.05)
    for side in SIDES:
        stitches(hide, 4 + 3j * side, 6 + 15j * side, 6)
    boils = (-3 + 11j, 4.2), (-10 + 9j, 2.4), (-7.5 - 10j, 3.6), (-0.5 - 10j, 2.4), (-2 - 14.5j, 1.8)
    _boils(belly, hide, phase, boils)
    _, skull = _head(belly, phase)
    stitches(skull, -2 - 4j, -2 + 4j, 5)


def butcher(place, phase):
    """A bloody vest, with his guts dragging behind him."""
    place = place.at("butcher")
    entrails(place, [-16 - 2.8 * step + 1j * (3 + 0.9 * step * wave(phase, step / 5)) for step in range(5)], 1.5)
    belly, hide = _body(place, phase)
    armholes = fused(ball(-16, 9, 20), *(ball(5 + 16j * side, 9, 8) for side in SIDES))
    hide.paint(ball(1, 14, 19).without(armholes), "#ece6d4", ragged=0.3, relief=0.4, gloss=0)
    wound(bloody(hide, ball(3 + 4j, 8), 0.35), ball(-14 + 3j, 2.6, 4))
    boils = (2 - 12j, 3), (-12 - 4j, 2.6), (-5 - 9j, 5.4), (-6 + 10j, 4.4), (3 + 14j, 2.8)
    _boils(belly, hide, phase, boils)
    head, _ = _head(belly, phase)
    boil(head, -2 + 1.6j, 2.4)


def _sleeper(slime, beat):
    """The shadow of a curled body, with its skull pressed against the membrane."""
    skull = 3.6 - 2.6j + 0.3 * beat
    arm, leg = limb([-2 - 3j, -1 + 2j, 4 + 3j], 1.2, 0.7), limb([-5 + 3j, 1 + 5j, -3 + 7.6j], 2.4, 0.9)
    body = fused(ball(skull, 3.9), curve([1 - 5j, -6 - 6j, -5.5 + 3j], 1.6, 2.8, 2.3), arm, leg, fillet=0.6)
    slime.paint(body, "#2c3410", soft=1.0, ragged=0.08, opacity=0.92, gloss=0.1)
    slime.stripes("#a8c050", 1.5, 55, within=ball(-4.2 - 3j, 3.6, 2, -55), opacity=0.7, relief=0.2)
    slime.paint(fused(ball(skull, 3.1), ball(skull + 2.6j, 1.7), fillet=1), "#c4d478", soft=0.9, relief=0.7)
    for side in SIDES:
        eye = skull + 0.5j + 1.3 * side
        slime.paint(ball(eye, 1), CLOT, soft=0.4, relief=-0.3).paint(ball(eye, 0.42), "#ff4a20", glow=1)
    slime.paint(ball(skull + 2.9j, 0.8, 1 + 0.2 * beat), CLOT, soft=0.4)


def cocoon(place, phase):
    """A rooted egg of glowing slime, with somebody curled up inside."""
    place, beat = place.at("cocoon"), wave(phase)
    for index in range(11):
        root = place.at(f"root{index}", turn=index * 360 / 11)
        reach, curl = root.random.uniform(19, 22.5), root.random.uniform(-3.5, 3.5)
        path = [10, 15 + curl * 0.6j, reach - 2 - curl * 0.4j, reach + 1j * (curl * 0.7 + 0.4 * beat)]
        root.add(curve(path, 2.6, 1.1, 0.25), HUSK).crease(0.2, 1.2, 5)
    egg = place.at("egg", scale=1 + 0.035 * beat)
    slime = egg.add(ball(0, 14.5, 13.5), MEMBRANE)
    slime.paint(ball(0, 12 + 1.2 * beat), "#dcff50", soft=7, glow=1)
    _sleeper(slime, beat)
    for index in range(14):
        out, wander = heading(index * 360 / 14), slime.random.uniform(-0.2, 0.2, 3)
        vein = [14 * out, *(reach * out * (1 + 1j * aside) for reach, aside in zip((11, 8.5, 6), wander))]
        slime.paint(curve(vein, 0.5, 0.02), "#8c1824", ragged=0.08, opacity=0.8, relief=0.2)
    slime.stain("#f6ffc0", 1.6, 0.04, opacity=0.6, relief=0.3, gloss=0.7)
    for index in range(7):
        petal = egg.at(f"petal{index}", turn=index * 360 / 7 + 10)
        spike(petal, 12.5, 7.8 + 0.7 * beat + 1.2j, 1.3)
        lip = fused(curve([12.6 - 6j, 14.8, 12.6 + 6j], 0.8, 1.9, 0.8), ball(13, 1.7), fillet=1.5)
        petal.add(lip, HUSK, ragged=0.08, shadow=0.2).crease(0.25, 1.8, 0.3)
        boil(petal, 13.2 + 5.6j, petal.random.uniform(1.2, 2.2) + 0.15 * wave(phase, index / 3))


SOURCES = [TABLE]
RECIPES = {
    **recipes(
        {"spr_zombie_explosive_1": glutton, "spr_zombie_explosive_2": cadaver, "spr_zombie_explosive_3": butcher},
        density=2.75,  # They are drawn at three quarters of their size.
    ),
    **recipes({"spr_zombie_bomb": cocoon}),
}
