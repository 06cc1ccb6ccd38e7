"""Throats and flesh."""

import numpy as np

from effects.materials import WOOD, bubble, burst, knock, resonate, scatter, thump, wander, whoosh
from kit.waves import count, curve, fold, highpass, in_room, layer, lowpass, phase, saturate, unit

# The first three formants of each mouth shape; "m" is closed lips and "r" a growl.
VOWELS = {
    "a": (730, 1150, 2450),
    "e": (560, 1750, 2500),
    "i": (340, 2100, 2850),
    "o": (500, 830, 2400),
    "u": (330, 740, 2300),
    "r": (470, 1250, 1650),
    "m": (250, 950, 2200),
}


def throat(random, seconds, pitches, vowels, swell, size=1.0, breath=0.3, rattle=28):
    """A ruined voice, gliding through `pitches` while its mouth moves through `vowels`.

    A larger `size` is a longer throat; `rattle` is how often a second the phlegm in it flutters.
    """
    unsteady = 1 + 0.02 * wander(random, seconds, 7) + 0.012 * wander(random, seconds, 90)
    angle = phase(curve(seconds, *pitches) * unsteady)
    folds = unit(sum(np.sin(n * angle) / n**0.75 for n in range(1, int(7000 / max(pitches)))))
    # Torn folds close harder on every other beat, which adds a growl an octave below.
    folds *= 1 + np.clip(0.45 + 0.3 * wander(random, seconds, 4), 0, 0.9) * np.sin(angle / 2)
    air = lowpass(random.standard_normal(count(seconds)), 4500) * (1 + 0.7 * np.cos(angle))
    flutter = 1 + 0.3 * np.sin(phase(rattle * (1 + 0.25 * wander(random, seconds, 12))))
    formants = [curve(seconds, *path) / size for path in zip(*(VOWELS[vowel] for vowel in vowels))]
    chest, head = np.full(len(angle), 170 / size), np.full(len(angle), 3500 / size)
    resonances = zip((chest, *formants, head), (90, 75, 90, 130, 200), (0.16, 1, 0.8, 0.45, 0.2))
    voice = resonate((folds + breath * air) * flutter, *resonances)
    return unit(highpass(saturate(voice, 2.2), 60) * curve(seconds, *swell))


def gurgle(random, seconds, bubbles, low, high):
    return scatter(random, seconds, bubbles, lambda: bubble(random.uniform(0.02, 0.06), random.uniform(low, high)))


def gristle(random, seconds, snaps):
    return scatter(random, seconds, snaps, lambda: burst(random, random.uniform(0.004, 0.02), 900, 6000))


def groan(random, seconds, pitches, vowels, size):
    """One of the horde nearby, with another answering from further off."""
    near = throat(random, seconds, pitches, vowels, (0.25, 0.9, 1, 0.65, 0.85, 0.45, 0), size, breath=0.14)
    reply = [pitch * 1.33 for pitch in reversed(pitches)]
    far = throat(random, seconds * 0.75, reply, vowels[::-1], (0, 1, 0.7, 0), size * 0.92, rattle=19)
    wet = gurgle(random, seconds * 0.5, 22, 180, 520)
    dry = layer((0, 1, near), (seconds * 0.4, 0.3, lowpass(far, 1500)), (seconds * 0.35, 0.12, wet))
    return in_room(random, dry, 1.1, 0.35)


def attack(random, seconds, pitches, vowels, size):
    """A blow lands, with a snarl and a bite."""
    snarl = throat(random, seconds, pitches, vowels, (0.5, 1, 0.9, 0.6, 0), size, breath=0.5, rattle=41)
    dry = layer(
        (0, 0.7, thump(0.16, 190, 65)),
        (0, 0.55, burst(random, 0.07, 350, 3000)),
        (0.015, 1, snarl),
        (seconds * 0.5, 0.5, gristle(random, 0.13, 12)),
    )
    return in_room(random, dry, 0.35, 0.15)


def squish(random):
    """A wet slap, flesh parting, and drops."""
    dry = layer(
        (0, 0.6, thump(0.11, 240, 80)),
        (0, 0.7, burst(random, 0.05, 500, 5000)),
        (0.005, 0.9, whoosh(random, 0.2, (1900, 700, 1200, 450), (1, 0.5, 0.6, 0), 160)),
        (0.01, 0.45, gristle(random, 0.16, 18)),
        (0.02, 0.5, gurgle(random, 0.27, 17, 260, 1100)),
    )
    return in_room(random, dry, 0.2, 0.1)


def web(random):
    """A spit, a hiss, and the thread whipping out."""
    dry = layer(
        (0, 0.6, bubble(0.06, 380)),
        (0, 0.6, throat(random, 0.22, (260, 330, 210), "iei", (0.7, 1, 0), 0.8, breath=1.6)),
        (0.03, 0.9, whoosh(random, 0.36, (1300, 4600, 3000, 1900), (0.3, 1, 0.3, 0), 260)),
        (0.1, 0.25, gristle(random, 0.3, 26)),
    )
    return in_room(random, dry, 0.3, 0.15)


def bump(random):
    """A shoulder against a wall: dull and soft. Its quiet rustle sets the pace at which it can repeat."""
    return layer(
        (0, 1, thump(0.16, 150, 72, attack=0.006)),
        (0, 0.45, burst(random, 0.11, 140, 650, attack=0.005)),
        (0.02, 0.07, whoosh(random, 0.4, (1100, 700, 500), (1, 0.6, 0.3, 0))),
    )


def heartbeat(random):
    """Two pairs of beats at 92 a minute, overdriven enough to be heard on small speakers."""

    def beat(pitch):
        valve = lowpass(knock(random, 0.12, pitch * 2.6, WOOD), 450)
        muscle = layer((0, 1, thump(0.3, pitch * 2, pitch, attack=0.008)), (0.004, 0.45, valve))
        return lowpass(saturate(muscle, 2.5), 600)

    period = 60 / 92
    pair = ((0, 1, 50), (0.22, 0.7, 63))
    beats = [(n * period + at, gain, beat(pitch)) for n in range(2) for at, gain, pitch in pair]
    return fold(in_room(random, layer(*beats), 0.4, 0.15), count(2 * period))
