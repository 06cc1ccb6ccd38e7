"""The common zombies: pale green, stooped, with their arms held out."""

from functools import partial

from .anatomy import cloth, clawed_arm, dead_head, locks, open_skull, rot, shoulders, sleeve, stride, stump
from .clay import Material
from .gore import BONE, MEAT, bloody, entrails, pool, ribcage, ribs, spine, stitches, wound
from .shapes import LEFT, RIGHT, SIDES, ball, bend, block, curve, fused, limb, plate
from .sheets import TABLE, dulled, recipes, wave

SKIN = Material("#c8e6a4", "#94bc7c", gloss=0.2, grain=0.045)
SHOES = Material("#5a4334", "#33261f", gloss=0.3)
SHIRT = cloth("#eeeade", "#b8ae94")
SLACKS = cloth("#59596a", "#3c3a44")
FLANNEL = cloth("#d8763e", "#a85a30")
DENIM = cloth("#5f7785", "#435058")
DRESS = cloth("#e8a4b8", "#b87c90")
SHOULDER = 10j


def _lurch(place, phase, trousers):
    """Walks the legs, and returns the places of the swaying body and the lolling head."""
    stride(place, phase, trousers, SHOES, reach=10.5, apart=5.2)
    body = place.at("body", -1.5 + 0.7j * wave(phase, 0.2), turn=7 * wave(phase), scale=1.06)
    return body, body.at("head", 2.6 + 0.6j * wave(phase, 0.35), turn=-13 * wave(phase, 0.12), scale=1.1)


def _reach(body, phase, side, reach=15):
    """One groping arm. Returns its piece and a function that dresses it in a sleeve."""
    place = body.at("arm", side=side)
    wrist = reach + 1.6 * side * wave(phase, 0.1) + 1j * (9.8 + 1.1 * wave(phase, 0.3 + side / 5))
    elbow = bend(SHOULDER, wrist, 1.9)
    arm = clawed_arm(place, SHOULDER, elbow, wrist, SKIN, grasp=0.5 + 0.5 * wave(phase, side / 4))
    return arm, partial(sleeve, place, SHOULDER, elbow)


def _checked(piece):
    return piece.stripes("#40201c", 3.4, opacity=0.5).stripes("#40201c", 3.4, turn=90, opacity=0.5)


def clerk(place, phase):
    """Shirt, braces and tie, with his skull broken open."""
    body, head = _lurch(place.at("clerk"), phase, SLACKS)
    tie = body.along("tie", 3 + 2j, 13 + 1j * (4.5 + 2 * wave(phase, 0.3)))
    tie.add(plate([0, 9 + 1.3j, 11, 9 - 1.3j]), cloth("#b8232c", "#7c1820")).stripes("#f0d9a0", 2, 45, 0.25)
    for side, share in (LEFT, 0.45), (RIGHT, 0.9):
        arm, dress = _reach(body, phase, side)
        wound(arm, ball(2.5 + 0.6j * side, 2.2, 1.0, 15))
        bloody(dress(SHIRT, share=share), cover=0.08)
    back = body.add(shoulders(), SHIRT, ragged=0.1).crease(0.4)
    for side in SIDES:
        back.paint(curve([-9, -4 + 6j * side, 4 + 7j * side], 0.85), "#54382a", relief=0.3)
    wound(bloody(back, ball(-3 + 7j, 4), 0.3), ball(-3 + 7.4j, 3.0, 3.5))
    ribs(body.at("ribs", -3 + 4.8j), 3, 5.2)
    skull = dead_head(head, SKIN, gape=1.2 + 0.5 * wave(phase * 2))
    locks(head, Material("#7a5638", gloss=0.15), -2.4 + 0.8j, range(80, 210, 21), 3.8)
    open_skull(head, skull, -1.9 - 1.7j, 2.1)


def farmhand(place, phase):
    """Flannel and dungarees, one arm short, with a cleaver left in his back."""
    body, head = _lurch(place.at("farmhand"), phase, DENIM)
    arm, dress = _reach(body, phase, RIGHT, reach=16.5)
    stitches(arm, 1 - 0.8j, 6 + 0.6j, 4)
    _checked(dress(FLANNEL, girth=3.6))
    left, elbow = body.at("arm", side=LEFT), 8.5 + 1j * (12 + 1.5 * wave(phase, 0.2))
    stump(left, SHOULDER, elbow, SKIN)
    bloody(_checked(sleeve(left, SHOULDER, elbow, FLANNEL, girth=3.6, share=0.55)), cover=0.3)
    back = _checked(body.add(shoulders(10.2, 6.2), FLANNEL, ragged=0.1).crease(0.35))
    straps = (curve([-8 + 2j * side, -3 + 6.4j * side, 4 + 6.6j * side], 1.2) for side in SIDES)
    back.paint(fused(block(-9, 6, 13), *straps, fillet=1), "#7f9bab", relief=0.4)
    wound(back, limb([-3 - 8j, -6 - 8.8j], 1.4))
    cleaver = body.at("cleaver", -3.4 - 8j, turn=200)
    cleaver.add(limb([5, 9.5], 0.8, 0.95), Material("#a87848", "#6b4526"))
    bloody(cleaver.add(block(2.8 + 0.8j, 5.6, 3), Material("#d5dade", gloss=0.5)), ball(0, 2.6), 0.8)
    skull = dead_head(head, SKIN, gape=1.3 + 0.5 * wave(phase * 2))
    stitches(skull, -4 + 1.6j, 0.6 - 1.4j, 4)
    wound(skull, ball(-1 + 3.4j, 1.6, 1.1))


