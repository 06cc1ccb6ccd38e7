"""The player: fair hair, a red headband, and a vivid blue and white jacket."""

from functools import partial

from . import weapons
from .anatomy import cloth, shoulders, stride
from .clay import Material
from .gore import bloody, pool
from .shapes import LEFT, SIDES, ball, bend, block, curve, fused, heading, limb
from .sheets import TABLE, recipes, wave

SKIN = Material("#ffc08e", gloss=0.15, grain=0.0)
HAIR = Material("#ffc83a", gloss=0.25, grain=0.0)
JACKET = Material("#238cff", gloss=0.16, grain=0.0)
PACK = Material("#3058ac", gloss=0.08, grain=0.01)
BEDROLL = Material("#f4f6fa", grain=0.01)
BAND = Material("#f0242c", grain=0.0)
GLOVE = Material("#7a5236", gloss=0.25)
BOOTS = Material("#96602f", "#6e4422", gloss=0.3)
TROUSERS = cloth("#3f4c68", "#323c54")
TRIM, STRAP = "#f6f8ff", "#3a2c28"
SHOULDER = 9.6j
LEAN = 2  # How far back he stands to hold the pistols at arm's length.
MUZZLE, PISTOL_MUZZLE, BLADE = 28 + 7j, 14.5 + 10.8j, 41 + 9.4j


def _arm(place, shoulder, elbow, hand):
    """A rolled sleeve, a bare forearm and a fist in a fingerless glove."""
    forearm, length = place.along("forearm", elbow, hand), abs(hand - elbow)
    forearm.add(limb([0, length * 0.35, length - 1], 2.1, 2.15, 1.45), SKIN)
    knuckles = (limb([row * 1j, 1.9 + row * 1j], 0.62) for row in (-1, 0.1, 1.2))
    for digit in limb([-0.6 - 1.5j, 1.2 - 2j], 0.7), *knuckles:
        forearm.at("fist", length).add(digit, SKIN, ink=0.1, shadow=0.2)
    forearm.add(block(length - 0.6, 3.2, 3.7, 1, 1.3), GLOVE)
    upper, length = place.along("upper arm", shoulder, elbow), abs(elbow - shoulder)
    upper.add(limb([0, length - 0.6], 3.4, 2.6), JACKET).crease(0.25, 3.4, 0.4)
    upper.add(block(length + 0.9, 1.9, 5.3, 0.8, 1.0), Material(TRIM, grain=0.02))


def _hair(place):
    """A tousled mop, combed out from a crown on the left of the head."""
    crown = -2.8 - 1.3j
    tips = 3.9 - 1.2j, 4.1 + 1.6j, 2.4 + 4.1j, -0.4 + 5.2j, -3.4 + 4.7j, -5.9 + 2j, -5.9 - 2j, -3 - 5j, 1.6 - 4.2j
    tufts = [[crown, bend(crown, tip, -0.22 * abs(tip - crown), 0.6), tip] for tip in tips]
    mop = fused(ball(-1.3, 3.7, 3.9), *(curve(tuft, 1.2, 1.35, 0.1) for tuft in tufts))
    hair = place.add(mop, HAIR, ink=0.08, shadow=0.25)
    for tuft in tufts:
        hair.paint(curve(tuft, 0.05, 0.4, 0.05), "#fff0a0", soft=0.5, opacity=0.7, relief=0.25)
        parting = [crown + (point - crown) * heading(15) * 0.85 for point in tuft]
        hair.paint(curve(parting, 0.02, 0.14, 0.2), "#b86c14", soft=0.3, opacity=0.8, relief=-0.15)


def _head(place, phase):
    for index, turn in enumerate((158, 186)):
        flutter = 1.2j * wave(phase * 2, index / 3)
        place.at("tail", -4.4, turn).add(curve([0, 2 + flutter, 4 - flutter, 5.6 + flutter / 2], 0.6, 0.9, 0.3), BAND)
    for side in SIDES:
        place.add(ball(0.9 + 4.7j * side, 1.1, 0.75), SKIN)
    face = place.add(fused(ball(1.2, 5.2, 4.3), ball(6.2, 0.9, 0.75), fillet=0.5), SKIN)
    face.brighten(0.45)  # A living face stays bright where it turns away from the light.
    for side in SIDES:
        face.paint(limb([4.8 + 0.9j * side, 4.0 + 2.5j * side], 0.36, 0.26), "#6a3c16", relief=0.2)
    place.add(ball(-0.8, 4.7, 5.0), BAND, ink=0.15, shadow=0.2).brighten(0.4)
    _hair(place)


