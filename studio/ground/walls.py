"""Walls and blocks.

The top of a wall shows only the first quarter of its texture: the top strip if it runs across, the left strip if it
runs down. So every wall is a post where the strips meet, a beam along each, and a face that only the sides show.
"""

from itertools import product

import numpy as np

from kit.pictures import to_image
from kit.recipes import recipes
from kit.tones import ramp, rgb

from .tile import Tile

POST, BEAM_ACROSS, BEAM_DOWN, FACE = (0, 0, 64, 64), (64, 0, 256, 64), (0, 64, 64, 256), (64, 64, 256, 256)
BLOCK_FRAMES = 5


def beam_coordinates(tile):
    """For the pixels of both beams: which they are, how far along, and how far from the middle line."""
    on_beam = (tile.x < 64) != (tile.y < 64)
    return on_beam, np.maximum(tile.x, tile.y) - 64, abs(np.minimum(tile.x, tile.y) - 32)


def facility_wall():
    """Dark steel beams that carry a pair of pipes between bolted posts."""
    tile = Tile("facility wall", "#2c343d")
    on_beam, along, aside = beam_coordinates(tile)
    for part in POST, BEAM_ACROSS, BEAM_DOWN, FACE:
        inside = tile.inside(*part)
        tile.engrave((inside > 0) * ramp(inside, 3.5, 0.5), 2.5, 0.65)
    tile.paint("#56636d", on_beam * np.clip(3.5 - abs(aside - 25), 0, 1))
    tile.engrave(on_beam * ramp(aside, 19, 16), 2, 0.5)
    pipes = on_beam * np.sqrt(np.maximum(6.5**2 - (aside - 8) ** 2, 0))
    tile.paint("#46666e", pipes * (np.minimum(tile.x, tile.y) < 32))
    tile.paint("#86643c", pipes * (np.minimum(tile.x, tile.y) > 32))
    tile.height += pipes * 0.8
    clamps = on_beam * ramp(abs(along % 96 - 48), 6, 4.5) * (aside < 20)
    tile.paint("#59656e", clamps)
    tile.height += clamps * 1.8
    cap = tile.inside(5, 5, 59, 59, 5)
    tile.paint("#46525c", cap)
    tile.height += ramp(cap, -1, 3) * 2
    for y in 24, 32, 40:
        tile.engrave(ramp(tile.inside(19, y - 2, 45, y + 2, 2), -0.8, 0.8), 1.5, 0.65)
    tile.rivets(product((13, 51), repeat=2), 3, "#aab4b8")
    tile.paint("#75848c", tile.inside(72, 72, 248, 248, 4))
    tile.paint("#b89a3a", tile.inside(72, 150, 248, 176))
    tile.engrave(ramp(tile.inside(158, 70, 162, 250), -1, 1), 1.5, 0.4)
    tile.paint("#5d4229", ramp(tile.noise(36, 2), 0.9, 2.2) * 0.45)
    tile.weather(0.04, 0.02)
    return tile.image()


def sheet_rock():
    """An office partition: pale plaster between dark trims, over a papered face."""
    tile = Tile("sheet rock", "#d2cab4")
    face = tile.inside(*FACE) > 0
    tile.paint("#a9b2a0", face * (0.75 + 0.25 * np.sign(np.sin(tile.x * np.pi / 12))))
    tile.height += tile.noise(9, 2, 0.5) * 0.1
    tile.paint("#9a8a66", ramp(tile.noise(60, 3, 1.2), 0.4, 2.4) * 0.35)
    tile.engrave(tile.cracks(9, 46, 1.2), 0.6, 0.22)
    on_beam, _, aside = beam_coordinates(tile)
    post = tile.inside(*POST)
    from_edge = np.where(on_beam, 32 - aside, np.where(post > 0, post, 32))
    trim = np.clip(9.5 - from_edge, 0, 1)
    tile.paint("#54402f", trim)
    tile.shade(trim * tile.noise(12, 2) * 0.06 - 0.6 * ramp(from_edge, 3, 0.5) - 0.14 * ramp(from_edge, 19, 9))
    tile.height += ramp(abs(from_edge - 5), 5.5, 2) * 2 + ramp(post, 17, 20) * 1.2
    tile.weather(0.015, 0.012)
    return tile.image()


