"""Water, surf, beach towels and fog."""

import numpy as np
from scipy import ndimage

from kit.recipes import recipes
from kit.tones import ramp

from .tile import Tile

WATER_OPACITY = 0.8


def open_water():
    """Small waves under a net of light. They run no one way, since a shore may lie on any side."""
    tile = Tile("water", "#2f6676")
    tile.height += tile.noise(60, 12, 1.4) * 0.5
    tile.paint("#28566e", ramp(tile.noise(70, 20), -1, 2) * 0.4)
    for count, strength in (46, 0.2), (130, 0.1):
        _, border = tile.cells(tile.spots(count), 1.7)
        tile.paint("#9fd4d2", np.exp(-border / 1.5) * strength * (0.3 + ramp(tile.noise(60, 20), -1, 1.4)))
    return tile


def water():
    tile = open_water()
    return tile.image(np.full_like(tile.height, WATER_OPACITY))


def water_edge():
    """From the top: dry land, wet sand, the lip of the surf, lacy shallows, a second wave, and open water."""
    tile = open_water()
    depth = tile.y + tile.noise(200, 60, 1.2)[0] * 6 + tile.noise(24, 4) * 1.3
    tile.paint("#62a8a0", ramp(depth, 220, 50) * 0.7)
    _, border = tile.cells(tile.spots(260), 2.2)
    froth = tile.noise(9, 2, 0.5)
    foam = np.zeros_like(depth)
    for front, trail, strength in (44, 30, 1.0), (128 + tile.noise(90, 30, 0.8)[0] * 6, 19, 0.5):
        thickness = np.exp(-np.maximum(depth - front, 0) / trail) * ramp(depth - front, -2.5, 1.5)
        lace = ramp(thickness**2 * 6 + thickness * 1.2 - border + froth * 0.45, -0.6, 1.2)
        foam = np.maximum(foam, lace * ramp(thickness, 0.04, 0.7) * strength)
    foam *= ramp(tile.y, 250, 200)
    tile.paint("#4a4230", ramp(depth, 44, 40))
    tile.paint("#edf5f0", foam)
    alpha = 0.26 * ramp(depth, 12, 40) * ramp(tile.y, 1, 10) + (WATER_OPACITY - 0.26) * ramp(depth, 36, 220)
    return tile.image(np.maximum(alpha, foam * 0.92))


def towel(tile):
    """Makes a pattern into rumpled, sandy terry cloth with a hem, and a fringe at its top and bottom."""
    folds = tile.noise(70, 18, 1.6, (1, 1.8))
    cloth = tile.inside(5, 10, 123, 118, 3) + folds * 0.9
    tile.height += folds * 0.9 + ramp(cloth, -1, 2) * 1.2 - ramp(abs(cloth - 4), 1.2, 0) * 0.4
    tile.weather(0.02, 0.04)
    tile.paint("#b79f72", ramp(tile.noise(40, 1.5, 0.7) - cloth * 0.04, 0.6, 2) * 0.75)
    tassels = np.clip(tile.inside(7, 3, 121, 125) + folds, 0, 1) * ramp(np.sin(tile.x * 1.3 + folds * 2), -0.4, 0.2)
    tile.paint("#e6dfcb", -cloth)
    tile.shade(-0.3 * ramp(abs(cloth), 1.4, 0))
    return tile.image(np.maximum(np.clip(cloth + 1, 0, 1), tassels))


def striped_towel():
    tile = Tile("striped towel", "#e4dfd0", 128)
    stripe = abs((tile.y - 64 + 12) % 24 - 12)
    tile.paint("#2f6cab", 6.5 - stripe)
    tile.paint("#58b2c0", stripe - 10.5)
    return towel(tile)


def zigzag_towel():
    tile = Tile("zigzag towel", "#e2b440", 128)
    stripe = (tile.y + abs(tile.x % 32 - 16) * 0.55) % 30
    tile.paint("#d9783a", 5 - abs(stripe - 6))
    tile.paint("#2f8f8a", 3 - abs(stripe - 19))
    tile.paint("#ece4cf", 1.5 - abs(stripe - 14.5))
    return towel(tile)


def fog():
    """One thin layer of the five: banks, drawn out into wisps by a swirl."""
    tile = Tile("fog", "#c9d1d2", 768)
    banks = tile.noise(90, 3, 1.25, (1, 1.6))
    rows, columns = (axis + tile.noise(90, 24, 1.5) * 3 for axis in (tile.y, tile.x))
    wisps = ndimage.map_coordinates(banks, (rows, columns), order=1, mode="grid-wrap")
    return tile.image(0.04 + 0.08 * ramp(wisps, -1.9, 2.1))


RECIPES = recipes(txt_water=water, txt_water_edge=water_edge, txt_beach_towel_1=striped_towel,
                  txt_beach_towel_2=zigzag_towel, txt_fog=fog)
