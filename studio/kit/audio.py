"""What every sound goes through on its way to the Ogg file that ships."""

import subprocess

import numpy as np

RATE = 44100


def save_ogg(path, samples, quality=3):
    """Encodes samples from -1 to 1 at RATE: a row for mono, or rows of (left, right)."""
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    raw = ["--raw", "--raw-chan", str(channels), "--raw-rate", str(RATE)]
    command = ["oggenc", "--quiet", *raw, "-q", str(quality), "--serial", "1", "-o", str(path), "-"]
    subprocess.run(command, input=pcm, check=True)
