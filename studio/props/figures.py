"""Flat figures, each known by how deep a point lies inside it. Angles are in radians, from +x toward +y."""

from dataclasses import dataclass
from typing import Callable

import numpy as np


@dataclass(frozen=True)
class Figure:
    """`depth(x, y)` is positive inside, and nowhere outside `bounds` (left, top, right, bottom)."""

    bounds: tuple
    depth: Callable

    def __and__(self, other):
        return Figure(self.bounds, lambda x, y: np.minimum(self.depth(x, y), other.depth(x, y)))

    def __sub__(self, other):
        return Figure(self.bounds, lambda x, y: np.minimum(self.depth(x, y), -other.depth(x, y)))

    def __or__(self, other):
        bounds = (*np.minimum(self.bounds[:2], other.bounds[:2]), *np.maximum(self.bounds[2:], other.bounds[2:]))
        return Figure(bounds, lambda x, y: np.maximum(self.depth(x, y), other.depth(x, y)))

    def grown(self, margin):
        return Figure(tuple(np.add(self.bounds, np.multiply(margin, (-1, -1, 1, 1)))),
                      lambda x, y: self.depth(x, y) + margin)

    def rim(self, width):
        """The figure's border, `width` deep."""
        return self - self.grown(-width)

    def put(self, at, angle=0.0):
        """The figure turned about the origin, which is then moved to `at`."""
        cos, sin = np.cos(angle), np.sin(angle)
        corners = [turned((x, y), angle, at) for x in self.bounds[::2] for y in self.bounds[1::2]]

        def depth(x, y):
            x, y = x - at[0], y - at[1]
            return self.depth(x * cos + y * sin, y * cos - x * sin)

        return Figure(_around(corners, 0), depth)


def _around(points, margin):
    return (*(np.min(points, axis=0) - margin), *(np.max(points, axis=0) + margin))


def _to_segment(x, y, start, end):
    """How far each point is from the segment, and what share of the way along it is nearest."""
    across, down = end[0] - start[0], end[1] - start[1]
    share = np.clip(((x - start[0]) * across + (y - start[1]) * down) / (across**2 + down**2 + 1e-12), 0, 1)
    return np.hypot(x - start[0] - share * across, y - start[1] - share * down), share


def polar(radius, angle, centre=(0, 0)):
    return np.array([centre[0] + radius * np.cos(angle), centre[1] + radius * np.sin(angle)])


def turned(point, angle, centre=(0, 0)):
    """A point of a frame that stands at `centre`, turned by `angle`."""
    return polar(point[1], angle + np.pi / 2, polar(point[0], angle, centre))


def spokes(count, first=0.0):
    """Angles spread evenly round a circle."""
    return first + np.arange(count) * 2 * np.pi / count


def disc(centre, radius):
    return Figure(_around([centre], radius), lambda x, y: radius - np.hypot(x - centre[0], y - centre[1]))


def oval(centre, across, down):
    def depth(x, y):
        return (1 - np.hypot((x - centre[0]) / across, (y - centre[1]) / down)) * min(across, down)

    return Figure(_around([centre], np.array([across, down])), depth)


def box(left, top, right, bottom, rounding=0.0):
    def depth(x, y):
        across = np.maximum(left - x, x - right) + rounding
        down = np.maximum(top - y, y - bottom) + rounding
        outside = np.hypot(np.maximum(across, 0), np.maximum(down, 0))
        return rounding - outside - np.minimum(np.maximum(across, down), 0)

    return Figure((left, top, right, bottom), depth)


def slab(centre, length, width, angle=0.0, rounding=0.0):
    return box(-length / 2, -width / 2, length / 2, width / 2, rounding).put(centre, angle)


def stroke(points, radius, last_radius=None):
    """A line through the points, which may taper."""
    radii = np.linspace(radius, radius if last_radius is None else last_radius, len(points))

    def depth(x, y):
        deepest = -np.inf
        for k in range(len(points) - 1):
            distance, share = _to_segment(x, y, points[k], points[k + 1])
            deepest = np.maximum(deepest, radii[k] + share * (radii[k + 1] - radii[k]) - distance)
        return deepest

    return Figure(_around(points, radii.max()), depth)


def polygon(points):
    def depth(x, y):
        nearest, inside = np.inf, False
        for start, end in zip(points, [*points[1:], points[0]]):
            nearest = np.minimum(nearest, _to_segment(x, y, start, end)[0])
            crossing = start[0] + (y - start[1]) * (end[0] - start[0]) / ((end[1] - start[1]) or 1e-12)
            inside = inside ^ (((start[1] > y) != (end[1] > y)) & (x < crossing))
        return np.where(inside, nearest, -nearest)

    return Figure(_around(points, 0), depth)


def leaf(base, angle, length, width, curl=0.0):
    """A pointed leaf, widest before its middle. `curl` bends its tip aside by that share of its length."""

    def depth(x, y):
        share = np.clip(x / length, 0, 1)
        inside = width / 2 * np.sin(np.pi * share**0.75) - np.abs(y - curl * length * share**2)
        return inside - np.abs(x - share * length)

    reach = width / 2 + abs(curl) * length
    return Figure((0, -reach, length, reach), depth).put(base, angle)


def wander(random, start, angle, length, steps=6, jitter=0.5):
    """The points of a crack or a twig."""
    points = [np.asarray(start, dtype=float)]
    for _ in range(steps):
        points.append(polar(length / steps, angle + random.normal(0, jitter), points[-1]))
    return points
