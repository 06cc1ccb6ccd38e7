"""What every sound goes through on its way to the Ogg file that ships."""

import subprocess
import tomllib
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_TABLE = Path(__file__).resolve().parents[2] / "content" / "sounds" / "sounds.toml"
DEFAULT_VOLUMES = {"effect": 0.7, "music": 0.9, "voice": 0.8}


def sound_table():
    return tomllib.loads(SOUND_TABLE.read_text())


def default_gain(name):
    """The gain at which the game plays a sound until the player changes a volume."""
    if name == "snd_turret":
        return 1.0  # Each shot gets a gain of its own, which is full at all but the longest range.
    entry = sound_table()[name]
    return DEFAULT_VOLUMES[entry["kind"]] * entry.get("gain", 1.0)


def save_ogg(path, samples, quality=3):
    """Encodes samples from -1 to 1 at RATE: a row for mono, or rows of (left, right)."""
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    raw = ["--raw", "--raw-chan", str(channels), "--raw-rate", str(RATE)]
    command = ["oggenc", "--quiet", *raw, "-q", str(quality), "--serial", "1", "-o", str(path), "-"]
    subprocess.run(command, input=pcm, check=True)


def load_ogg(path):
    """The samples of a file that save_ogg wrote, in the same shape."""
    wave = subprocess.run(["oggdec", "--quiet", "-o", "-", str(path)], capture_output=True, check=True).stdout
    channels, samples = wave[22], np.frombuffer(wave, "<i2", offset=44) / 32768
    return samples if channels == 1 else samples.reshape(-1, channels)
