"""Each level's picture for its button and its briefing: a view that the game rendered, made to read when small.

To renew the views: build/tools/gallery studio/level_pictures level_views/ && studio/bake level_pictures
"""

from functools import partial
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.pictures import save, to_array, to_image
from kit.tones import ramp, rgb

VIEWS = Path(__file__).parent / "level_views"
SIDE = 96
INK = "#150d0b"
# Each map's colour, for the line inside its frame; in the order of the maps' numbers.
MAPS = {
    "facility": "#f0c020",
    "snow": "#e8f4ff",
    "jungle": "#58c030",
    "office": "#e08840",
    "desert": "#ffc070",
    "farm": "#e04830",
    "labs": "#40f0d0",
    "beach": "#40b0ff",
}


def lifted(colours):
    """More colour, and more contrast between things and the ground around them."""
    grey = colours @ (0.3, 0.59, 0.11)
    relief = grey - ndimage.gaussian_filter(grey, SIDE / 12)
    vivid = grey[..., None] + (colours - grey[..., None]) * 1.25 + relief[..., None] * 0.6
    return np.clip(vivid, 0, 1) ** 0.8


def picture(level):
    accent = rgb(MAPS[level.split("_")[1]])
    view = Image.open(VIEWS / f"{level}.png").convert("RGB").resize((SIDE, SIDE), Image.LANCZOS)
    colours = lifted(to_array(view)[..., :3])
    inward = (SIDE / 2 - np.abs(np.indices((SIDE, SIDE)) + 0.5 - SIDE / 2).max(axis=0))[..., None]
    colours *= 0.8 + 0.2 * ramp(inward, 4, 12)
    return to_image(np.select([inward < 2, inward < 5, inward < 6], [rgb(INK), accent, rgb(INK)], colours))


def sheet(levels, columns, path):
    save(path, [picture(level) for level in levels], columns)


MISSIONS = [f"mission_{name}{ending}" for ending in ("", "_2") for name in MAPS]
SOURCES = sorted(VIEWS.glob("*.png"))
RECIPES = {
    "images/spr_levels_missions.png": partial(sheet, MISSIONS, 4),
    "images/spr_levels_onslaught.png": partial(sheet, [f"onslaught_{name}" for name in MAPS], 4),
    "images/spr_levels_defence.png": partial(sheet, [f"defence_{name}" for name in MAPS], 4),
    "images/spr_levels_survival.png": partial(sheet, ["survival_desert"] * 5, 5),
}
