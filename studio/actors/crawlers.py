"""The crawling zombies: violet, flat to the ground on six splayed limbs, dragging a sac of silk."""

from .anatomy import cloth, clawed_arm, dead_head, locks, open_skull, rot
from .clay import Material
from .gore import bloody, ribcage, spike, spine, wound
from .shapes import SIDES, ball, bend, curve, fused, heading, limb, plate
from .sheets import TABLE, recipes, wave

SKIN = Material("#bea4dc", "#8468ac", gloss=0.25, grain=0.045)
SHELL = Material("#7a54a4", "#482c6c", gloss=0.5)
SILK = Material("#e6e0dc", "#a89cac", gloss=0.1)
VEST = cloth("#d8c440", "#a89a38")
NIGHTDRESS = cloth("#f0c8d4", "#b48c9c")
EYES = "#7dffea"


def _spindle(place, hip, foot, bow):
    """A spider's leg that has grown out of the flank."""
    knee = bend(hip, foot, bow)
    shin = place.along("shin", knee, foot)
    length = abs(foot - knee)
    barbs = (limb([along, along + 2.2 - 2.4j], 0.55, 0.1) for along in (2.5, 5.5))
    claw = fused(curve([0, length * 0.6 - 1j, length + 0.6j], 1.5, 1.2, 0.2), *barbs, fillet=0.4)
    shin.add(claw, SHELL).paint(ball(length, 3.6), "#f4ead0", soft=2)
    thigh, length = place.along("thigh", hip, knee), abs(knee - hip)
    rot(thigh.add(fused(limb([0, length * 0.4, length], 1.6, 1.9, 1.0), ball(length, 1.6), fillet=0.6), SKIN))


def _body(place, phase):
    """Everything but the head. Returns the place and the piece of the back, and the piece of the sac."""
    for side in SIDES:
        flank, pull = place.at("flank", side=side), side * wave(phase)
        _spindle(flank, -6 + 3j, -23 + 3 * pull + 1j * (16 + 1.5 * pull), -4.5)
        _spindle(flank, -2 + 4j, -10 - 3 * pull + 23j, -5.5)
        wrist = 17 + 3.4 * pull + 1j * (14 - pull)
        elbow = bend(5 + 6j, wrist, 4.8 - 1.4 * pull, 0.5)
        clawed_arm(flank, 5 + 6j, elbow, wrist, SKIN, 0.5 - 0.5 * side * wave(phase, 0.25), 2.0, 5.4)
    tail = place.at("tail", -7, turn=9 * wave(phase, 0.15))
    for side in SIDES:
        spike(tail.at("spinneret", side=side), -14 + 1.4j, -19 + 1.2j, 1.2, -0.7)
    sac = tail.add(ball(-7.5, 8.8, 7.6), SILK, ragged=0.08)
    sac.veins("#7a5ca8", 3.2, stretch=0.3, width=0.16, opacity=0.6, relief=-0.15)
    body = place.at("body", turn=-6 * wave(phase))
    trunk = fused(limb([4.5 - 5.4j, 4.5 + 5.4j], 3.8), ball(1.5, 6.4, 6.2), limb([-2, -8], 3.8, 3.4), fillet=2)
    back = rot(body.add(trunk, SKIN))
    return body, back.stripes("#6a4a9c", 2, share=0.3, within=ball(-1, 5, 8), relief=-0.3, opacity=0.5), sac


def _head(body, phase):
    head = body.at("head", 11.5, turn=12 * wave(phase, 0.1), scale=1.12)
    for side in SIDES:
        spike(head.at("fang", side=side), 3.5 + 3j, 10.5 + 1j * (2 + 0.9 * wave(phase * 2)), 1.2, 2.2)
    skull = dead_head(head, SKIN, gape=0.9, eyes=EYES)
    for side in SIDES:
        eye = 0.2 + 2.3j * side
        skull.paint(ball(eye, 0.85), "#2a1220", soft=0.4, relief=-0.3).paint(ball(eye, 0.42), EYES, glow=1)
    return head, skull


def roadworker(place, phase):
    """Still in the shreds of a safety vest."""
    body, back, sac = _body(place.at("roadworker"), phase)
    for side in SIDES:
        back.paint(limb([9 + 4.6j * side, -3 + 4j * side], 2.2, 2.8), VEST.colour, ragged=0.3, relief=0.4, gloss=0)
        back.paint(limb([9 + 4.4j * side, -2 + 3.8j * side], 0.55), "#f4f6f8")
    bloody(back, cover=0.2)
    spine(body, -9, 6, 8, 1.15)
    for row, span in (-4, 5.4), (-8.2, 5.6), (-12.2, 3.8):
        chevron = limb([row + 2.4 - span * 1j, row - 0.6, row + 2.4 + span * 1j], 0.3, 1.2, 0.3)
        sac.paint(chevron, "#4a2c78", ragged=0.18, relief=-0.2)
    head, skull = _head(body, phase)
    wound(skull, ball(-3 + 1.5j, 1.8))


def sleepwalker(place, phase):
    """A nightdress, white hair and a red hourglass on the sac."""
    body, back, sac = _body(place.at("sleepwalker"), phase)
    back.paint(plate([3 - 7j, 0, 3 + 7j, -8 + 7j, -8 - 7j]), NIGHTDRESS.colour, ragged=0.3, relief=0.4, gloss=0)
    bloody(back.crease(0.25), ball(-4 + 2j, 4))
    sac.paint(ball(-8, 6.8, 5.2), "#4a2c78", soft=1.4, ragged=0.25, gloss=0.5)
    sac.paint(plate([-3.6 - 2.8j, -3.6 + 2.8j, -12.4 - 2.8j, -12.4 + 2.8j], rounding=0.3), "#ff3038", glow=0.4)
    head, _ = _head(body, phase)
    for side in SIDES:
        hair, sway = head.at("hair", side=side), 1.5 * side * wave(phase, 0.3)
        locks(hair, Material("#dcd8d4", "#98909c"), -1.5, range(100, 180, 11), 8.5, 0.9, -1.8, sweep=-1 + sway * 1j)


def husk(place, phase):
    """Picked to the ribs, with eggs ripening in the sac."""
    body, back, sac = _body(place.at("husk"), phase)
    wound(back, ball(0.5, 5.6, 4.8))
    ribcage(body.at("back", 1), 4, 5.4, 2.1)
    spine(body, -9, 6, 8, 1.15)
    for index in range(9):
        egg = ball(-8 + heading(index * 137.5) * 1.95 * index**0.5, 1.55)
        sac.paint(egg, "#4a2c78", soft=1.6).paint(egg, "#68c4b0", soft=0.5, relief=0.8, gloss=0.7, glow=0.3)
    head, skull = _head(body, phase)
    open_skull(head, skull, -2.9, 2.1)


SOURCES = [TABLE]
RECIPES = recipes(
    {"spr_zombie_crawling_1": roadworker, "spr_zombie_crawling_2": sleepwalker, "spr_zombie_crawling_3": husk},
    density=2.75,  # They are drawn at three quarters of their size.
)
