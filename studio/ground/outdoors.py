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


def turf():
    """The grass, and how far its tufts stand out of it."""
    tile = Tile("grass", "#4a452c")
    tile.weather(0.08, 0.1)
    under, middle, top = GRASS_LAYERS
    tile.strew(4200, under, 10, 1.8, shadow=0.2)
    blades = tile.strew(2600, middle, 11, 1.8, shadow=0.28, roots=tile.spots(420))
    tile.strew(70, ["#8b8450", "#7a7046"], 15, 1.2, shadow=0.2)
    tufts = tile.strew(1150, top, 12, 1.9, shadow=0.33, roots=tile.spots(140))
    tile.shade(tile.noise(60, 16) * 0.025)
    return tile, np.maximum(tufts, blades * 0.6)


def fringe(stands_out):
    """The game fades a fringe toward its open side, and drops what falls below half: the faintest goes first."""
    return 0.66 + 0.34 * np.clip(stands_out, 0, 1)


def grass():
    return turf()[0].image()


def grass_edge():
    tile, tufts = turf()
    return tile.image(fringe(soften(tufts, 0.8) * 1.1 + tile.noise(90, 20) * 0.22))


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
    tile = snowfield()
    return tile.image(fringe(0.95 + tile.noise(100, 4, 1.0) * 0.45), SNOW_SHADOW)


def rock():
    """The top of a cliff: crags that flake in layers, with moss in the clefts."""
    tile = Tile("rock", STONE, 384)
    slab, border = tile.cells(tile.spots(14), 2.2)
    layers = tile.noise(110, 8, 1.8, (1, 1.5)) * 0.9 + slab * 0.37
    ledges = np.floor(layers) + ramp(layers % 1, 0.85, 1)
    chip, _ = tile.cells(tile.spots(110), 1.0)
    tile.height += np.minimum(border, 8) * 0.22 + ramp(border, -1, 5) * (ledges - slab * 0.37) * 1.7
    tile.height += soften(tile.random.normal(0, 0.45, 110)[chip], 0.8) + tile.noise(14, 2) * 0.16
    tile.shade(tile.random.normal(0, 0.025, 14)[slab] + tile.random.normal(0, 0.018, 110)[chip])
    tile.paint(STONE_TONES[1], ramp(tile.noise(40, 4), 0, 2) * 0.5)
    tile.paint(LICHEN, ramp(tile.noise(12, 2), 1.9, 2.4) * 0.4)
    tile.paint(MOSS, ramp(border + tile.noise(30, 2) * 2.6, 0, -4) * 0.5)
    tile.engrave(ramp(border, 1.6, 0) * ramp(tile.noise(80, 20), -1.2, 0.4), 0.6, 0.4)
    tile.engrave(tile.cracks(10, 60, 1.3), 0.8, 0.3)
    tile.stones(18, 4.5, STONE_TONES[1:])
    tile.weather(0.02, 0.04)
    return tile.image()


RECIPES = recipes(txt_grass=grass, txt_grass_edge=grass_edge, txt_dirt=dirt, txt_sand=sand, txt_snow=snow,
                  txt_snow_edge=snow_edge, txt_rock=rock)
