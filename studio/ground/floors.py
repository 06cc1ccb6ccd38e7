"""Ground that people laid: boards, concrete, asphalt and steel."""

from itertools import product

import numpy as np

from kit.pictures import save, to_image
from kit.recipes import recipes
from kit.tones import ramp

from .tile import Tile, soften

SHEEN_FRAMES = 9


def lay_boards(tile, boards, gap, variety):
    """Lays boards, each (left, top, right, bottom), every one with a grain and a tone of its own."""
    for left, top, right, bottom in boards:
        inside = tile.inside(left, top, right, bottom, 1)
        board = tile.inside(left, top, right, bottom) >= 0
        rings = np.sin(tile.y * 2 * np.pi * 44 / tile.size + tile.noise(36, 12, 1.6, (1, 5)) * 4.5)
        fibres = tile.noise(10, 1.5, 0.4, (1, 22))
        tile.shade(board * (tile.random.uniform(-variety, variety) + fibres * 0.04 - ramp(rings, 0.3, 1) * 0.1))
        tile.colour[board] *= 1 + tile.random.normal(0, variety / 5) * np.array([1, 0, -1])
        tile.height += board * (ramp(inside, 0, gap + 1.2) * gap + fibres * gap * 0.04)
        tile.shade(board * ramp(inside, gap + 0.4, gap - 1) * -0.55)


def wood_floor():
    """Weathered decking, nailed down at its ends and over a joist."""
    tile = Tile("wood floor", "#8c7354")
    joints = [20, 148, 84, 212, 52, 180, 116, 244]
    lay_boards(tile, [(x, row * 32, x + 256, row * 32 + 32) for row, x in enumerate(joints)], 1.4, 0.06)
    tile.paint("#85806f", ramp(tile.noise(30, 3, 1, (1, 5)), 0, 2) * 0.4)
    for row in 1, 4, 6:
        across, down = tile.offsets(joints[row] + tile.random.uniform(40, 210), row * 32 + tile.random.uniform(11, 21))
        reach = np.hypot(across / 1.9, down)
        tile.shade(-ramp(reach, 7, 1) * (0.24 + 0.12 * np.cos(reach * 2.4)))
    nails = [(x + along, row * 32 + down) for row, x in enumerate(joints) for along in (-7, 7, 128) for down in (9, 23)]
    tile.rivets(nails, 1.3, "#55504a")
    tile.weather(0.015, 0.015)
    return tile.image()


def wood_varnish():
    """Narrow polished strips, scuffed by chairs and shoes."""
    tile = Tile("wood varnish", "#94734c")
    starts = [row * 83 % 128 for row in range(16)]
    lay_boards(tile, [(x + half, row * 16, x + half + 128, row * 16 + 16)
                      for row, x in enumerate(starts) for half in (0, 128)], 0.55, 0.075)
    tile.paint("#d8b888", ramp(tile.noise(60, 20, 1, (1, 2)), -1, 3) * 0.14)
    scuff(tile, 26, 0.1)
    return tile.image()


def scuff(tile, count, strength):
    lines = [(tile.wander(start, tile.random.uniform(0, 7), tile.random.uniform(8, 30), tile.random.normal(0, 0.4)),
              1.0, "#fff") for start in tile.spots(count)]
    tile.shade(tile.strokes(lines)[1] * strength)


