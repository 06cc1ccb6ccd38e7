"""Wood, metal and machines: the props, the pickups and the naming keys."""

import numpy as np

from effects.materials import CHIME, STEEL, WOOD, burst, creak, knock, resonate, ring, scatter, thump, wander, whoosh
from kit.waves import clock, curve, decay, in_room, layer, lowpass, phase, saturate, unit


def splinters(random, seconds, pieces):
    return scatter(random, seconds, pieces, lambda: knock(random, 0.025, random.uniform(700, 2000), WOOD))


def clatter(random, seconds, pieces, pitches, partials):
    return scatter(random, seconds, pieces, lambda: knock(random, 0.11, random.uniform(*pitches), partials))


def door(random):
    """A latch, a hinge and the leaf coming to rest."""
    dry = layer(
        (0, 0.7, knock(random, 0.07, 950, STEEL)),
        (0.01, 0.7, burst(random, 0.14, 90, 500)),
        (0.05, 0.5, creak(random, 0.45, (45, 120, 170, 90), 520, STEEL)),
        (0.04, 0.35, whoosh(random, 0.5, (250, 520, 330), (0, 1, 0.7, 0), 160)),
        (0.5, 0.55, knock(random, 0.2, 125, WOOD)),
    )
    return in_room(random, dry, 0.5, 0.22)


def crate(random):
    """Planks crack, split and tumble."""
    blow = layer(
        (0, 0.8, thump(0.2, 180, 62)),
        (0, 1, knock(random, 0.2, 170, WOOD)),
        (0, 1, splinters(random, 0.2, 30)),
    )
    dry = layer((0, 1, saturate(blow, 2.5)), (0.13, 0.5, clatter(random, 0.5, 11, (210, 560), WOOD)))
    return in_room(random, dry, 0.45, 0.2)


def supplies_smash(random, pitch):
    """A fist on a full box: the boards boom and strain, and the tins rattle inside."""
    blow = layer((0, 0.8, thump(0.2, pitch * 1.4, 58)), (0, 1, knock(random, 0.26, pitch, WOOD)))
    dry = layer(
        (0, 1, saturate(blow, 2)),
        (0.005, 0.55, splinters(random, 0.09, 10)),
        (0.05, 0.3, creak(random, 0.2, (110, 45), pitch * 3, WOOD)),
        (0.05, 0.3, clatter(random, 0.28, 8, (pitch * 6, pitch * 13), STEEL)),
    )
    return in_room(random, dry, 0.4, 0.2)


def pickup(random):
    """A gun is snatched up and cocked."""
    dry = layer(
        (0, 0.6, knock(random, 0.07, 420, WOOD)),
        (0.01, 0.3, whoosh(random, 0.1, (1400, 3200), (0.4, 1, 0.2), 700)),
        (0.09, 0.7, knock(random, 0.07, 1350, STEEL)),
        (0.19, 1, knock(random, 0.13, 880, STEEL)),
        (0.19, 0.6, thump(0.09, 260, 110)),
    )
    return in_room(random, saturate(dry, 1.8), 0.3, 0.16)


def chimes(random, pitches, gap, seconds):
    return unit(layer(*((n * gap, 1, ring(random, seconds, pitch, CHIME)) for n, pitch in enumerate(pitches))))


def health_pack(random):
    """A clasp, a hiss of spray and a warm rising chord, over before the announcer speaks."""
    dry = layer(
        (0, 0.7, knock(random, 0.05, 700, WOOD)),
        (0.02, 0.3, whoosh(random, 0.3, (3500, 6500), (0.4, 1, 0.4, 0), 1500)),
        (0.05, 1, chimes(random, (392, 494, 587, 784), 0.07, 0.6)),
    )
    return in_room(random, dry, 0.5, 0.25)


def gold_skull(random):
    """A hollow knock of bone, then eerie bells and a spill of coins."""
    dry = layer(
        (0, 0.7, knock(random, 0.12, 330, WOOD)),
        (0, 0.4, ring(random, 1.5, 165, CHIME)),
        (0.03, 1, chimes(random, (659, 784, 988, 1245, 1319), 0.075, 1.2)),
        (0.1, 0.25, clatter(random, 0.7, 22, (2400, 4200), STEEL)),
    )
    return in_room(random, dry, 1.1, 0.4)


def gong(random):
    """A soft mallet on a great gong: low partials that beat, and a shimmer that blooms after the blow."""
    seconds, partials = 4.5, []
    for pitch in np.geomspace(170, 4800, 110) * random.uniform(0.97, 1.03, 110):
        life = seconds * (170 / pitch) ** 0.16
        tone = np.sin(phase(pitch * curve(life, 1.006, 1.001, 1, 1)) + random.uniform(0, 2 * np.pi))
        partials.append((0, random.uniform(0.3, 1) / pitch**0.5, tone * decay(life, attack=pitch / 3500)))
    dry = layer(
        (0, 0.6, thump(0.25, 140, 60, attack=0.003)),
        (0, 0.3, burst(random, 0.08, 150, 1400)),
        (0, 0.7, ring(random, seconds, 82, STEEL)),
        (0, 0.45, ring(random, seconds, 83.4, STEEL)),
        (0, 0.9, unit(layer(*partials))),
    )
    return in_room(random, dry, 1.2, 0.25)


def jukebox(random):
    """A fist on the cabinet, the needle skidding over the record, and the coins in the box."""
    seconds = 0.38
    speed = curve(seconds, 0.6, 2.4, 1.1, 0.35, 1.9, 0.9, 0.25)
    groove = sum(np.sin(n * phase(pitch * speed)) / n for pitch in (147, 220, 349) for n in range(1, 12))
    skid = resonate(groove + random.standard_normal(len(speed)), (speed * 1100, 500, 1)) * speed
    dry = layer(
        (0, 1, thump(0.2, 170, 62)),
        (0, 0.8, knock(random, 0.22, 150, WOOD)),
        (0.03, 0.25, clatter(random, 0.3, 9, (2200, 3800), STEEL)),
        (0.08, 0.9, unit(skid * curve(seconds, 0.2, 1, 1, 1, 0))),
        (0.52, 0.35, knock(random, 0.06, 900, STEEL)),
    )
    return in_room(random, dry, 0.35, 0.16)


def key(random, pitch):
    """An old typewriter: the key goes down, the bar strikes, the carriage steps."""
    dry = layer(
        (0, 0.4, knock(random, 0.03, pitch * 1.7, WOOD)),
        (0.018, 1, knock(random, 0.06, pitch * 2.6, STEEL)),
        (0.018, 0.7, knock(random, 0.08, pitch / 2, WOOD)),
        (0.085, 0.22, knock(random, 0.03, pitch * 4, STEEL)),
    )
    return in_room(random, dry, 0.18, 0.14)


def key_fail(random):
    """A jammed key and two sour, falling rasps of a buzzer."""

    def rasp(seconds, pitch):
        angle = 2 * np.pi * pitch * clock(seconds) + 0.15 * wander(random, seconds, 60)
        reeds = sum((np.sin(n * angle) + np.sin(n * angle * 1.06)) / n for n in range(1, 24, 2))
        return unit(lowpass(reeds, 1600) * curve(seconds, 0, 1, 1, 0.9, 0.7, 0))

    dry = layer((0, 1, knock(random, 0.09, 210, WOOD)), (0.015, 0.7, rasp(0.1, 156)), (0.13, 0.7, rasp(0.18, 110)))
    return in_room(random, dry, 0.2, 0.14)
