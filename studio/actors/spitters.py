"""The ranged zombies: flayed to the muscle and spiked with bone, with open talons and a long tongue."""

from .anatomy import arm_bones, cloth, dead_head, open_skull, shoulders, stride
from .clay import Material
from .gore import CLOT, bloody, boil, ribcage, spike, spine, stitches
from .shapes import SIDES, ball, bend, block, curve, fused, heading, limb, plate
from .sheets import TABLE, recipes, wave

MUSCLE = Material("#ec6c5c", "#bc3438", gloss=0.4)
SINEW = Material("#8c3038", "#5c1c28", gloss=0.3)
SKULL = Material("#f6e4cc", "#e8a08c", gloss=0.3)
TONGUE = Material("#e0407a", "#a82050", gloss=0.7)
GOWN = cloth("#86d0c2", "#5a9a90")
CANVAS = cloth("#e8e0cc", "#b0a482")
IRON = Material("#9aa0a8", "#8a5a3a", gloss=0.5)
SHOULDER = -2 + 10j
BLOB = 14.2 + 10.9j  # Where the game shows a loaded blob, under the picture: the talons leave it in view.


def _flayed(piece, stretch):
    return piece.veins("#ffe0d0", 1.6, width=0.12, stretch=stretch, opacity=0.55, relief=0.1)


def _arm(place, shoulder, gape):
    """An arm that splits into two talons, open by `gape` degrees more than at rest."""
    wrist = BLOB - 5.6 + 0.8j
    elbow = bend(shoulder, wrist, 3.2, 0.42)
    spike(place, elbow, elbow - 3.6 + 3.4j, 1.1)
    for side in SIDES:
        talon = place.along("hand", wrist, BLOB).at("talon", turn=gape, side=side)
        spike(talon, 3.6 + 4j, 9.8 + 2.8j, 1.0, 1.6)
        talon.add(fused(limb([0, 3.4 + 4j], 1.4, 0.9), ball(3.4 + 4j, 1.2), fillet=0.4), MUSCLE)
    forearm, length, arm = arm_bones(place, shoulder, elbow, wrist, 2.1)
    _flayed(forearm.add(fused(arm, ball(length, 1.8), fillet=0.6), MUSCLE), 6)


def _body(place, phase, spikes):
    """Legs, arms and bare back, with `spikes` as (direction, length) on each side. Returns its place and its piece."""
    stride(place, phase, SINEW, SINEW, reach=7)
    for side in SIDES:
        _arm(place.at("arm", side=side), SHOULDER - side * wave(phase), 7 * wave(phase * 2, side / 4))
    body = place.at("body", -1.5 + 0.5j * wave(phase, 0.2), turn=6 * wave(phase))
    for side in SIDES:
        for turn, length in spikes:
            root, out = -1 + heading(turn) * 6.5, heading(turn + 12 + 4 * wave(phase * 2, turn / 200))
            spike(body.at("spike", side=side), root, root + out * length, 1.9, -0.9)
    return body, _flayed(body.add(shoulders(9.6, 5.2), MUSCLE), 0.2)


def _head(body, phase):
    """A bare skull between two swelling sacs of blood. Returns its place and its piece."""
    head = body.at("head", 2.6, turn=-9 * wave(phase, 0.12))
    for side in SIDES:
        boil(head.at("sac", 2 + 4.6j, scale=1 + 0.12 * wave(phase * 2), side=side), 0, 2.9, "#b00c20", "#ff5040")
    skull = dead_head(head, SKULL, gape=2.0, eyes="#ff3820")
    lash = [5.9 + 2.6 * step + 0.6j * step * wave(phase, step / 4) for step in range(5)]
    head.add(curve(lash, 0.9, 1.2, 0.3), TONGUE).paint(curve(lash, 0.1), CLOT, opacity=0.6, relief=-0.2)
    return head, skull


def patient(place, phase):
    """The rags of a ward gown, and a bandaged head."""
    body, back = _body(place.at("patient"), phase, [(112, 9), (140, 10.5), (168, 8)])
    for panel in plate([4 + 5j, 4 + 9.5j, -9 + 10j, -9 + 3.5j, -4 + 5.5j]), plate([4 - 4j, 4 - 14j, -9 - 12j, -8 - 3j]):
        back.paint(panel, GOWN.colour, ragged=0.3, relief=0.4, gloss=0)
    bloody(back, cover=0.15)
    spine(body, -8, -3, 4)
    _, skull = _head(body, phase)
    wrap = block(-2.4, 5.6, 12)
    skull.paint(wrap, "#fffaf0", relief=0.3).stripes("#9a8c78", 1.5, 20, 0.2, within=wrap, relief=-0.2)
    bloody(skull, ball(-2.5 + 2j, 2), 0.8)


def inmate(place, phase):
    """A burst straitjacket, whose straps trail behind."""
    place = place.at("inmate")
    for side in SIDES:
        trail = [-6 - 3.6 * step + 1j * (side * 3 + 0.6 * step * wave(phase, step / 5 + side / 4)) for step in range(4)]
        place.add(curve(trail, 0.8), Material("#8a5a34")).paint(ball(trail[-1], 1.2), IRON.colour, gloss=0.6)
    body, back = _body(place, phase, [(100, 10), (124, 12), (150, 9)])
    back.paint(block(-3, 16, 15), CANVAS.colour, ragged=0.35, relief=0.4, gloss=0)
    for row in -7, -4.4:
        back.paint(block(row, 1.3, 14), "#6a4228", relief=0.3).paint(block(row + 1j, 1.8, 1.6), IRON.colour)
    bloody(back, cover=0.2)
    head, skull = _head(body, phase)
    open_skull(head, skull, -2, 2.9)


def experiment(place, phase):
    """Naked, collared in iron, with its ribs grown out through its back."""
    body, back = _body(place.at("experiment"), phase, [(106, 7.5), (128, 9), (150, 10), (172, 11)])
    back.paint(ball(-4.6, 3.6, 7), CLOT, soft=1.5, relief=-0.4)
    ribcage(body.at("back", -5), 4, 8, 1.7)
    spine(body, -8.6, -3, 4, 1.15)
    collar = body.add(ball(2, 6, 6.2), IRON)
    collar.paint(fused(*(ball(2 + heading(turn) * 5.5, 0.4) for turn in range(0, 360, 30))), "#30343a", relief=0.3)
    _, skull = _head(body, phase)
    skull.paint(block(-2 - 1.8j, 4.4, 3.6, 0.8), IRON.colour, relief=0.4, gloss=0.7)
    stitches(skull, -4.6 + 0.6j, 0.8 + 0.6j, 4)


SOURCES = [TABLE]
RECIPES = recipes({"spr_zombie_ranged_1": patient, "spr_zombie_ranged_2": inmate, "spr_zombie_ranged_3": experiment})