def pour_concrete(tile, slab, cracks):
    """Brushed slabs of side `slab`, pitted, cracked and chipped at the joints."""
    tile.weather(0.022, 0.028)
    tile.paint("#6f6b5f", ramp(tile.noise(44, 3), 0.5, 2.4) * 0.25)
    tile.height += tile.noise(6, 1.5, 0) * 0.08
    tile.engrave(ramp(tile.noise(5, 2, 0), 2.4, 3), 0.7, 0.15)
    chips = ramp(tile.noise(14, 3), 1, 2.2) * 1.6
    for x, y in product(range(0, tile.size, slab), repeat=2):
        inside = tile.inside(x, y, x + slab, y + slab)
        brushing = tile.noise(5, 1.5, 0, (1, 14) if (x + y) // slab % 2 else (14, 1))
        tile.shade((inside > 0) * (tile.random.normal(0, 0.012) + brushing * 0.012 - 0.06 * ramp(inside, 12, 0)))
        tile.engrave((inside > 0) * ramp(inside - chips, 2, 0), 1.1, 0.24)
    tile.engrave(tile.cracks(cracks, 56, 1.1), 0.6, 0.2)


def cement():
    tile = Tile("cement", "#8e8e8a")
    pour_concrete(tile, 128, 4)
    return tile.image()


def road():
    tile = Tile("road", "#626365", 512)
    tile.weather(0.028, 0.05)
    chippings = tile.noise(7, 3, 0)
    tile.paint("#8d8c88", ramp(chippings, 1.0, 2.4) * 0.8)
    tile.height += chippings * 0.16
    tile.paint("#48494c", ramp(tile.noise(90, 5), 0.7, 2.3) * 0.35)
    _, border = tile.cells(tile.spots(420), 1.8)
    tile.engrave(ramp(border, 1.0, 0) * ramp(tile.noise(130, 40), 0.5, 1.4), 0.7, 0.26)
    cracks = tile.cracks(16, 150, 1.6)
    tile.shade(-soften(cracks, 4) * 0.15)
    tile.engrave(cracks, 0.8, 0.2)
    return tile.image()


def heli_pad():
    tile = Tile("heli pad", "#6c7072", 512)
    pour_concrete(tile, 128, 12)
    across, down = tile.offsets(256, 256)
    reach, border = np.hypot(across, down), tile.inside(0, 0, 512, 512)
    worn = ramp(tile.noise(40, 2, 0.7), 2.0, 0.9) * ramp(tile.height, -0.8, -0.3) * 0.88
    tile.shade(-0.2 * ramp(reach, 192, 190))
    tile.paint("#dcb73a", np.clip(11 - abs(reach - 190), 0, 1) * worn)
    letter = np.max([tile.inside(176, 146, 216, 366), tile.inside(296, 146, 336, 366),
                     tile.inside(200, 237, 312, 275)], axis=0)
    tile.paint("#e2e2d8", np.clip(letter, 0, 1) * worn)
    band = np.clip(22 - border, 0, 1) * worn
    tile.paint("#26262a", band)
    tile.paint("#d2ab34", band * ramp(np.sin((tile.x + tile.y) * np.pi / 25.6), -0.1, 0.1))
    for skid in -62, 70:
        tile.shade(-0.22 * ramp(tile.inside(250 + skid, 160, 262 + skid, 360, 6) + tile.noise(16) * 2, -3, 5))
    lamps = list(product((52, 460), repeat=2))
    tile.rivets(lamps, 13, "#44484c")
    tile.rivets(lamps, 8, "#8fd8e8")
    tile.engrave(ramp(border, 4, 1), 2, 0.5)
    return tile.image()


def facility_floor():
    """Steel plates, smooth and treaded by turns, under a sheen that travels one tile in all the frames."""
    tile = Tile("facility floor", "#7c8587")
    across, down = tile.x % 16 - 8, tile.y % 16 - 8
    lean = np.where((tile.x // 16 + tile.y // 16) % 2, 1, -1)
    tread = ramp(np.hypot((across + down * lean) / 9, (across - down * lean) / 2.6), 1.1, 0.5)
    for x, y in product((0, 128), repeat=2):
        inside = tile.inside(x, y, x + 128, y + 128)
        plate = inside > 0
        tile.engrave(plate * ramp(inside, 2.6, 0.4), 1.3, 0.36)
        if x == y:
            tile.height += tread * (inside > 16) * 0.55
            tile.shade(plate * -0.025)
        else:
            tile.shade(plate * tile.noise(8, 1.5, 0.3, (1, 25) if x else (25, 1)) * 0.016)
            tile.engrave(ramp(abs(inside - 17), 1.3, 0.2), 0.45, 0.07)
        tile.paint("#58523f", plate * ramp(inside + tile.noise(30, 3) * 4, 7, -5) * 0.42)
        tile.rivets(product((x + 9, x + 119), (y + 9, y + 119)), 2.5, "#8b9498")
    scuff(tile, 44, 0.13)
    tile.weather(0.02, 0.013)
    colour = tile.lit()
    phases = (tile.x + tile.y) / tile.size - np.arange(SHEEN_FRAMES)[:, None, None] / SHEEN_FRAMES
    return [to_image(colour * (1 + 0.018 * np.cos(2 * np.pi * phase))[..., None]) for phase in phases]


def metal_mesh():
    """An overhead grating: thin diagonal bars in a frame, open enough to see who walks under it."""
    tile = Tile("metal mesh", "#4c5458", 128)
    bars = np.max([2.7 - abs((tile.x + lean * tile.y + 16) % 32 - 16) / np.sqrt(2) for lean in (1, -1)], axis=0)
    frame = 4.5 - tile.inside(0, 0, 128, 128)
    tile.paint("#3f474b", frame + 0.5)
    tile.height += np.maximum(ramp(bars, -1, 2.3) * 1.6, ramp(frame, -1, 2) * 2.6)
    metal = np.maximum(bars, frame)
    tile.paint("#80552f", ramp(tile.noise(26, 2), 0.5, 1.8) * 0.65)
    tile.shade(-0.5 * ramp(metal, 1, -0.4))
    tile.rivets([(0, 0), (64, 0), (0, 64)], 2.4, "#a5adae")
    tile.weather()
    return tile.image(np.clip(metal + 0.8, 0, 1))


RECIPES = recipes(txt_wood_floor=wood_floor, txt_wood_varnish=wood_varnish, txt_cement=cement, txt_road=road,
                  txt_heli_pad=heli_pad, txt_metal_mesh=metal_mesh)
RECIPES["images/txt_floor.png"] = lambda path: save(path, facility_floor(), columns=3)
