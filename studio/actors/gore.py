"""Wounds, bones and growths."""

from .clay import Material
from .shapes import SIDES, ball, bend, curve, fused, heading, limb

BLOOD, CLOT, RAW = "#a5121a", "#4a0a12", "#e0484a"
BONE = Material("#f4ead0", "#d2bd92", gloss=0.3)
GUT = Material("#e57f86", "#b5303f", gloss=0.6, grain=0.03)
MEAT = Material("#b81c26", CLOT, gloss=0.6, grain=0.12)


def bloody(piece, within=None, cover=0.5):
    """Soaks a piece, or the share of it `within` a shape."""
    piece.stain("#6e2a1c", 3.0, cover, soft=1.2, within=within, opacity=0.5)
    return piece.stain(BLOOD, 1.8, cover, within=within, opacity=0.9, gloss=0.4)


def wound(piece, shape):
    """Tears a wet hole in a piece."""
    piece.paint(shape, "#6a1c26", soft=3.0, ragged=0.4, opacity=0.9)
    piece.paint(shape, CLOT, ragged=0.25, relief=-0.6, gloss=0.55)
    piece.paint(shape, "#d4202a", soft=1.0, ragged=0.45, opacity=0.85)
    return piece.stain(RAW, 1.0, 0.3, within=shape, opacity=0.6, relief=0.1)


def stitches(piece, start, end, count):
    piece.paint(limb([start, end], 0.22, 0.4, 0.22), CLOT, ragged=0.08, relief=-0.3)
    ties = ([bend(start, end, out, (index + 0.5) / count) for out in (-0.9, 0.9)] for index in range(count))
    return piece.paint(fused(*(limb(tie, 0.2) for tie in ties)), "#251a1c", relief=0.2)


def ribs(place, count, length, spacing=1.6):
    """Ribs that sweep out to the right from a row along the place's middle."""
    for index in range(count):
        root = (index - (count - 1) / 2) * spacing
        reach = length * (1 - 0.3 * abs(root) / (count * spacing / 2))
        rib = curve([root, root - 0.2 * reach + 0.55j * reach, root + 0.1 * reach + 1j * reach], 0.42, 0.5, 0.3)
        place.add(rib, BONE, ink=0.1, shadow=0.35)


def spine(place, start, end, count, size=1.0):
    line = place.along("spine", start, end)
    for index in range(count):
        bone = line.at("vertebra", abs(end - start) * index / (count - 1), scale=size)
        bone.add(fused(ball(0, 0.8), limb([0.2 - 1.2j, 0.2 + 1.2j], 0.35), fillet=0.4), BONE, ink=0.15, shadow=0.35)


def ribcage(place, count, length, spacing=1.6):
    for side in SIDES:
        ribs(place.at("ribs", side=side), count, length, spacing)


def spike(place, root, tip, radius, hook=0.8):
    """A spur of bone, bloody where it breaks the skin."""
    horn = place.add(curve([root, bend(root, tip, hook), tip], radius, radius * 0.7, 0.12), BONE)
    horn.paint(ball(root, radius * 1.3), BLOOD, soft=radius * 1.6, ragged=0.3, opacity=0.9)


def entrails(place, path, radius):
    gut = place.add(curve(path, radius, radius * 1.1, radius * 0.8), GUT, ragged=radius * 0.08)
    gut.veins(BLOOD, radius * 2, relief=-0.25, opacity=0.7)


def boil(place, centre, radius, rim="#d8361c", core="#ffb83a"):
    """A taut, lopsided blister, lit from within."""
    spot = place.at(f"boil{centre}", centre)
    bulge = heading(spot.random.uniform(0, 360)) * radius * 0.35
    shape = fused(ball(-bulge * 0.3, radius * 0.9), ball(bulge, radius * 0.7), fillet=radius * 0.2)
    blister = spot.add(shape, Material(rim, BLOOD, gloss=0.7, grain=0.03), ragged=0.04, ink=0.08)
    blister.paint(ball(0, radius * 0.6), core, soft=radius * 0.7, ragged=radius * 0.05, glow=0.75)
    edge = shape.without(ball(0, radius * 0.45))
    return blister.veins("#8a1420", 1.4 + radius / 5, width=0.13, within=edge, opacity=0.7, relief=0.08)


def pool(place, radius):
    """Spilt blood, in lobes, with drops round it."""
    random = place.random

    def blots(count, away, size):
        for turn in random.uniform(0, 360, count):
            yield ball(heading(turn) * radius * random.uniform(*away), radius * random.uniform(*size))

    lobes, drops = blots(16, (0.55, 0.9), (0.1, 0.32)), blots(14, (0.95, 1.25), (0.025, 0.07))
    spill = fused(ball(0, radius * 0.7), *lobes, *drops, fillet=radius * 0.14)
    blood = place.add(spill, Material("#700c14", gloss=0.3), ragged=0.15, ink=0)
    blood.height = blood.height.clip(0, 0.5)
    blood.stain(CLOT, radius / 2, 0.4, soft=2.5, opacity=0.8).stain("#38060c", 3, 0.12, relief=0.2, opacity=0.6)
