"""Turns a function that models one moment of a figure into the recipe for its sheet of frames."""

import math
import tomllib
from pathlib import Path

from kit.pictures import save

from .clay import Canvas, Place

TABLE = Path(__file__).resolve().parents[2] / "content" / "images" / "actors.toml"


def wave(phase, lag=0.0):
    """Swings between -1 and 1 once in a cycle, `lag` cycles late."""
    return math.sin(math.tau * (phase - lag))


def recipes(figures, density=3.5):
    """Recipes for images by name. Each figure takes a place and the phase of its cycle, from 0 to 1."""

    def bake(path):
        entry = tomllib.loads(TABLE.read_text())[path.stem]
        count, size = entry.get("frames", 1), entry["size"]
        frames = []
        for frame in range(count):
            canvas = Canvas(size, entry.get("origin", [side / 2 for side in size]), density)
            figures[path.stem](Place(canvas, "actor"), frame / count)
            frames.append(canvas.picture())
        save(path, frames, entry.get("columns"))

    return {f"images/{name}.png": bake for name in figures}
