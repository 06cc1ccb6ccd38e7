"""A piece of a prop, modelled in low relief and then lit. The game's light is almost flat, so all form is painted."""

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from kit.noise import seeded, tiling_noise
from kit.pictures import bleed, save, to_array, to_image
from props.figures import box

OVERSAMPLE = 2
# High, because most props are turned at random and a low light would turn with them.
LIGHT = np.array([-0.36, -0.44, 0.82])
OUTLINE = "#120f0c"


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else np.asarray(colour)


def mix(first, second, share):
    share = np.clip(share, 0, 1)[..., None]
    return rgb(first) * (1 - share) + rgb(second) * share


def ramp(colours, share):
    """The colour that lies `share` of the way through evenly spaced `colours`."""
    stops = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(share, stops, channel) for channel in np.array([rgb(c) for c in colours]).T], axis=-1)


class Surface:
    """Colour, height and cover over `bounds` (left, top, right, bottom), with every length in map units.

    Wherever a colour is asked for, a picture of the whole surface serves too.
    """

    def __init__(self, name, bounds, pixels_per_unit=4.0):
        self.random = seeded(name)
        self.bounds = bounds
        self.whole = box(*bounds)
        left, top, right, bottom = bounds
        self.scale = pixels_per_unit * OVERSAMPLE
        self.size = (round((right - left) * pixels_per_unit), round((bottom - top) * pixels_per_unit))
        columns, rows = (np.arange(pixels * OVERSAMPLE) + 0.5 for pixels in self.size)
        self.x, self.y = np.meshgrid(left + columns / self.scale, top + rows / self.scale)
        self.height, self.cover, self.gloss = np.zeros((3, *self.x.shape))
        self.colour, self.glow = np.zeros((2, *self.x.shape, 3))
        self.fray = self.noise(4, 0.5)

    def noise(self, largest, smallest=0.25, stretch=(1, 1), falloff=1.0):
        """A field of deviation 1. `stretch` is (down, across)."""
        return tiling_noise(self.random, self.x.shape, largest * self.scale, smallest * self.scale, falloff, stretch)

    def mottled(self, first, second, size=6.0, stretch=(1, 1)):
        return mix(first, second, 0.5 + 0.27 * self.noise(size, stretch=stretch))

    def cells(self, count, warp=0.5):
        """Breaks the surface into plates: each pixel's plate, the plates' centres, and the distance to a joint."""
        centres = self.random.uniform(self.bounds[:2], self.bounds[2:], (count, 2))
        x, y = (axis + warp * self.noise(warp * 24, warp * 2, falloff=1.6) for axis in (self.x, self.y))
        plate = np.zeros(x.shape, dtype=int)
        nearest, second = np.full((2, *x.shape), np.inf)
        for index, centre in enumerate(centres):
            distance = (x - centre[0]) ** 2 + (y - centre[1]) ** 2
            plate[distance < nearest] = index
            second = np.minimum(second, np.maximum(nearest, distance))
            nearest = np.minimum(nearest, distance)
        return plate, centres, (np.sqrt(second) - np.sqrt(nearest)) / 2

    def fill(self, colour, gloss=0.0):
        self.colour[:], self.cover[:], self.gloss[:] = rgb(colour), 1, gloss
        return self

    def add(self, figure, colour, rise=0.5, bevel=0.5, z=None, gloss=0.0, ragged=0.0, edge=0.0):
        """Lays a solid on the surface, or at height `z`. A negative `rise` sinks it; `edge` darkens its border."""
        window, depth = self._depth(figure, ragged)
        share = np.clip(depth * self.scale + 0.5, 0, 1)
        inward = np.clip(depth / bevel, 0, 1)
        top = (self.height[window] if z is None else z) + rise * inward * (2 - inward)
        colour = self._within(colour, window) * (1 - edge * np.clip(1.3 - depth / 0.35, 0, 1))[..., None]
        self.height[window] += (top - self.height[window]) * share
        self.gloss[window] += (gloss - self.gloss[window]) * share
        self.cover[window] = np.maximum(self.cover[window], share)
        self.colour[window] += (colour - self.colour[window]) * share[..., None]

    def paint(self, figure, colour, opacity=1.0, soft=0.0, ragged=0.0):
        """Colours what is already there. `opacity` may be a field."""
        window, depth = self._depth(figure, ragged, soft)
        share = np.clip(depth / (soft + 1 / self.scale) + 0.5, 0, 1) * np.broadcast_to(opacity, self.x.shape)[window]
        self.colour[window] += (self._within(colour, window) - self.colour[window]) * share[..., None]

    def carve(self, figure, deep=0.4, dark=0.7):
        """Cuts a seam or a crack."""
        window, depth = self._depth(figure, 0)
        share = np.clip(depth * self.scale + 0.5, 0, 1)
        self.height[window] -= deep * share
        self.colour[window] *= (1 - dark * share)[..., None]

    def cut(self, figure):
        window, depth = self._depth(figure, 0)
        self.cover[window] *= np.clip(0.5 - depth * self.scale, 0, 1)

    def patches(self, rarity, size, sharpness=4.0, bias=0.0):
        """A field that is 1 in blotches: half of the surface at a `rarity` of 0, a sixth at 1."""
        return np.clip((self.noise(size, falloff=1.2) + bias - rarity) * sharpness, 0, 1)

    def stain(self, colour, share):
        self.colour = mix(self.colour, colour, share)
        self.gloss *= 1 - np.clip(share, 0, 1)

    def grime(self, amount=0.3, size=10.0):
        self.stain("#2a2117", amount * self.patches(-0.2, size, 0.55))
        self.colour *= 1 + 0.035 * self.noise(0.8)[..., None]

    def rust(self, rarity, size=6.0, bias=0.0):
        field = self.noise(size, falloff=1.15) + bias - rarity
        self.stain("#7a4520", np.clip(field + 0.6, 0, 0.45))
        self.stain(self.mottled("#3f2112", "#93501f", 1.5), np.clip(field * 6, 0, 1))
        self.height -= 0.05 * np.clip(field * 6, 0, 1)

    def scratch(self, count, colour, length=4.0, opacity=0.5):
        for _ in range(count):
            start = self.random.uniform(self.bounds[:2], self.bounds[2:])
            self.paint(box(0, -0.08, length * self.random.uniform(0.3, 1), 0.08).put(start, self.random.uniform(0, 7)),
                       colour, opacity)

    def darken_border(self, width=1.0, amount=0.7, figure=None):
        depth = (figure or self.whole).depth(self.x, self.y)
        self.colour *= 1 - amount * np.clip(1 - depth / width, 0, 1)[..., None] ** 1.5

    def lit(self, outline=0.0, shade=1.0):
        """The finished picture. `outline` is the width of a dark edge round a cut-out; `shade` deepens hollows."""
        down, across = np.gradient(ndimage.gaussian_filter(self.height, 0.7), 1 / self.scale)
        normal = np.stack([-np.clip(across, -2, 2), -np.clip(down, -2, 2), np.ones_like(down)], axis=-1)
        normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
        light = 0.3 + 0.7 * np.clip(normal @ LIGHT, 0, 1) / LIGHT[2]
        for reach, strength in (0.5, 0.45), (2.0, 0.2):
            around = ndimage.gaussian_filter(self.height, reach * self.scale, mode="nearest")
            around = ndimage.shift(around, np.full(2, round(0.4 * reach * self.scale)), order=0, mode="nearest")
            light /= 1 + shade * strength * 2 * np.clip(around - self.height, 0, 3)
        halfway = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))
        shine = self.gloss * np.clip(normal @ halfway, 0, 1) ** 50
        colour = self.colour * light[..., None] + shine[..., None] + self.glow
        cover = self.cover
        if outline:
            colour = mix(OUTLINE, colour, cover)
            cover = np.clip(outline * self.scale + 0.5 - ndimage.distance_transform_edt(cover < 0.5), 0, 1)
        return to_image(np.dstack([colour, cover])).resize(self.size, Image.LANCZOS)

    def _depth(self, figure, ragged, soft=0.0):
        margin = 3 * ragged + soft + 2 / self.scale
        left, top, right, bottom = (np.subtract(figure.grown(margin).bounds, self.bounds[:2] * 2) * self.scale).clip(0)
        window = np.s_[int(top):int(bottom) + 1, int(left):int(right) + 1]
        return window, figure.depth(self.x[window], self.y[window]) + ragged * self.fray[window]

    @staticmethod
    def _within(colour, window):
        colour = rgb(colour)
        return colour[window] if colour.ndim == 3 else colour


