"""What lies over the whole view, and the plate behind the pause title."""

import numpy as np

from kit.embossing import Embossing, disc, line, mirrored, placed, polar, shape, through
from kit.recipes import recipes
from kit.tones import gradient, ramp


def vignette(name):
    """A picture of the view, and how far out each pixel is: 0 in the middle, 1 at the middle of an edge."""
    picture = Embossing(name, (256, 256), 1)
    return picture, (abs(picture.x / 128) ** 3 + abs(picture.y / 128) ** 3) ** (1 / 3)


def clear_of_display(picture):
    """Thins a red veil along the top, where the red texts and the health bars lie under it."""
    return 0.3 + 0.7 * ramp(picture.y, -92, -40)


def damage_tint():
    """Blood thrown at the edges. Its shapes are tall, since the view stretches them wide."""
    picture, outward = vignette("damage")
    picture.over("#c80c08", ramp(outward, 0.45, 1.15) * 0.42 * clear_of_display(picture))
    splash = outward + picture.noise(44, 2.5, 1.2, (1.7, 1)) * 0.07
    drops = ramp(picture.noise(9, 4, 0.5, (1.7, 1)) + outward * 4.5, 5.7, 6.1) * ramp(outward, 0.6, 0.8)
    blood = np.maximum(ramp(splash, 0.99, 1.03), drops)
    picture.over(gradient(splash, {0.98: "#b00a08", 1.25: "#5c0204"}), blood * 0.6 * clear_of_display(picture))
    return picture.image()


def vein(random, start, heading, width):
    """A vessel that thins and forks as it goes."""
    if width < 0.35:
        return ""
    points = np.vstack([start, start + polar(3.0, heading + random.normal(0, 0.5, 3)).cumsum(axis=0)])
    fork = vein(random, points[-1], heading + random.choice([-0.8, 0.8]), width * 0.6) if random.uniform() < 0.6 else ""
    return line(through(points), "#000", width) + fork + vein(random, points[-1], heading, width * 0.76)


def low_health():
    """Bloodshot sight closing in. It is drawn at under half strength, so it is dense."""
    picture, outward = vignette("low health")
    closing = outward + picture.noise(60, 6) * 0.03
    picture.over(gradient(closing, {0.5: "#d01008", 0.9: "#8a0406", 1.2: "#280002"}),
                 ramp(closing, 0.38, 1.02) * clear_of_display(picture))
    angles = np.linspace(0, 2 * np.pi, 26, endpoint=False) + picture.random.normal(0, 0.07, 26)
    veins = "".join(vein(picture.random, polar(175, angle).clip(-130, 130), angle + np.pi,
                         picture.random.uniform(1.4, 2.8)) for angle in angles)
    picture.over("#300002", picture.blur(picture.render(veins)[1], 0.5) * ramp(outward, 0.45, 0.85))
    return picture.image()


def night():
    picture, _ = vignette("night")
    picture.over("#03060f", ramp(np.hypot(picture.x * 1.35, picture.y), 28, 175) * 0.93)
    return picture.image()


def title_plate():
    """A chipped enamel sign, bloodied at the corners and clean where the title stands."""
    picture = Embossing("title plate", (460, 110), 2.25)
    random = picture.random
    picture.piece(shape("M-218 -52H218L227 -43V43L218 52H-218L-227 43V-43Z", "#e6dfca"),
                  line("M-205 -45H205M-205 45H205M-220 -30V30M220 -30V30", "#7a1c14", 1.8, 0.85), bevel=3.4, wear=0.014)
    inside = np.minimum(227 - abs(picture.x), 52 - abs(picture.y))
    picture.stain("#8f7a50", ramp(picture.noise(70, 2, 1.2) - inside * 0.06, -1.6, 2) * 0.5)
    chips = picture.noise(26, 1.5, 1.2) - inside * 0.26
    picture.stain("#8a4c20", ramp(chips, -0.6, 0.6) * 0.6)
    picture.stain("#352a26", ramp(chips, 0.45, 0.6))
    for x, y, turn in (-196, -42, 20), (200, 40, 195):
        drops = polar(random.exponential(17, 150), random.normal(0, 1.3, 150)) * (1.3, 0.55)
        splash = "".join(disc(*drop, 0.7 + 7 * np.exp(-np.hypot(*drop) / 11) * random.uniform(0.4, 1.2), "#000")
                         for drop in drops)
        cover = ramp(picture.blur(picture.render(placed(splash, x, y, turn))[1], 0.7), 0.3, 0.5)
        picture.stain(gradient(picture.blur(cover, 2), {0.3: "#a8160e", 1: "#6c0808"}), cover * 0.92)
    bolts = [placed(disc(0, 0, 4.6, "#8c9094") + line("M-3 0H3", "#222", 1.1), 214, y, y) for y in (-39, 39)]
    picture.piece(mirrored("".join(bolts)), bevel=3, gloss=0.6)
    return picture.outline(1.6).image()


RECIPES = recipes(spr_damage_tint=damage_tint, spr_low_health=low_health, spr_night_overlay=night,
                  spr_pause_title_background=title_plate)
