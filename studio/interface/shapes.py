"""Scraps of SVG that describe a shape and no colour. They add up by joining their texts."""

import numpy as np
from scipy.interpolate import PchipInterpolator

DISPLAY_FACE = 'font-family="Gemunu Libre" font-weight="800"'
PLAIN_FACE = 'font-family="Roboto" font-weight="900"'
NOTE_FACE = 'font-family="Roboto Condensed" font-style="italic"'


def path(data):
    return f'<path d="{data}" fill-rule="evenodd"/>'


def line(data, width):
    return f'<path d="{data}" fill="none" stroke="#fff" stroke-width="{width}"/>'


def through(points):
    """Path data for straight lines through the points."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def oval(x, y, across, down=None):
    return f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{across:.2f}" ry="{down or across:.2f}"/>'


def ring(x, y, radius, width):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="none" stroke="#fff" stroke-width="{width}"/>'


def box(x, y, width, height, corner=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}"/>'


def text(words, x, y, size, face, anchor="middle", spacing=0):
    style = f'font-size="{size}" {face} text-anchor="{anchor}" letter-spacing="{spacing}"'
    return f'<text x="{x}" y="{y}" {style}>{words}</text>'


def placed(shape, x=0, y=0, scale=1, turn=0, mirrored=False):
    """The shape turned clockwise by degrees, perhaps mirrored left to right, then scaled and moved."""
    across = -scale if mirrored else scale
    return f'<g transform="translate({x} {y}) scale({across} {scale}) rotate({turn})">{shape}</g>' if shape else ""


def heading(degrees):
    return np.array([np.cos(np.radians(degrees)), np.sin(np.radians(degrees))])


def tube(*joints):
    """A smooth, round-ended stroke of changing thickness through (x, y, radius) joints."""
    knots = np.array(joints, dtype=float)
    along = np.linspace(0, len(knots) - 1, 10 * len(knots))
    samples = PchipInterpolator(np.arange(len(knots)), knots)(along)
    centre, radius = samples[:, :2], samples[:, 2:]
    side = np.gradient(centre, axis=0)[:, ::-1] * (1, -1)
    side *= radius / np.maximum(np.linalg.norm(side, axis=1, keepdims=True), 1e-9)
    body = f'<path d="{through([*(centre + side), *(centre - side)[::-1]])}Z"/>'
    return body + "".join(oval(*knot) for knot in knots)


def star(x, y, outer, inner, points=5):
    corners = [(x, y) + heading(180 * n / points - 90) * (inner if n % 2 else outer) for n in range(2 * points)]
    return path(through(corners) + "Z")


def drip(x, y, length, width):
    """A run of liquid that narrows as it falls and ends in a bead."""
    return tube((x, y, width * 1.9), (x, y + min(length * 0.3, width * 5), width * 0.85),
                (x + width * 0.2, y + max(length * 0.7, length - width * 4), width * 0.55), (x, y + length, width))


def splat(random, x, y, radius, runs=0):
    """A burst of liquid: a pool, the streaks thrown from it, a spray of drops, and `runs` down the wall."""
    centre = np.array([x, y])
    shape = "".join(oval(*(centre + random.normal(0, radius * 0.15, 2)), radius * random.uniform(0.1, 0.24))
                    for _ in range(12))
    for _ in range(26):
        reach = heading(random.uniform(0, 360)) * radius * random.uniform(0.45, 0.98)
        girth = radius * random.uniform(0.008, 0.03)
        shape += tube((*(centre + reach * 0.25), girth * 3), (*(centre + reach * 0.6), girth * 0.7),
                      (*(centre + reach * 0.88), girth * 0.35), (*(centre + reach), girth * 0.9))
    for _ in range(150):
        spot = centre + heading(random.uniform(0, 360)) * radius * random.uniform(0.35, 1.12)
        shape += oval(*spot, radius * (0.004 + 0.028 * random.random() ** 5))
    for _ in range(runs):
        shape += drip(x + random.uniform(-0.3, 0.3) * radius, y + radius * 0.1, random.uniform(0.7, 2) * radius,
                      radius * random.uniform(0.014, 0.028))
    return shape


def crack(random, start, direction, length, width):
    """A wandering, forking fissure that thins to nothing."""
    shape, point, steps = "", np.array(start, dtype=float), 14
    for step in range(steps):
        left = 1 - step / steps
        following = point + heading(direction + random.normal(0, 32)) * length / steps * random.uniform(0.5, 1.5)
        shape += line(through([point, following]), width * left)
        if random.random() < 0.2 and length > width * 40:
            fork = direction + random.choice([-50, 50])
            shape += crack(random, point, fork, length * left * 0.45, width * left * 0.8)
        point = following
    return shape
