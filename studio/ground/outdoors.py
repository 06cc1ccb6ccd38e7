"""Natural ground, and the fringes that hide the border between two kinds."""

import numpy as np

from kit.bedrock import LICHEN, MOSS, STONE, STONE_TONES
from kit.recipes import recipes
from kit.tones import ramp

from .tile import Tile, soften

GRASS_LAYERS = (
    ("#3f5a2a", "#47602c", "#3a5530"),
    ("#4f6f33", "#587436", "#4a6c3a", "#66703a"),
    ("#62833e", "#6c8a44", "#5a7f44", "#7d8648"),
)
SNOW = "#bec7d2"
SNOW_SHADOW = (0.0, 0.14, 0.38)


# A fringe repeats every 16 units where its ground repeats every 64, so it is painted on a quarter of the side.
FRINGE_SIDE = 64


def turf(tile):
    """Lays grass on `tile`, as thick whatever its size; returns how far its tufts stand out of it."""
    share = (tile.size / 256) ** 2

    def count(number):
        return max(1, round(number * share))

    under, middle, top = GRASS_LAYERS
    tile.strew(count(4200), under, 10, 1.8, shadow=0.2)
    blades = tile.strew(count(2600), middle, 11, 1.8, shadow=0.28, roots=tile.spots(count(420)))
    tile.strew(count(70), ["#8b8450", "#7a7046"], 15, 1.2, shadow=0.2)
    tufts = tile.strew(count(1150), top, 12, 1.9, shadow=0.33, roots=tile.spots(count(140)))
    return np.maximum(tufts, blades * 0.6)


def fringe(stands_out):
    """The game fades a fringe toward its open side, and drops what falls below half: the faintest goes first."""
    return 0.66 + 0.34 * np.clip(stands_out, 0, 1)


def grass():
    tile = Tile("grass", "#4a452c")
    tile.weather(0.08, 0.1)
    turf(tile)
    tile.shade(tile.noise(60, 16) * 0.025)
    return tile.image()


def grass_edge():
    """The same turf as the grass, with its stains no larger than a quarter of the fringe's repeat, so that the rows
    of repeats along an edge show no patch again and again."""
    tile = Tile("grass", "#4a452c", FRINGE_SIDE)
    tile.shade(tile.noise(16, 4) * 0.06 + tile.noise(5, 1, 0) * 0.1)
    tufts = turf(tile)
    return tile.image(fringe(soften(tufts, 0.8) * 1.1 + tile.noise(16, 6) * 0.22))


def dirt():
    tile = Tile("dirt", "#7a664a")
    tile.paint("#64533f", ramp(tile.noise(50, 5), -1, 1.5) * 0.7)
    tile.paint("#877152", ramp(tile.noise(36, 3), 0.3, 2) * 0.6)
    tile.weather(0.015, 0.04)
    tile.height += tile.noise(36, 4, 1.4) * 0.4 + ramp(tile.noise(12, 5), 1.1, 1.9) * 0.6
    _, border = tile.cells(tile.spots(56), 1.6)
    tile.engrave(ramp(border, 1.5, 0) * ramp(tile.noise(50, 14), -0.9, 0.6), 0.9, 0.24)
    tile.stones(130, 2.0, ["#85755c", "#695a45", "#8d8068"])
    tile.stones(34, 4.6, ["#857b6b", "#7d6d57"])
    tile.strew(34, ["#94845a", "#54442f", "#6c6c40"], 11, 1.2, shadow=0.25)
    return tile.image()


def ripples(tile, across, down, sway):
    """Wind ripples, steeper on their lee side, with `across` and `down` crests to the tile."""
    phase = (tile.x * across + tile.y * down) * 2 * np.pi / tile.size + tile.noise(100, 36, 1.6) * sway
    return np.sin(phase + 0.5 * np.sin(phase)) * (0.35 + 0.65 * ramp(tile.noise(70, 24), -1.3, 0.9))


