"""Painting through masks: arrays from 0 to 1, cut from shapes, then roughened, grown, lit and laid down in colour."""

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from kit.noise import seeded, tiling_noise
from kit.pictures import render_svg, to_image

INK = "#150d0b"
LAMP = np.array([-0.42, -0.58, 0.70])
HALFWAY = (LAMP + (0, 0, 1)) / np.linalg.norm(LAMP + (0, 0, 1))


def rgb(colour):
    """A colour's name as values from 0 to 1. An array of colours passes through."""
    return np.array(ImageColor.getrgb(colour), dtype=np.float32) / 255 if isinstance(colour, str) else colour


def ramp(values, low, high):
    """0 at `low`, easing to 1 at `high`."""
    share = np.clip((values - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blend(first, second, share):
    return rgb(first) + (rgb(second) - rgb(first)) * share[..., None]


class Canvas:
    """A picture of `pixels`, measured in units of which `across` fill its width."""

    def __init__(self, name, pixels, across, oversample=2):
        self.random = seeded(name)
        self.pixels = pixels
        self.shape = (pixels[1] * oversample, pixels[0] * oversample)
        self.scale = self.shape[1] / across
        self.width, self.height = across, self.shape[0] / self.scale
        self.y, self.x = (np.indices(self.shape, dtype=np.float32) + 0.5) / self.scale
        self.colour = np.zeros((*self.shape, 3), dtype=np.float32)  # Multiplied by alpha.
        self.alpha = np.zeros(self.shape, dtype=np.float32)

    def mask(self, shape):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}" fill="#fff" '
               f'stroke-linecap="round" stroke-linejoin="round">{shape}</svg>')
        return np.asarray(render_svg(svg, self.shape[::-1], 1).getchannel("A"), dtype=np.float32) / 255

    def noise(self, largest, smallest=0, falloff=1.0, stretch=(1, 1)):
        sizes = largest * self.scale, max(2, smallest * self.scale)
        return tiling_noise(self.random, self.shape, *sizes, falloff, stretch).astype(np.float32)

    def blur(self, mask, radius):
        return ndimage.gaussian_filter(mask, radius * self.scale, truncate=3)

    def moved(self, mask, across, down):
        """The mask shifted by two numbers, or warped by two arrays."""
        source = [(self.y - down) * self.scale - 0.5, (self.x - across) * self.scale - 0.5]
        return ndimage.map_coordinates(mask, source, order=1, mode="nearest")

    def rough(self, mask, amount, size):
        return self.moved(mask, *(self.noise(size, size / 5) * amount for _ in range(2)))

    def depth(self, mask):
        """How far inside the mask each point lies."""
        return ndimage.distance_transform_edt(mask > 0.5).astype(np.float32) / self.scale

    def grown(self, mask, distance):
        """The mask with its edge pushed out, or in for a negative distance."""
        return np.clip((self.depth(mask) - self.depth(1 - mask) + distance) * self.scale + 0.5, 0, 1)

    def pooled(self, mask, radius):
        """The mask with its corners filled, as a liquid fills them."""
        return np.maximum(mask, ramp(self.blur(mask, radius), 0.36, 0.46))

    def dome(self, mask, radius):
        """The height of the mask with its edge rounded off."""
        inside = np.minimum(self.depth(mask), radius)
        return self.blur(np.sqrt(inside * (2 * radius - inside)), max(radius * 0.1, 1 / self.scale))

    def light(self, height):
        """How lit a surface is (1 where flat), and where it shines."""
        down, across = np.gradient(height * self.scale)
        normal = np.stack([-across, -down, np.ones_like(down)], axis=-1)
        normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
        return np.maximum(normal @ LAMP, 0) / LAMP[2], np.maximum(normal @ HALFWAY, 0) ** 48

    def paint(self, mask, colour):
        cover = np.clip(mask, 0, 1)
        self.colour += (np.clip(rgb(colour), 0, 1) - self.colour) * cover[..., None]
        self.alpha += (1 - self.alpha) * cover

    def fill(self, colour):
        self.paint(np.ones(self.shape), colour)

    def stain(self, mask, colour):
        """Darkens what is there already, as a dye would."""
        self.colour *= blend("#fff", colour, np.clip(mask, 0, 1))

    def solid(self, mask, colour, radius, edge=0, gloss=0.4, relief=0):
        """Paints the mask as a lit, rounded body with `relief` on its surface and a dark edge."""
        if edge:
            self.paint(self.grown(mask, edge), INK)
        lit, shine = self.light(self.dome(mask, radius) + relief)
        self.paint(mask, rgb(colour) * (0.3 + 0.7 * lit[..., None]) + gloss * shine[..., None])

    def image(self):
        straight = self.colour / np.maximum(self.alpha, 1e-4)[..., None]
        return to_image(np.dstack([straight, self.alpha])).resize(self.pixels, Image.LANCZOS)
