"""The guns and the saw. Each gun has its own register and length, and its blast is over before the next shot."""

import numpy as np

from effects.materials import STEEL, burst, knock, ring, thump, whoosh
from kit.waves import clock, equalise, in_room, layer, phase, saturate, unit

FRAME = 1 / 30


def shot(random, seconds, punch, bark, drive):
    """The crack of the bullet, the bark of the barrel and the punch of the gas, overdriven together."""
    crack = burst(random, 0.02, 2200, 11000)
    barrel = burst(random, seconds, bark / 2.5, bark * 2)
    gas = thump(seconds * 0.9, punch * 3.2, punch)
    return saturate(layer((0, 0.9, crack), (0, 1, barrel), (0.001, 0.65, gas)), drive)


def pistols(random):
    """Two bright snaps, one hand a hair behind the other, and the slides closing."""
    dry = layer(
        (0, 1, shot(random, 0.15, 125, 1700, 3.5)),
        (0.021, 0.8, shot(random, 0.14, 145, 2100, 3.5)),
        (0.085, 0.1, knock(random, 0.05, 2300, STEEL)),
    )
    return in_room(random, dry, 0.5, 0.26)


def rifle(random):
    """A deep, hard hammering with a clanking bolt."""
    dry = layer((0, 1, shot(random, 0.14, 72, 800, 4)), (0.045, 0.16, knock(random, 0.05, 1150, STEEL)))
    return in_room(random, dry, 0.4, 0.2)


def shotgun(random):
    """A long boom; then the pump goes back and forth, and the shell drops."""
    dry = layer(
        (0, 1, shot(random, 0.48, 48, 650, 6)),
        (0.01, 0.35, burst(random, 0.9, 50, 420, attack=0.02)),
        (0.47, 0.1, whoosh(random, 0.08, (1500, 2600), (0.3, 1, 0.2), 700)),
        (0.53, 0.33, knock(random, 0.08, 780, STEEL)),
        (0.63, 0.1, whoosh(random, 0.07, (2600, 1400), (0.3, 1, 0.2), 700)),
        (0.69, 0.42, knock(random, 0.1, 560, STEEL)),
        (0.88, 0.05, ring(random, 0.1, 1900, STEEL)),
    )
    return in_room(random, dry, 0.8, 0.28)


def smg(random, bark):
    """One sound is a whole burst: three dry, papery rounds, two frames apart like the bullets."""
    rounds = [(2 * n * FRAME, 1 - 0.08 * n, shot(random, 0.07, 170, bark * (1 - 0.06 * n), 2.5)) for n in range(3)]
    return in_room(random, layer(*rounds, (0.2, 0.07, ring(random, 0.09, 3400, STEEL))), 0.3, 0.17)


def turret(random):
    """A muffled cough and a tick, which stays behind the players' own guns."""
    dry = layer((0, 1, shot(random, 0.08, 105, 520, 2)), (0.03, 0.2, knock(random, 0.06, 1600, STEEL)))
    return in_room(random, equalise(np.pad(dry, 256), {1500: 0, 8000: -9}), 0.3, 0.2)


def saw(random):
    """A motor, the teeth that it spins and the singing of the disc. Every part makes whole turns in the loop."""
    seconds, revolutions = 3, 62
    time = clock(seconds)
    lap = 2 * np.pi * time / seconds
    shaft = phase(revolutions * (1 + 0.025 * np.sin(2 * lap) + 0.012 * np.sin(7 * lap + 1)))
    motor = sum(np.sin(n * shaft + random.uniform(0, 1.5)) / n**0.8 for n in range(1, 60))
    teeth = sum(np.sin(n * 17 * shaft + 1.4 * np.sin(shaft)) / n**1.5 for n in range(1, 6))
    rasp = equalise(random.standard_normal(len(time)), {200: -30, 1200: 0, 3500: -3, 12000: -24})
    machine = unit(motor) + 0.17 * unit(teeth) * (1 + 0.3 * np.sin(5 * lap)) + 0.45 * unit(rasp * (1.2 + np.sin(shaft)))
    return equalise(saturate(machine, 2.2), {25: -30, 90: -2, 400: 2, 3000: -1, 12000: -12})
