"""Models a figure as a stack of pieces, each with a relief and a painted surface, then lights and inks it."""

import functools
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from kit.noise import seeded, tiling_noise
from kit.pictures import to_image

from .shapes import heading, mix

OVERSAMPLE = 3
MARGIN = 2.2  # Units round a piece for its ragged edge and its shadow.
INK = np.float32([0.06, 0.035, 0.05])
RIM = 0.6  # Units of ink round the whole figure.
LIGHT = np.float32([0.26, -0.34, 0.904])  # Nearly overhead, since figures turn in play and their light turns too.
GLINT = (LIGHT + [0, 0, 0.5]) / np.linalg.norm(LIGHT + [0, 0, 0.5])
NOISE = tiling_noise(seeded("clay"), (256, 256), 24, 5, falloff=1.2).astype(np.float32)
NOISE_FEATURE = 6  # Pixels of NOISE across a typical blotch.


@dataclass(frozen=True)
class Material:
    """A colour, the colour of its blotches, how much it shines and how rough it is."""

    colour: str
    blotch: str | None = None
    gloss: float = 0.1
    grain: float = 0.03


def rgb(colour):
    return np.float32(ImageColor.getrgb(colour)) / 255


def ramp(values, width):
    """Rises smoothly from 0 to 1 over `width`, as `values` pass zero."""
    share = np.clip(values / width + 0.5, 0, 1)
    return share * share * (3 - 2 * share)


class Piece:
    """One lump of a figure. Whatever is painted on it is fixed to its place, and so moves with it."""

    def __init__(self, place, shape, material, ragged, ink, shadow):
        self.window, self.points = place.pixels_under(shape)
        self.density = place.canvas.density / place.scale
        self.ink, self.shadow = ink, shadow
        self.random = seeded(place.name + material.colour)
        distance, radius = shape.measure(self.points)
        depth = np.clip(-distance, 0, radius)
        self.height = self._blur(np.sqrt(depth * (2 * radius - depth)), 0.14)
        self.distance = distance + ragged * self.noise(1.6) if ragged else distance
        self.colour = np.ones((*distance.shape, 3), np.float32) * rgb(material.colour)
        self.gloss = np.full(distance.shape, material.gloss, np.float32)
        self.glow = np.zeros(distance.shape, np.float32)
        self.height += material.grain * self.noise(1.0)
        if material.blotch:
            self.stain(material.blotch, size=3.5, cover=0.3, soft=2.2, opacity=0.75)

    def _blur(self, values, units):
        return ndimage.gaussian_filter(values, units * self.density)

    def noise(self, size, stretch=1.0):
        """Fresh noise with blotches `size` units across, and `stretch` times that from back to front."""
        start, step = self.random.uniform(0, len(NOISE), 2), NOISE_FEATURE / size
        where = [self.points.imag * step + start[0], self.points.real * step / stretch + start[1]]
        return ndimage.map_coordinates(NOISE, where, order=1, mode="grid-wrap")

    def _mask(self, shape, soft, ragged=0.0):
        if shape is None:
            return 1
        distance = shape.measure(self.points)[0]
        return ramp(-distance + (ragged * self.noise(1.6) if ragged else 0), soft)

    def coat(self, mask, colour, opacity=1.0, relief=0.0, gloss=None, glow=0.0):
        """Lays colour where `mask` is 1, raised by `relief`; where it has `glow`, no shade dims it."""
        self.colour = mix(self.colour, rgb(colour), (mask * opacity)[..., None])
        self.glow = mix(self.glow, glow, mask * opacity)
        if relief:
            self.height += relief * self._blur(mask, 0.18)
        if gloss is not None:
            self.gloss = mix(self.gloss, gloss, mask)
        return self

    def paint(self, shape, colour, soft=0.15, ragged=0.0, **finish):
        return self.coat(self._mask(shape, soft, ragged), colour, **finish)

    def stain(self, colour, size, cover, soft=0.4, within=None, stretch=1.0, **finish):
        """Blotches over roughly the share `cover` of the piece, or of the shape `within`."""
        level = self.noise(size, stretch) + (cover - 0.5) * 3.2 - 3 * (1 - self._mask(within, 3))
        return self.coat(ramp(level, soft), colour, **finish)

    def veins(self, colour, size, width=0.16, stretch=1.0, within=None, **finish):
        """A net of wandering lines about `size` apart, which come and go."""
        field = self._blur(self.noise(size, stretch), size / 14)
        slope = np.hypot(*np.gradient(field)) * self.density + 1e-3
        reach = width * np.clip(0.8 + 0.55 * self.noise(size * 1.5), 0, 1.6)
        return self.coat(ramp(reach - np.abs(field) / slope - 0.04, 0.14) * self._mask(within, 2), colour, **finish)

    def stripes(self, colour, spacing, turn=0, share=0.4, within=None, **finish):
        """Bands that follow one another in the direction `turn`."""
        along = (self.points / heading(turn)).real + 0.25 * self.height
        bands = ramp(share / 2 - np.abs(along / spacing % 1 - 0.5), 0.12)
        return self.coat(bands * self._mask(within, 0.15), colour, **finish)

    def swell(self, shape, relief, soft=1.2):
        """Raises the surface under `shape`, or dents it."""
        self.height += relief * self._mask(shape, soft)
        return self

    def crease(self, relief=0.3, size=2.6, stretch=3.0):
        """The folds of cloth or loose skin, running from back to front when `stretch` is above 1."""
        self.height += relief * self._blur(np.abs(self.noise(size, stretch)), 0.2)
        return self

    def flatten(self, share):
        """Keeps `share` of the relief so far, so that more of the piece faces the light."""
        self.height *= share
        return self

    def brighten(self, glow):
        self.glow += glow
        return self

    def _lit(self):
        down, across = np.gradient(self.height * self.density)
        normal = np.stack([-across, -down, np.full_like(down, 1.25)], axis=-1)
        normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
        facing = np.clip(normal @ LIGHT, 0, 1)[..., None]
        hollow = np.clip(self._blur(self.height, 0.6) - self.height, 0, 0.5)[..., None]
        # Shade deepens a colour as well as darkening it, which keeps flesh from turning grey.
        shaded = self.colour ** (1.4 - 0.5 * facing) * (0.38 + 0.76 * facing**1.3) * (1 - 0.9 * hollow)
        glint = self.gloss * np.clip(normal @ GLINT, 0, 1) ** 36
        return np.clip(mix(shaded, self.colour, self.glow[..., None]) + glint[..., None] * [1, 0.97, 0.88], 0, 1)

    def lay_on(self, colour, cover):
        """Adds the piece, its ink line and its shadow to a picture whose colour is multiplied by its cover."""
        colour, cover = colour[self.window], cover[self.window]
        body = ramp(-self.distance, 1.5 / self.density)
        fall = ndimage.shift(self._blur(body, 0.7), -LIGHT[1::-1] * self.density * 1.2, order=1)
        colour *= (1 - self.shadow * np.clip(fall * 1.5, 0, 1))[..., None]
        line = ramp(self.ink - self.distance, 1.5 / self.density)
        colour[:] = mix(colour, mix(INK, self.colour, 0.15), line[..., None])
        colour[:] = mix(colour, self._lit(), body[..., None])
        cover[:] = mix(cover, 1, line)


