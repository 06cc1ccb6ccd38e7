"""The limbs, heads and clothes that the figures share. Each is modelled for the right side and mirrored."""

from .clay import Material
from .gore import BLOOD, BONE, CLOT, GUT, MEAT, bloody, wound
from .shapes import SIDES, ball, bend, curve, fused, heading, limb, plate
from .sheets import wave

NAIL = Material("#4a1a1c", gloss=0.5)


def cloth(colour, dirt):
    return Material(colour, dirt, gloss=0.03, grain=0.035)


def rot(piece):
    """Bruises and veins on dead skin."""
    piece.stain("#66485c", 3.6, 0.15, soft=1.4, opacity=0.4)
    piece.stain("#7a2a28", 1.3, 0.02, opacity=0.6, relief=-0.1)
    return piece.veins("#4c3a58", 3.6, width=0.11, opacity=0.35, relief=0.06)


def stride(place, phase, trousers, shoes, reach=8.5, apart=4.6):
    """Two walking legs, of which the shoes and a little trouser show from under the body."""
    for side in SIDES:
        step = side * wave(phase) * reach
        leg = place.at("leg", apart * 1j, side=side)
        foot = leg.at("foot", step - 0.5, turn=7)
        shoe = foot.add(fused(ball(2.2, 3.0, 2.2), ball(-1.6, 2.4, 1.8), fillet=1), shoes)
        shoe.swell(limb([2.6 - 2j, 2.6 + 2j], 0.2), -0.3, soft=0.4)
        leg.add(limb([-1, step * 0.55 - 0.8, step * 0.92 - 1], 3.4, 3.0, 2.2), trousers).crease(0.3, 1.8, 0.4)


def _fingers(wrist, grasp, length):
    """The knuckle, middle joint and tip of the thumb and of each finger."""
    for turn, reach in (-78, 0.72), (-32, 1), (-3, 1.1), (26, 1), (56, 0.82):
        out = heading(turn * (1 - 0.25 * grasp))
        knuckle = wrist + 1.2 + out * 1.9
        middle = knuckle + out * length * reach * 0.55
        yield knuckle, middle, middle + heading(turn * 0.3 - 12 * grasp) * length * reach * (0.5 - 0.2 * grasp)


def arm_bones(place, shoulder, elbow, wrist, girth):
    """The forearm's place, its length, and the arm's shape there."""
    forearm, length = place.along("forearm", elbow, wrist), abs(wrist - elbow)
    back = (shoulder - elbow) * length / (wrist - elbow)
    upper = limb([back, back * 0.55, 0], 1.25 * girth, 1.2 * girth, 0.85 * girth)
    return forearm, length, fused(upper, limb([0, length * 0.3, length], 0.9 * girth, girth, 0.6 * girth), fillet=0.3)


def clawed_arm(place, shoulder, elbow, wrist, skin, grasp=0.0, girth=2.1, fingers=4.4):
    """A bare dead arm that ends in a clutching hand. Returns its piece, whose points start at the elbow."""
    forearm, length, arm = arm_bones(place, shoulder, elbow, wrist, girth)
    digits = list(_fingers(length, grasp, fingers))
    for _, middle, tip in digits:
        forearm.add(limb([tip, tip + (tip - middle) * 0.8], 0.48, 0.12), NAIL, ink=0.05)
    hand = fused(ball(length + 1.4, 1.9, 1.7), *(limb(digit, 0.48, 0.54, 0.4) for digit in digits), fillet=0.2)
    piece = rot(forearm.add(fused(arm, hand, fillet=0.6), skin, ragged=0.03))
    piece.swell(fused(*(limb([length - 1, knuckle], 0.1, 0.3) for knuckle, _, _ in digits)), 0.3, soft=0.5)
    piece.swell(limb([1.5, length - 1 + 0.2j], 0.2), -0.3, soft=0.8)
    return piece.paint(ball(length + 5.8 + fingers, 4, 7), BLOOD, soft=2, ragged=0.5, opacity=0.85, gloss=0.4)


