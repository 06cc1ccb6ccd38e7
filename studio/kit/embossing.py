"""Hard objects built up from flat SVG shapes: each piece is bevelled, lit, soiled and shadowed by itself."""

import numpy as np
from PIL import Image
from scipy import ndimage

from .noise import seeded, tiling_noise
from .pictures import render_svg, to_array, to_image
from .tones import ramp, rgb

OVERSAMPLE = 3
INK = "#120d0c"
LIGHT = np.array([-0.38, -0.56, 0.74])
HALFWAY = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))


def shape(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-rule="evenodd" opacity="{opacity}"/>'


def line(course, colour, width, opacity=1):
    return (f'<path d="{course}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def slab(left, top, right, bottom, colour, radius=0.5):
    return f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" rx="{radius}" fill="{colour}"/>'


def disc(x, y, radius, colour):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def ring(radius, colour, width, opacity=1):
    return f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def placed(svg, x=0, y=0, turn=0, scale=1):
    """The shapes scaled, turned clockwise by `turn` degrees, and moved."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{svg}</g>'


def around(svg, count, turn=0):
    """`count` copies, turned evenly about the origin."""
    return "".join(placed(svg, turn=turn + 360 * index / count) for index in range(count))


def row(svg, count, across=0, down=0):
    return "".join(placed(svg, across * index, down * index) for index in range(count))


def mirrored(svg):
    """The shapes and their reflection from left to right."""
    return svg + placed(svg, scale="-1 1")


def through(points):
    """The course of straight lines through (x, y) points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polar(reach, angle):
    """The points at `reach` from the origin, `angle` radians clockwise from the right."""
    return np.stack([reach * np.cos(angle), reach * np.sin(angle)], axis=-1)


def star(radii, colour):
    """A shape whose corners stand evenly about the origin, at these distances from it."""
    return shape(through(polar(np.array(radii), np.linspace(0, 2 * np.pi, len(radii), endpoint=False))) + "Z", colour)


class Embossing:
    """A picture of `size` units at `density` pixels a unit. Lengths are in units, from `origin` or the centre."""

    def __init__(self, name, size, density, origin=None):
        self.size = size
        self.origin = origin or (size[0] / 2, size[1] / 2)
        self.pixels = tuple(round(side * density) for side in size)
        self.fineness = density * OVERSAMPLE
        self.random = seeded(name)
        rows, columns = np.mgrid[:self.pixels[1] * OVERSAMPLE, :self.pixels[0] * OVERSAMPLE] + 0.5
        self.x, self.y = columns / self.fineness - self.origin[0], rows / self.fineness - self.origin[1]
        self.reach = np.hypot(self.x, self.y)
        self.layers = np.zeros((*rows.shape, 4))  # Colour multiplied by alpha, and alpha.
        self.placement = {}  # How every shape is placed: see `placed`.
        self.wear = tiling_noise(self.random, rows.shape, 30 * OVERSAMPLE, 3 * OVERSAMPLE)

    def noise(self, largest, smallest, falloff=1.0, stretch=(1.0, 1.0)):
        sizes = largest * self.fineness, smallest * self.fineness
        return tiling_noise(self.random, self.x.shape, *sizes, falloff, stretch)

    def blur(self, values, radius):
        return ndimage.gaussian_filter(values, radius * self.fineness, mode="constant")

    def render(self, svg):
        """The shapes' colour and cover."""
        box = f"{-self.origin[0]} {-self.origin[1]} {self.size[0]} {self.size[1]}"
        document = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">{placed(svg, **self.placement)}</svg>'
        pixels = to_array(render_svg(document, self.x.shape[::-1], oversample=1))
        return pixels[..., :3], pixels[..., 3]

    def over(self, colour, cover):
        cover = np.clip(cover, 0, 1)[..., None]
        self.layers *= 1 - cover
        self.layers += np.concatenate([rgb(colour) * cover, cover], axis=-1)

    def under(self, colour, cover):
        cover = (np.clip(cover, 0, 1) * (1 - self.layers[..., 3]))[..., None]
        self.layers += np.concatenate([rgb(colour) * cover, cover], axis=-1)

    def stain(self, colour, cover):
        """Tints what is already there, and nothing beside it."""
        painted, alpha = self.layers[..., :3], self.layers[..., 3:]
        painted += (rgb(colour) * alpha - painted) * np.clip(cover, 0, 1)[..., None]

    def flat(self, svg):
        self.over(*self.render(svg))

    def piece(self, svg, marks="", bevel=1.0, gloss=0.35, wear=0.05, dents="", shadow=0.6):
        """Adds a solid piece whose edge is rounded over `bevel`, painted with `marks` and hollowed by `dents`."""
        colour, cover = self.render(svg)
        if marks:
            colour = self.render(svg + marks)[0]
        depth = np.minimum(ndimage.distance_transform_edt(cover > 0.5) / self.fineness / bevel, 1)
        height = self.blur(np.sqrt(depth * (2 - depth)) * bevel * 0.8, bevel * 0.14 + 1 / self.fineness)
        if dents:
            height -= self.blur(self.render(dents)[1], bevel * 0.12) * bevel * 0.3
        down, across = np.gradient(height * self.fineness + self.wear * wear * 5)
        normal = np.dstack([-across, -down, np.ones_like(down)])
        normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
        light = (0.34 + 0.88 * np.maximum(normal @ LIGHT, 0)) * (1 + self.wear * wear)
        glint = np.maximum(normal @ HALFWAY, 0) ** 44 * gloss
        self.stain(INK, self.blur(cover, min(bevel, 1.2) * 0.55) * 1.7 * shadow)
        self.over(np.clip(colour * light[..., None] + glint[..., None], 0, 1), cover)

    def outline(self, width, colour=INK):
        """Draws an edge around everything so far."""
        outside = ndimage.distance_transform_edt(self.layers[..., 3] < 0.5)
        self.under(colour, width * self.fineness - outside + 0.5)
        return self

    def glow(self, radius, colour, strength=1.0):
        self.under(colour, self.blur(self.layers[..., 3], radius) * strength * self.margin(radius))
        return self

    def margin(self, width):
        """1, falling to 0 over the last `width` before the picture's edge."""
        across, down = self.x + self.origin[0], self.y + self.origin[1]
        return ramp(np.min([across, self.size[0] - across, down, self.size[1] - down], axis=0), 0, width)

    def image(self):
        alpha = self.layers[..., 3:]
        colour = self.layers[..., :3] / np.maximum(alpha, 1e-6)
        return to_image(np.dstack([colour, alpha])).resize(self.pixels, Image.HAMMING)
