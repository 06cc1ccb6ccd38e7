"""A surface that wraps at its edges: paint and relief are laid on it, and then it is lit."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

from kit.noise import seeded, tiling_noise
from kit.pictures import to_array, to_image
from kit.tones import ramp, rgb

OVERSAMPLE = 3


def soften(values, radius):
    return ndimage.gaussian_filter(values, radius, mode="wrap")


class Tile:
    """Colour and height over `size` pixels each way. Every length is in pixels."""

    def __init__(self, name, colour, size=256):
        self.size = size
        self.random = seeded(name)
        self.y, self.x = np.mgrid[:size, :size] + 0.5
        self.colour = np.ones((size, size, 3)) * rgb(colour)
        self.height = np.zeros((size, size))

    def noise(self, largest, smallest=2.0, falloff=1.0, stretch=(1.0, 1.0)):
        return tiling_noise(self.random, self.height.shape, largest, smallest, falloff, stretch)

    def paint(self, colour, cover):
        self.colour += (rgb(colour) - self.colour) * np.clip(cover, 0, 1)[..., None]

    def shade(self, change):
        """Brightens by the fraction `change`, or darkens where it is negative."""
        self.colour *= 1 + change[..., None]

    def engrave(self, cover, depth, darkening):
        self.height -= cover * depth
        self.shade(-cover * darkening)

    def spots(self, count):
        """`count` points spread evenly but in no pattern: each is the loneliest of a few candidates."""
        points = [self.random.uniform(0, self.size, 2)]
        while len(points) < count:
            candidates = self.random.uniform(0, self.size, (5, 2))
            distances, _ = spatial.cKDTree(points, boxsize=self.size).query(candidates)
            points.append(candidates[distances.argmax()])
        return np.array(points)

    def offsets(self, x, y):
        """Every pixel's shortest way from the point, across and down."""
        half = self.size / 2
        return (self.x - x + half) % self.size - half, (self.y - y + half) % self.size - half

    def inside(self, left, top, right, bottom, radius=0.0):
        """How far every pixel lies inside a rounded rectangle; negative outside it."""
        across, down = self.offsets((left + right) / 2, (top + bottom) / 2)
        across = abs(across) - (right - left) / 2 + radius
        down = abs(down) - (bottom - top) / 2 + radius
        outside = np.hypot(np.maximum(across, 0), np.maximum(down, 0))
        return radius - outside - np.minimum(np.maximum(across, down), 0)

    def cells(self, points, warp=0.0):
        """For every pixel, the index of its nearest point and the distance to the border of that point's cell."""
        where = np.dstack([axis + self.noise(40, 5, 1.5) * warp for axis in (self.x, self.y)]) % self.size
        distances, index = spatial.cKDTree(points % self.size, boxsize=self.size).query(where, k=2)
        return index[..., 0], (distances[..., 1] - distances[..., 0]) / 2

    def wander(self, start, heading, length, bend=0.0, jitter=0.0, steps=4):
        """A line from `start` that turns by `bend` radians in all, and at random by `jitter` each step."""
        headings = heading + np.linspace(0, bend, steps) + self.random.normal(0, jitter, steps)
        moves = np.column_stack([np.cos(headings), np.sin(headings)]) * length / steps
        return np.vstack([start, start + moves.cumsum(axis=0)])

    def strokes(self, lines):
        """Tapering lines, each (points, width, colour), as their colour and their cover."""
        side = self.size * OVERSAMPLE
        image = Image.new("RGBA", (side, side))
        pen = ImageDraw.Draw(image)
        for points, width, colour in lines:
            along = np.gradient(points, axis=0)
            normal = along[:, ::-1] * (1, -1) / np.linalg.norm(along, axis=1, keepdims=True)
            reach = normal * np.linspace(1, 0.1, len(points))[:, None] ** 0.6 * width / 2
            outline = np.vstack([points + reach, (points - reach)[::-1]]) * OVERSAMPLE
            fill = tuple(int(min(value, 1) * 255) for value in rgb(colour))
            low, high = (outline.min(axis=0) // side).astype(int), (outline.max(axis=0) // side).astype(int)
            for column in range(low[0], high[0] + 1):
                for row in range(low[1], high[1] + 1):
                    pen.polygon((outline - (column * side, row * side)).ravel().tolist(), fill=fill)
        pixels = to_array(image.resize((self.size, self.size), Image.BOX))
        return pixels[..., :3], pixels[..., 3]

    def strew(self, count, colours, length, width, bend=0.6, shadow=0.4, roots=None):
        """Scatters blades, straws or twigs, which cast a shadow on what lies under them; returns their cover."""
        random, lines = self.random, []
        for index in range(count):
            start = random.uniform(0, self.size, 2) if roots is None else roots[index % len(roots)]
            line = self.wander(start + random.normal(0, 1.6, 2), random.uniform(0, 2 * np.pi),
                               length * random.uniform(0.6, 1.3), random.normal(0, bend))
            lines.append((line, width, rgb(random.choice(colours)) * random.uniform(0.88, 1.12)))
        colour, cover = self.strokes(lines)
        self.shade(-shadow * np.roll(soften(cover, 1.1), (1, 1), (0, 1)))
        self.paint(colour, cover)
        return cover

    def cracks(self, count, length, width):
        """The cover of jagged cracks that fork."""
        lines = []
        for start in self.spots(count):
            heading = self.random.uniform(0, 2 * np.pi)
            for way in heading, heading + np.pi:
                trunk = self.wander(start, way, length / 2, self.random.normal(0, 0.6), 0.55, 14)
                fork = self.wander(trunk[self.random.integers(2, 10)], way + self.random.choice([-1, 1]), length / 5,
                                   jitter=0.6, steps=7)
                lines += [(trunk, width, "#000"), (fork, width * 0.6, "#000")]
        return self.strokes(lines)[1]

    def stones(self, count, radius, colours):
        """Scatters half-buried stones of up to `radius`."""
        lumps = 1 + 0.12 * self.noise(radius * 4, radius)
        for x, y in self.spots(count):
            across, down = self.offsets(x, y)
            turn, size = self.random.uniform(0, np.pi), radius * self.random.uniform(0.45, 1)
            reach = np.hypot(across * np.cos(turn) + down * np.sin(turn),
                             (down * np.cos(turn) - across * np.sin(turn)) * 1.35) * lumps
            self.paint(self.random.choice(colours), size - reach + 0.5)
            self.height += np.sqrt(np.maximum(size**2 - reach**2, 0)) * 0.6

    def rivets(self, points, radius, colour):
        for x, y in points:
            reach = np.hypot(*self.offsets(x, y))
            self.shade(-0.3 * ramp(reach, radius + 2, radius))
            self.paint(colour, radius - reach + 0.5)
            self.height += np.sqrt(np.maximum(radius**2 - reach**2, 0)) * 0.7

    def weather(self, stains=0.03, grain=0.025):
        """Uneven tone and a fine tooth, which no real surface is without."""
        self.shade(self.noise(70, 4) * stains + self.noise(5, 1, 0) * grain)

    def lit(self, shadow=0.0):
        """The colours under a light from the top left, with the hollows darkened and tinted toward `shadow`."""
        slope = sum(np.roll(self.height, -1, axis) - np.roll(self.height, 1, axis) for axis in (0, 1)) / 2
        hollow = np.clip(soften(self.height, 3) - self.height, 0, 3)
        light = (0.45 * np.tanh(slope * 0.8) - 0.1 * hollow)[..., None]
        return self.colour * (1 + light * (1 - rgb(shadow)))

    def image(self, alpha=None, shadow=0.0, even=None):
        """With `even`, the tone is made the same over every patch of that radius, so that a tile that repeats often
        shows no lighter or darker patch to be seen again at each repeat; what is finer stays."""
        colour = self.lit(shadow)
        if even:
            brightness = colour.mean(axis=2)
            colour *= (brightness.mean() / soften(brightness, even))[..., None]
        return to_image(colour if alpha is None else np.dstack([colour, alpha]))
