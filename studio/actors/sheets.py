"""Turns a function that models one moment of a figure into the recipe for its sheet of frames."""

import math
import tomllib
from pathlib import Path

from kit.pictures import save, to_array, to_image

from .clay import Canvas, Place

TABLE = Path(__file__).resolve().parents[2] / "content" / "images" / "actors.toml"


def wave(phase, lag=0.0):
    """Swings between -1 and 1 once in a cycle, `lag` cycles late."""
    return math.sin(math.tau * (phase - lag))


def dulled(picture):
    """Greyer, darker and flatter, so that the eye passes over it to what is still alive."""
    pixels = to_array(picture)
    colour = pixels[..., :3]
    pixels[..., :3] = (colour + colour.mean(axis=2, keepdims=True) * 0.6) * 0.36 + (0.09, 0.06, 0.05)
    return to_image(pixels)


def recipes(figures, density=3.5, finish=lambda picture: picture):
    """Recipes for images by name. Each figure takes a place and the phase of its cycle, from 0 to 1."""

    def bake(path):
        entry = tomllib.loads(TABLE.read_text())[path.stem]
        count, size = entry.get("frames", 1), entry["size"]
        frames = []
        for frame in range(count):
            canvas = Canvas(size, entry.get("origin", [side / 2 for side in size]), density)
            figures[path.stem](Place(canvas, "actor"), frame / count)
            frames.append(finish(canvas.picture()))
        save(path, frames, entry.get("columns"))

    return {f"images/{name}.png": bake for name in figures}
