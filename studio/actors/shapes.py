"""Rounded shapes seen from above. A point is a complex number in units: real ahead, imaginary to the right hand."""

import cmath
import math
from dataclasses import dataclass
from typing import Callable

import numpy as np

SIDES = LEFT, RIGHT = -1, 1


@dataclass(frozen=True)
class Shape:
    """`measure` maps points to their distance outside the edge and to the radius of the surface's curve there."""

    measure: Callable
    discs: tuple  # Pairs of centre and radius whose hull holds the shape.

    def without(self, hole):
        """This shape with `hole` cut out of it, and its surface otherwise unchanged."""

        def measure(points):
            distance, radius = self.measure(points)
            return np.where(hole.measure(points)[0] < 0, 1, distance), radius

        return Shape(measure, self.discs)


def heading(degrees):
    """A step of one unit, turned clockwise from straight ahead."""
    return cmath.rect(1, math.radians(degrees))


def mix(start, end, share):
    return start + (end - start) * share


def bend(start, end, out, share=0.5):
    """A joint `share` of the way from `start` to `end` and `out` units to the right of that line."""
    return mix(start, end, share) + out * 1j * (end - start) / abs(end - start)


def mirrored(points):
    """A whole outline from its right half, given from front to back."""
    return [*points, *(complex(point).conjugate() for point in reversed(points))]


def ball(centre, length, width=None, turn=0):
    """An ellipsoid with the given half axes."""
    width = width or length
    radius = min(length, width)

    def measure(points):
        local = (points - centre) / heading(turn)
        return (np.hypot(local.real / length, local.imag / width) - 1) * radius, radius

    return Shape(measure, ((centre, max(length, width)),))


def _nearest(points, start, end):
    """How far each point is from a segment, and how far along it, from 0 to 1."""
    along = np.clip(((points - start) / (end - start or 1e-6)).real, 0, 1)
    return np.abs(points - mix(start, end, along)), along


def _radii(radii, count):
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(radii)), radii).tolist()


def limb(joints, *radii):
    """A tube through `joints`, with the radii spread evenly over them."""
    discs = tuple(zip(map(complex, joints), _radii(radii, len(joints))))

    def measure(points):
        distance, radius = np.float32(1e3), np.float32(1)
        for (start, first), (end, last) in zip(discs, discs[1:]):
            away, along = _nearest(points, start, end)
            here = mix(first, last, along)
            radius = np.where(away - here < distance, here, radius)
            distance = np.minimum(distance, away - here)
        return distance, radius

    return Shape(measure, discs)


def smoothed(points, rounds=2):
    """A path with its corners cut and its ends kept."""
    for _ in range(rounds):
        cuts = [mix(start, end, share) for start, end in zip(points, points[1:]) for share in (0.25, 0.75)]
        points = [points[0], *cuts[1:-1], points[-1]]
    return points


def curve(points, *radii):
    """A tube that bends smoothly past `points`."""
    return limb(smoothed(points), *radii)


def plate(corners, bevel=0.5, rounding=0.0):
    """A flat polygon, grown by `rounding`, whose edge curves down over `bevel`."""
    corners = [complex(corner) for corner in corners]

    def measure(points):
        distance, inside = np.float32(1e3), False
        for start, end in zip(corners, corners[1:] + corners[:1]):
            distance = np.minimum(distance, _nearest(points, start, end)[0])
            if start.imag != end.imag:
                crossing = mix(start.real, end.real, (points.imag - start.imag) / (end.imag - start.imag))
                inside ^= ((start.imag > points.imag) != (end.imag > points.imag)) & (points.real < crossing)
        return np.where(inside, -distance, distance) - rounding, bevel

    return Shape(measure, tuple((corner, rounding) for corner in corners))


def block(centre, length, width, rounding=0.3, bevel=0.6):
    """A box with rounded corners."""
    ahead, aside = length / 2 - rounding, width / 2 - rounding
    return plate([centre + corner for corner in mirrored([ahead + aside * 1j, -ahead + aside * 1j])], bevel, rounding)


def fused(*shapes, fillet=0.01):
    """The shapes as one, flowing into each other over about `fillet` units."""

    def measure(points):
        distance, radius = shapes[0].measure(points)
        for shape in shapes[1:]:
            other, other_radius = shape.measure(points)
            share = np.clip(0.5 + 0.5 * (distance - other) / fillet, 0, 1)
            distance = mix(distance, other, share) - fillet * share * (1 - share)
            radius = mix(radius, other_radius, share)
        return distance, radius

    return Shape(measure, tuple(disc for shape in shapes for disc in shape.discs))