def sand():
    tile = Tile("sand", "#b79f72")
    crests = ripples(tile, 4, 12, 1.7)
    tile.height += crests * 0.62 + tile.noise(5, 1.5, 0) * 0.07
    tile.shade(crests * 0.012)
    tile.weather(0.012, 0.028)
    tile.paint("#7d6a4a", ramp(tile.noise(3, 1, 0), 2.1, 3) * 0.6)
    tile.stones(30, 1.9, ["#cdbd9a", "#9c8966", "#b0a088"])
    return tile.image(shadow=(0.1, 0, -0.1))


def snowfield():
    tile = Tile("snow", SNOW)
    tile.height += tile.noise(64, 26, 1.2, (1, 1.4)) * 0.36 + ripples(tile, 2, 5, 0.6) * 0.85
    tile.height += tile.noise(7, 2, 0.4) * 0.09
    tile.weather(0.005, 0.008)
    tile.paint("#f4f8ff", ramp(tile.noise(3, 1, 0), 2.3, 3.1) * 0.8)
    return tile


def snow():
    return snowfield().image(shadow=SNOW_SHADOW)


def snow_edge():
    """Smooth snow, banked up where it ends: the ripples of the snowfield cannot repeat every 16 units at their own
    spacing and heading."""
    tile = Tile("snow", SNOW, FRINGE_SIDE)
    tile.height += tile.noise(24, 5, 1.2) * 0.5 + tile.noise(7, 2, 0.4) * 0.09
    tile.shade(tile.noise(16, 4) * 0.005 + tile.noise(5, 1, 0) * 0.008)
    tile.paint("#f4f8ff", ramp(tile.noise(3, 1, 0), 2.3, 3.1) * 0.8)
    return tile.image(fringe(0.7 + tile.noise(32, 8, 1.0) * 0.45), SNOW_SHADOW)


def rock():
    """The top of a cliff: crags that flake in layers, with moss in the clefts.

    It repeats every 64 units over plateaus hundreds wide, so nothing in it is a quarter as large as the tile and no
    crag, crack or stone stands out from the others: the eye then finds no feature to see again down the rows.
    """
    tile = Tile("rock", STONE)
    slab, border = tile.cells(tile.spots(24), 1.6)
    layers = tile.noise(44, 6, 1.8, (1, 1.5)) * 0.9 + slab * 0.37
    ledges = np.floor(layers) + ramp(layers % 1, 0.85, 1)
    chip, _ = tile.cells(tile.spots(70), 1.0)
    tile.height += np.minimum(border, 8) * 0.22 + ramp(border, -1, 5) * (ledges - slab * 0.37) * 2.6
    tile.height += soften(tile.random.normal(0, 0.38, 70)[chip], 0.8) + tile.noise(12, 2) * 0.16
    tile.shade(tile.random.normal(0, 0.018, 24)[slab] + tile.random.normal(0, 0.018, 70)[chip])
    tile.paint(STONE_TONES[1], ramp(tile.noise(30, 4), 0, 2) * 0.45)
    tile.paint(LICHEN, ramp(tile.noise(10, 2), 1.9, 2.4) * 0.4)
    tile.paint(MOSS, ramp(border + tile.noise(24, 2) * 2.6, 0, -4) * 0.5)
    tile.engrave(ramp(border, 2.0, 0) * ramp(tile.noise(44, 12), -1.2, 0.4), 0.7, 0.5)
    tile.engrave(tile.cracks(12, 34, 1.2), 0.8, 0.3)
    tile.stones(10, 4.5, STONE_TONES[1:])
    tile.weather(0.015, 0.04)
    return tile.image(even=8)


RECIPES = recipes(txt_grass=grass, txt_grass_edge=grass_edge, txt_dirt=dirt, txt_sand=sand, txt_snow=snow,
                  txt_snow_edge=snow_edge, txt_rock=rock)