def rock_wall():
    """Dry field stones in two rows, with a through-stone at the post."""
    tile = Tile("rock wall", "#22211b")
    colours = np.array([rgb(colour) for colour in ("#a39e92", "#8f8c86", "#ab9c82", "#989a94", "#b5afa0", "#8d8272")])
    beam = np.array([(82, 15), (122, 18), (162, 13), (198, 19), (238, 14), (90, 48), (138, 50), (176, 45), (208, 51),
                     (240, 46)])
    face = np.array([(88 + column * 48 + row % 2 * 16 - 8, 84 + row * 38) for row in range(5) for column in range(4)])
    post = np.array([(19, 17), (47, 24), (26, 49)])
    for part, points in (POST, post), (BEAM_ACROSS, beam), (BEAM_DOWN, beam[:, ::-1]), (FACE, face):
        stone, border = tile.cells(points + tile.random.normal(0, 2.5, points.shape), 1.0)
        outline = tile.inside(*part) - 2.6 + tile.noise(36, 10) * 1.1
        inside = -3 * np.logaddexp(-border / 3, -outline / 3) - 0.2
        tile.paint(colours[tile.random.integers(len(colours), size=len(points))][stone], inside)
        tile.height += np.sqrt(np.clip(inside, 0, 11)) * 2
    stones = ramp(tile.height, 0, 2)
    tile.height += stones * (tile.noise(24, 2, 1.2) * 0.6)
    tile.paint("#5d6a39", ramp(tile.noise(30, 2) - tile.height * 0.3, -0.6, 0.6) * 0.7 * stones)
    tile.paint("#cfcdb0", ramp(tile.noise(10, 2), 1.7, 2.2) * 0.5 * stones)
    tile.weather(0.03, 0.045)
    return tile.image()


def block():
    """A concrete block under an armoured lid, whose lamp slowly breathes."""
    tile = Tile("block", "#39424a", 128)
    rim, lid = tile.inside(0, 0, 128, 128), tile.inside(24, 24, 104, 104, 9)
    band = np.clip(np.minimum(rim - 8, -lid - 4), 0, 1) * (np.minimum(abs(tile.x - 64), abs(tile.y - 64)) < 30)
    worn = ramp(tile.noise(16, 2), 1.9, 0.8)
    tile.paint("#22252a", band)
    tile.paint("#c2a03a", band * worn * ramp(np.sin((tile.x + tile.y) * np.pi / 8), -0.3, 0.3))
    tile.height += ramp(rim, 0, 7) * 4.5 + ramp(lid, -2, 4) * 3
    tile.shade(-0.65 * ramp(rim, 2.5, 0.5) - 0.5 * ramp(abs(lid + 1.5), 2, 0.5))
    tile.paint("#56626b", lid)
    across, down = tile.offsets(64, 64)
    reach = np.hypot(across, down)
    tile.engrave(ramp(abs(abs(across) - abs(down)), 2.5, 1) * (lid > 4), 1, 0.3)
    tile.engrave(ramp(reach, 19, 16), 2, 0.62)
    tile.rivets(product((15, 113), repeat=2), 4, "#9ea8ac")
    tile.rivets([(64, 64)], 10, "#3f8a9a")
    tile.paint("#5d4229", ramp(tile.noise(30, 2), 0.8, 2.2) * 0.4 * (reach > 18))
    tile.weather(0.04, 0.03)
    colour, glow = tile.lit(), np.exp(-((reach / 10) ** 2))[..., None] * rgb("#70e0f0")
    return [to_image(colour + glow * (0.3 + 0.04 * np.cos(2 * np.pi * frame / BLOCK_FRAMES)))
            for frame in range(BLOCK_FRAMES)]


RECIPES = recipes(txt_wall=facility_wall, txt_sheet_rock=sheet_rock, txt_rock_wall=rock_wall, txt_block=block)