class Canvas:
    """One frame: `size` units, drawn at `density` pixels a unit, with pieces stacked in the order of their making."""

    def __init__(self, size, origin, density):
        self.size = [round(side * density) for side in size]
        self.density = density * OVERSAMPLE
        rows, columns = np.indices([side * OVERSAMPLE for side in reversed(self.size)]) + 0.5
        self.corner = -complex(*origin)
        self.points = ((columns + 1j * rows) / self.density + self.corner).astype(np.complex64)
        self.pieces = []

    def picture(self):
        colour, cover = np.zeros((*self.points.shape, 3), np.float32), np.zeros(self.points.shape, np.float32)
        for piece in self.pieces:
            piece.lay_on(colour, cover)
        outside = ndimage.distance_transform_edt(cover < 0.5) / self.density
        rimmed = np.maximum(cover, ramp(RIM - outside, 1.5 / self.density))
        if rimmed[[0, -1]].any() or rimmed[:, [0, -1]].any():
            raise ValueError("the figure does not fit its frame")
        colour += INK * (rimmed - cover)[..., None]
        straight = colour / np.maximum(rimmed, 1e-4)[..., None]
        return to_image(np.dstack([straight, rimmed])).resize(self.size, Image.LANCZOS)


@dataclass(frozen=True)
class Place:
    """A position, direction and scale on a canvas. Its name seeds the noise of what is modelled there."""

    canvas: Canvas
    name: str
    origin: complex = 0
    ahead: complex = 1
    flipped: bool = False

    @property
    def scale(self):
        return abs(self.ahead)

    @functools.cached_property
    def random(self):
        return seeded(self.name)

    def _to_canvas(self, point):
        return self.origin + self.ahead * (point.conjugate() if self.flipped else point)

    def at(self, name, point=0, turn=0, scale=1, side=1):
        """A place within this one. On the left `side` it is a mirror image, `point` and `turn` included."""
        flipped = self.flipped != (side < 0)
        origin = self._to_canvas(point.conjugate() if side < 0 else point)
        ahead = self.ahead * scale * heading(-turn if flipped else turn)
        return Place(self.canvas, f"{self.name}/{name}{side}", origin, ahead, flipped)

    def along(self, name, start, end):
        """The place at `start` that faces `end`."""
        return self.at(name, start, float(np.angle(end - start, deg=True)))

    def pixels_under(self, shape):
        """The window of the canvas that `shape` may touch, and its pixels as points of this place."""
        centres = np.array([self._to_canvas(centre) for centre, _ in shape.discs]) - self.canvas.corner
        reach = (np.array([radius for _, radius in shape.discs]) + MARGIN) * self.scale
        window = tuple(
            slice(*(max(0, int(edge * self.canvas.density)) for edge in (min(axis - reach), max(axis + reach))))
            for axis in (centres.imag, centres.real)
        )
        points = (self.canvas.points[window] - self.origin) / self.ahead
        return window, points.conjugate() if self.flipped else points

    def add(self, shape, material, ragged=0.0, ink=0.2, shadow=0.42):
        """Models a piece on top of all before it, and returns it for painting."""
        piece = Piece(self, shape, material, ragged, ink, shadow)
        self.canvas.pieces.append(piece)
        return piece