def atlas(size, pieces, background=(0, 0, 0, 0)):
    """Lays out pictures, each with the (u, v) of its top left and bottom right corners. Later ones lie on top."""
    sheet = Image.new("RGBA", size, background)
    for picture, region in pieces:
        left, top, right, bottom = (round(share * pixels) for share, pixels in zip(region, size * 2))
        sheet.paste(bleed(picture).resize((right - left, bottom - top), Image.LANCZOS), (left, top))
    return sheet


def unfolded(side, triangles):
    """Stretches pictures onto a square sheet, each from three (u, v) corners of its own to three of the sheet's."""
    down, across = (np.indices((side, side)) + 0.5) / side
    points = np.dstack([across, down, np.ones_like(down)])
    sheet = np.zeros((side, side, 4))
    for picture, source, target in triangles:
        weights = points @ np.linalg.inv(np.column_stack([target, np.ones(3)]))
        inside = (weights >= 0).all(axis=-1)
        columns, rows = (weights[inside] @ np.multiply(source, picture.size) - 0.5).T
        channels = np.moveaxis(to_array(picture), -1, 0)
        sheet[inside] = np.transpose([ndimage.map_coordinates(channel, [rows, columns], order=1, mode="nearest")
                                      for channel in channels])
    return bleed(to_image(sheet)).convert("RGB")


def recipes(**painters):
    """The bake's table for functions that each return the texture named by their keyword."""
    return {f"images/{name}.png": lambda path, paint=paint: save(path, paint()) for name, paint in painters.items()}
