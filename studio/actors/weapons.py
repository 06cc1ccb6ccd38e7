"""The player's weapons. Each is modelled with its muzzle, or the root of its blade, at the place's origin."""

from .clay import Material
from .shapes import SIDES, ball, block, curve, fused, limb, plate

STEEL = Material("#a0aab8", gloss=0.6, grain=0.005)
BLACKED = Material("#4b505c", gloss=0.45, grain=0.005)
CHROME = Material("#dfe6ee", gloss=0.7, grain=0.0)
WOOD = Material("#c2762e", gloss=0.3, grain=0.01)
ENAMEL = Material("#f0401e", "#c9301a", gloss=0.5, grain=0.005)
GROOVE = "#1c1e26"


def _wooden(place, shape):
    return place.add(shape, WOOD).stain("#7a4018", 0.7, 0.35, soft=1, stretch=8, opacity=0.6)


def pistol(place):
    place.add(limb([-2, -0.4], 0.6), BLACKED)
    slide = place.add(block(-4.4, 7.8, 2.5, bevel=0.9), CHROME)
    slide.stripes(GROOVE, 0.8, within=block(-6.6, 2, 3), opacity=0.6).paint(block(-3.8 + 0.4j, 1.6, 0.9), GROOVE)
    slide.paint(block(-1.3, 0.9, 0.6, 0.1), "#ff5a1e")


def rifle(place):
    """Wooden furniture and a curved magazine, canted so that it shows."""
    place.add(curve([-15, -14.6 + 3.6j, -11.8 + 5.6j], 1.25), BLACKED).stripes(GROOVE, 1.1, 70, 0.25, opacity=0.6)
    _wooden(place, limb([-27, -20], 1.7, 1.1))
    place.add(fused(limb([-10, -0.6], 0.62), block(-1, 2, 1.8), block(-4, 1, 2.2)), STEEL)
    _wooden(place, block(-9.4, 6.8, 3.0, 1, 1.5))
    receiver = place.add(fused(block(-17, 9, 3.0, 0.6, 1.2), limb([-16, -16 + 2j], 0.4)), STEEL)
    receiver.paint(block(-15.6 + 0.6j, 2.8, 0.9), GROOVE).paint(block(-13.4, 0.9, 1.8), GROOVE, relief=0.3)


def shotgun(place, pump):
    """A fat barrel, whose grip is drawn `pump` units back."""
    _wooden(place, limb([-27, -20], 1.9, 1.3))
    _wooden(place, block(-9 - pump, 8, 4.6, 1.3, 1.6)).stripes("#4a240e", 1.2, share=0.3, relief=-0.2)
    barrel = place.add(block(-8, 16, 2.4, 0.4, 1.2), STEEL)
    barrel.stripes(GROOVE, 1.6, within=block(-8, 11, 0.8)).paint(ball(-1, 0.45), "#ffd24a", relief=0.3)
    for index in range(4):
        shell = place.add(block(-20 + 1.3 * index + 2.4j, 1.15, 2.8), Material("#e02a22", gloss=0.4), ink=0.1)
        shell.paint(block(-18 + 3.6j, 8, 1), "#ffd24a")
    place.add(block(-18, 7.4, 3.2, 0.7, 1.2), BLACKED).paint(block(-17 + 0.7j, 3, 1), GROOVE if pump else "#c9d0d8")


def smg(place):
    """A black box with a side magazine and a thick, vented shroud."""
    place.add(block(-12.6 + 4.2j, 1.9, 7), STEEL).stripes(GROOVE, 1.3, 90, 0.25, opacity=0.7)
    place.add(fused(*(limb([-26 + 1j * side, -18 + 1j * side], 0.4) for side in SIDES)), STEEL)
    shroud = place.add(block(-5, 10, 2.7, 0.5, 1.3), STEEL)
    shroud.paint(fused(*(ball(-1.6 - 1.7 * index, 0.5) for index in range(4))), GROOVE, relief=-0.3)
    body = place.add(block(-14, 11.5, 3.7, 0.6, 0.9), BLACKED)
    body.stripes("#aab3c0", 0.9, within=block(-14, 9, 1.4), relief=0.15)
    place.add(block(-15.5, 2.8, 2.1), BLACKED).paint(ball(-15.2, 0.7), "#5dff7a", glow=1)


def saw(place):
    """An engine and the long arm on which the blade spins."""
    arm = place.add(plate([-22 - 2j, -1.5j, 1.5j, -22 + 2j], 0.6, 0.5), STEEL)
    arm.paint(limb([-14, -4], 0.7), GROOVE, relief=-0.3)
    place.add(ball(0, 2.6), BLACKED).paint(ball(0, 1), CHROME.colour, relief=0.4)
    place.add(limb([-35, -29], 1.0), BLACKED)
    engine = place.add(block(-24, 13, 8, 2.2, 2.4), ENAMEL)
    engine.stripes(GROOVE, 1.2, share=0.5, within=block(-26.4, 5, 4.4), relief=-0.25)
    guard = block(-18.8, 2.2, 8)
    engine.paint(guard, "#ffd21e").stripes(GROOVE, 2.2, 50, 0.5, within=guard)
    place.add(block(-25 + 4.6j, 5.4, 2.2, 0.9, 1.1), CHROME)
    place.add(curve([-22 + 4.2j, -20.6 + 4j, -20.6 - 6j, -24 - 5j], 0.75), BLACKED)