def _trunk(body, phase):
    back = body.add(shoulders(9.4, 5.4), JACKET).crease(0.2)
    for side in SIDES:
        back.paint(curve([-5 + 10j * side, -1 + 10.8j * side, 4 + 10j * side], 0.75), TRIM, relief=0.1)
        back.paint(curve([-7 + 4j * side, -2 + 7.2j * side, 5 + 6.4j * side], 1.0), STRAP, relief=0.4)
        back.paint(block(0.4 + 6.8j * side, 1.2, 1.8), "#e8e2cc", relief=0.2, gloss=0.6)
    pack = body.at("pack", -7.6, turn=4 * wave(phase, 0.15))
    roll = pack.add(block(-3.4, 3.6, 13.6, 1.1, 1.8), BEDROLL)
    flap = pack.add(block(0.6, 6, 11.6, 2.2, 2.6), PACK).swell(block(2, 6, 13, 2), 0.4, soft=0.3)
    for side in SIDES:
        roll.paint(block(-3 + 3.6j * side, 6, 1), STRAP, relief=-0.2)
        flap.paint(block(3.6j * side, 8, 1), STRAP, relief=0.25).paint(block(-0.8 + 3.6j * side, 1.1, 1.5), TRIM)
    body.add(ball(0.2, 5.8, 6.3), PACK)


def _stand(place, phase, hands, twist=0, held=None, bows=(2.4, 2.4)):
    """The whole player. `hands` and `bows` are for left and right; `held` models what lies on top of the hands."""
    stride(place, phase, TROUSERS, BOOTS, reach=11)
    twist += 4 * wave(phase)
    for side, hand, bow in zip(SIDES, hands, bows):
        shoulder = SHOULDER * heading(twist * side)
        hand = hand.conjugate() if side == LEFT else hand
        _arm(place.at("arm", side=side), shoulder, bend(shoulder, hand, bow), hand)
    if held:
        held()
    _trunk(place.at("body", turn=twist), phase)
    _head(place.at("head", 1 + 0.3j * wave(phase), scale=1.12), phase)


def unarmed(place, phase):
    hands = [9.5 - 4 * side * wave(phase) + side * 10j for side in SIDES]
    _stand(place, phase, hands, twist=4 * wave(phase))


def with_pistols(place, phase):
    def pistols():
        for side in SIDES:
            weapons.pistol(place.at("pistol", PISTOL_MUZZLE + LEAN, side=side))

    _stand(place.at("leaning back", -LEAN), phase, (11.5 - 10.8j, 11.5 + 10.8j), held=pistols)


def with_long_gun(gun, grip, place, phase):
    """Shoulders a gun, with the left hand under it `grip` units ahead."""
    _stand(place, phase, (grip + 5.4j, 8.6 + 8.4j), 22, lambda: gun(place.at("gun", MUZZLE)), bows=(3.2, 4.2))


def with_saw(place, phase):
    _stand(place, phase, (19 + 2.6j, 7.5 + 10j), 20, lambda: weapons.saw(place.at("saw", BLADE)), bows=(3.2, 4))


def down(place, phase):
    """Face down and bleeding, clawing at the ground for help."""
    pool(place.at("pool", -2 + 2j), 11)
    for side in SIDES:
        leg, pull = place.at("leg", side=side), side * wave(phase)
        knee, ankle = -13 + pull + 1j * (6 + 1.6 * pull), -20.5 + 1.5 * pull + 5.5j
        leg.add(ball(ankle - 1.6 + 1j, 2.1, 3.2, 25), BOOTS)
        bloody(leg.add(limb([-4 + 2.6j, knee, ankle], 3.5, 2.9, 2.2), TROUSERS).crease(0.25, 3, 0.4), cover=0.08)
        hand = 18.5 - 3.5 * pull + 1j * (10 + pull)
        _arm(place.at("arm", side=side), 7 + 6.5j, bend(7 + 6.5j, hand, 4.2 + pull), hand)
    body = place.at("body", turn=3 * wave(phase))
    back = body.add(fused(ball(6, 5, 9), ball(-1, 6, 6.2), fillet=2), JACKET).crease(0.3, 4, 0.5)
    bloody(back.paint(block(-5.8, 1.6, 14), STRAP, relief=0.3), ball(-2 + 5j, 4.5), 0.7)
    for side in SIDES:
        back.paint(limb([4 + 3j * side, 11 + 5j * side], 0.9), STRAP, relief=0.3)
    pack = body.add(block(2.4, 9.5, 8.6, 2.4, 3), PACK).crease(0.2).swell(block(5, 6, 10, 2), 0.4, soft=0.3)
    pack.paint(fused(*(block(3 + 2.2j * side, 8, 1) for side in SIDES)), STRAP, relief=0.25)
    body.add(block(-2.8, 3.2, 11, 1.1, 1.6), BEDROLL).stripes(STRAP, 4.4, 90, 0.22, relief=-0.2)
    _head(body.at("head", 13.5, turn=16 * wave(phase, 0.2)), phase)


SOURCES = [TABLE]
RECIPES = recipes(
    {
        "spr_player_0": unarmed,
        "spr_player_1": with_pistols,
        "spr_player_2": partial(with_long_gun, weapons.rifle, 17.5),
        "spr_player_3": partial(with_long_gun, partial(weapons.shotgun, pump=0), 18.5),
        "spr_player_3_pump": partial(with_long_gun, partial(weapons.shotgun, pump=4), 14),
        "spr_player_4": with_saw,
        "spr_player_5": partial(with_long_gun, weapons.smg, 17),
        "spr_player_down": down,
    }
)
