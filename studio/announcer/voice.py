"""Speaks the lines and gives them the weight of a broadcast voice.

The voices are asked for a low pitch: lowering it afterwards, or more than a little reverberation, blurs the words.
"""

import subprocess
import tempfile
from functools import partial

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from announcer.lines import SPANISH_SPELLINGS, TEXTS
from kit.audio import RATE, save_ogg
from kit.meters import amplitude, loudness
from kit.noise import seeded
from kit.waves import count, equalise, highpass, in_room, master, trim, unit

# Mastered as loud as a broadcast, which the words need, and then turned down to sit a little over the music.
MASTERED = -13.5
CEILING = -2.5
LOUDNESS = -17
TONE = {
    "en": {40: -18, 75: 0, 130: 2, 350: -1.5, 1000: 0, 3000: 5, 7000: 5},
    "es": {40: -18, 75: 1, 130: 4, 350: 0, 1000: 0, 3000: 1, 9000: -2},
}


def speak(language, text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        if language == "en":
            manner = ["--setf", "int_f0_target_mean=85", "--setf", "duration_stretch=1.1"]
            command = ["flite", "-voice", "awb", *manner, "-t", text, "-o", file.name]
        else:
            text = " ".join(SPANISH_SPELLINGS.get(word, word) for word in text.split())
            command = ["espeak-ng", "-v", "es-419", "-p", "25", "-s", "145", "-a", "70", "-w", file.name, text]
        subprocess.run(command, check=True)
        rate, samples = wavfile.read(file.name)
    return unit(signal.resample_poly(samples.astype(float), RATE, rate))


def compress(samples):
    """Lifts the weak syllables and consonants towards the strong ones, two to one."""
    level = np.sqrt(ndimage.gaussian_filter1d(samples**2, count(0.015)))
    return samples / np.sqrt(np.maximum(level, level.max() / 5))


def bake(name, path):
    language = name.split("_")[1]
    voice = compress(equalise(highpass(speak(language, TEXTS[name]), 45), TONE[language]))
    voice = trim(in_room(seeded(name), voice, 0.35, 0.035), floor=-48)
    save_ogg(path, master(voice, loudness, MASTERED, CEILING) * amplitude(LOUDNESS - MASTERED), quality=5)


RECIPES = {f"sounds/{name}.ogg": partial(bake, name) for name in TEXTS}