def stump(place, shoulder, end, skin):
    """An arm torn off at the elbow."""
    arm, length = place.along("stump", shoulder, end), abs(end - shoulder)
    arm.add(fused(limb([length, length + 4], 0.7, 0.55), ball(length + 4.2, 0.7, 1.1), fillet=0.5), BONE)
    arm.add(ball(length + 0.6, 1.9, 2.0), MEAT, ragged=0.3)
    bloody(rot(arm.add(limb([0, length - 1], 2.7, 2.1), skin, ragged=0.1)), ball(length + 1, 2.5))


def sleeve(place, shoulder, elbow, fabric, girth=3.3, share=0.8):
    """A sleeve torn off `share` of the way to the elbow."""
    arm, length = place.along("sleeve", shoulder, elbow), abs(elbow - shoulder) * share
    teeth = [length + arm.random.uniform(0.4, 1.8) * (-1) ** index + 1.2j * index for index in range(-4, 5)]
    tear = plate([*teeth, length + 9 + 5j, length + 9 - 5j])
    return arm.add(limb([0, length + 2], girth, girth * 0.8).without(tear), fabric, ragged=0.08).crease(0.3, 1.8, 0.45)


def shoulders(width=10.0, depth=5.6):
    """The shape of a stooped back."""
    blades = (limb([-3 + 3j * side, -0.3 + width * 1j * side], depth * 0.85, depth * 0.66) for side in SIDES)
    return fused(ball(-2.6, depth, width * 0.8), *blades, fillet=1.2)


def locks(place, hair, crown, turns, length, radius=1.1, curl=0.7, sweep=0):
    """Locks of hair that spring from the crown in the directions `turns`, their tips blown along `sweep`."""
    for index, turn in enumerate(turns):
        lock = place.at(f"lock{index}", crown, turn)
        tip = length * lock.random.uniform(0.82, 1.12) + sweep / heading(turn)
        strand = curve([0.3, bend(0, tip, curl * lock.random.uniform(0.2, 1.4)), tip], radius * 0.7, radius, 0.15)
        lock.add(strand, hair, ink=0.03, shadow=0.22).crease(0.16, 0.8, 8)


def dead_head(place, skin, gape=1.0, eyes="#fff29a"):
    """A head thrown back so that its face shows. Returns the skull's piece."""
    jaw = place.add(ball(3.9 + gape, 2.9), skin)
    bloody(jaw, cover=0.35).paint(ball(3.8 + gape, 2.2, 2.1), "#22060a", relief=-0.6, gloss=0)
    for turn in range(-54, 55, 27):
        place.add(ball(3.9 + gape + heading(turn) * 1.85, 0.5, 0.36, turn), BONE, ink=0.05, shadow=0)
        place.add(ball(3.3 + heading(turn * 0.8) * 2.15, 0.6, 0.36, turn), BONE, ink=0.05, shadow=0)
    for side in SIDES:
        place.add(ball(0.2 + 4.6j * side, 1.2, 0.8, -25 * side), skin)
    cranium = fused(ball(-0.6, 5.0, 4.6), ball(2.6, 2.6, 3.6), fillet=0.8)
    skull = rot(place.add(cranium, skin, ink=0.35, shadow=0.55))
    skull.flatten(0.75)
    for side in SIDES:
        eye = 2.9 + 1.85j * side
        skull.paint(ball(eye, 1.05, 1.7, 32 * side), "#2a1220", soft=0.7, relief=-0.7, gloss=0)
        skull.swell(limb([2.1 + 0.6j * side, 1.0 + 3.1j * side], 0.45), 0.6, soft=0.9)
        skull.paint(ball(eye + 0.15, 0.42, 0.85, 32 * side), eyes, glow=1)
    return skull.paint(plate([3.7, 4.8 + 0.55j, 4.8 - 0.55j]), CLOT, relief=-0.3)


def open_skull(place, skull, centre, radius):
    """Breaks a skull open on its brain."""
    wound(skull, ball(centre, radius + 0.5))
    brain = place.add(ball(centre, radius, radius * 0.9), GUT, ragged=0.1, shadow=0.3)
    brain.veins("#7c1426", 1.3, width=0.14, relief=-0.25)
