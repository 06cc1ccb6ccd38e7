"""What leaves a muzzle: tracers, the slowing ray and the flash."""

import numpy as np

from kit.embossing import Embossing, line, through
from kit.recipes import recipes
from kit.tones import gradient, ramp


def tracer(tail, core, width, length):
    """A white-hot head and a thinning tail, in a dark edge that shows it against snow and sand."""
    picture = Embossing("tracer", (12, 6), 8)
    behind = ramp(picture.x, 4.6 - length, 4.6)
    reach = np.hypot(np.maximum(picture.x - 4.6, 0) * 2, picture.y) / (width * (0.3 + 0.7 * behind))
    heat = np.exp(-(reach**2)) * behind**0.6
    picture.over("#280c04", ramp(reach, 2.1, 1.4) * behind**0.5 * 0.85 * picture.margin(0.3))
    picture.over(gradient(heat, {0.3: tail, 0.7: core, 1: "#fffce0"}), ramp(heat, 0.12, 0.4))
    return picture.image()


def slowing_ray(frame):
    """Rays follow one another every step, so each fades at both ends and they join into a beam."""
    picture = Embossing(f"ray {frame}", (28, 10), 4)
    along = np.linspace(-14, 14, 40)
    arcs = "".join(line(through(zip(along, side * 2.8 * np.sin(along * np.pi / 5.75 + frame)
                                    + picture.random.normal(0, 0.3, along.size))), "#fff", 0.55) for side in (1, -1))
    energy = np.maximum(np.exp(-((picture.y / 1.2) ** 2)), picture.render(arcs)[1] * 0.8)
    energy = np.maximum(energy, np.exp(-((picture.y / 3) ** 2)) * 0.4)
    picture.over(gradient(energy, {0.1: "#1050e0", 0.55: "#38c4ff", 1: "#f0ffff"}),
                 np.minimum(energy * 1.4, 1) * ramp(abs(picture.x), 14, 10) * picture.margin(0.8))
    return picture.image()


def flash(name, length, spread):
    """A long tongue of flame between shorter ones."""
    picture = Embossing(name, (28, 20), 4, origin=(3, 10))
    heat = np.exp(-((np.hypot(picture.x - 2, picture.y) / 3.2) ** 2))
    for turn, share in (0, 1), (spread * 0.45, 0.62), (-spread * 0.45, 0.58), (spread, 0.42), (-spread, 0.42):
        turn += picture.random.normal(0, 0.04)
        along = ((picture.x * np.cos(turn) + picture.y * np.sin(turn)) / (length * share)).clip(0, 1)
        aside = picture.y * np.cos(turn) - picture.x * np.sin(turn)
        width = np.sqrt(along) * (1 - along) * length * share * 0.4 + 1e-3
        heat = np.maximum(heat, np.exp(-((aside / width) ** 2)) * np.sqrt(1 - along))
    heat *= 1 + 0.14 * picture.noise(3, 0.8, stretch=(1, 3))
    picture.over(gradient(heat, {0.15: "#f0560c", 0.4: "#ffb424", 0.65: "#fff09a", 0.85: "#ffffff"}),
                 ramp(heat, 0.06, 0.4))
    return picture.glow(1.8, "#ff8a20", 0.7).image()


RECIPES = recipes(
    spr_bullet=lambda: tracer("#f07810", "#ffdc48", 1.25, 11),
    spr_pellet=lambda: tracer("#e8500c", "#ffb648", 1.2, 8),
    spr_turret_bullet=lambda: tracer("#e89008", "#ffec58", 1.1, 11),
    spr_slowing_ray=lambda: [slowing_ray(frame) for frame in range(2)],
    spr_gun_flash=lambda: [flash("long gun", 24, 1.05), flash("right pistol", 17, 0.95), flash("left pistol", 16, 1.0)],
)