def widow(place, phase):
    """A faded pink dress, long dark hair and a back torn open to the spine."""
    body, head = _lurch(place.at("widow"), phase, SKIN)
    hem = body.at("skirt", -4, turn=-14 * wave(phase, 0.15)).add(ball(0, 8, 9.5), DRESS, ragged=0.25)
    bloody(hem.crease(0.5, 3, 5), cover=0.1).flatten(0.55)
    for side, reach in (LEFT, 16.5), (RIGHT, 13.5):
        arm, _ = _reach(body, phase, side, reach)
        if side == LEFT:
            wound(arm, limb([1.5, 5.5], 1.3)).paint(limb([1.3, 5.8], 0.45), BONE.colour, relief=0.7)
    back = rot(body.add(shoulders(9.6, 5.0), SKIN))
    bodice = fused(block(-9, 8, 22), *(limb([-5 + 7j * side, 4 + 7.4j * side], 1.9) for side in SIDES), fillet=2)
    back.paint(bodice, DRESS.colour, ragged=0.25, relief=0.35, gloss=0)
    wound(back, ball(-5.5, 3.4, 3.8))
    spine(body, -9.5, -3, 5)
    wound(back, ball(-0.5 + 11j, 1.8))
    dead_head(head, SKIN, gape=1.3 + 0.6 * wave(phase * 2))
    hair = Material("#5a4038", "#342428", gloss=0.3)
    for side in SIDES:
        half = head.at("hair", side=side)
        locks(half, hair, -1.5 + 2.4j, range(160, 85, -18), 6, 1.2, -1.5, sweep=1.2j * side * wave(phase, 0.3))
        for root in -3.4, -2.2, -1, 0:
            locks(half.at(f"parting{root}"), hair, root, [112 - 8 * root], 5.4 + 0.3 * root, 1.2, -1.4)


def corpse(place, _phase):
    """A zombie shot onto its back, with its feet towards whoever did it."""
    rags, skin = cloth("#a39c88", "#6c6450"), Material("#a3b58c", "#74886a", grain=0.045)
    pool(place.at("pool", -5), 14)
    for side, knee, ankle in (LEFT, 12 + 7.5j, 18 + 4.5j), (RIGHT, 12.5 + 5j, 20.5 + 8j):
        leg = place.at("leg", side=side)
        leg.add(ball(ankle + 1.6 + 1.2j, 1.9, 3.1, -25), SHOES)
        trouser = leg.add(limb([4 + 2.4j, knee, ankle], 3.2, 2.6, 1.9), SLACKS, ragged=0.1)
        bloody(trouser.crease(0.25, 3, 0.4), cover=0.1)
    for side, elbow, wrist in (LEFT, -11 + 11.5j, -17 + 13j), (RIGHT, -5 + 12j, 1 + 14.5j):
        arm = place.at("arm", side=side)
        clawed_arm(arm, -9 + 5.5j, elbow, wrist, skin, grasp=0.8, girth=1.8, fingers=3.2)
        sleeve(arm, -9 + 5.5j, elbow, rags, girth=2.7)
    trunk = fused(ball(-7, 5, 7), ball(0, 6, 5.2), fillet=2)
    wound(bloody(place.add(trunk, rags, ragged=0.15).crease(0.4), cover=0.3), ball(-3.5, 5.4, 3.6))
    ribcage(place.at("chest", -6), 3, 3.8)
    place.add(ball(-0.5, 2.2), MEAT, ragged=0.3)
    entrails(place, [-1, 2 - 3j, 3 + 2j, -2 + 4j, 1 + 9j, 6 + 9j], 0.95)
    head = place.at("head", -16.5 + 1.5j, turn=-25, scale=0.88)
    open_skull(head, dead_head(head, skin, gape=1.5, eyes="#5a5448"), -2.6 + 1.4j, 2.0)


SOURCES = [TABLE]
RECIPES = recipes({"spr_zombie_1": clerk, "spr_zombie_2": farmhand, "spr_zombie_3": widow})
RECIPES |= recipes({"spr_dead_zombie": corpse}, finish=dulled)
