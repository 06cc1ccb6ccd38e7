"""The usual way for a module to list its pictures."""

from .pictures import save


def recipes(**makers):
    """Recipes for functions that return an image, or a list of frames."""
    return {f"images/{name}.png": lambda path, make=make: save(path, make()) for name, make in makers.items()}
