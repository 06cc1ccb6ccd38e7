"""Plays the scores. Each player is recorded alone and set to the loudness that the score asks for, then mixed."""

import struct
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np

from kit.audio import RATE, save_ogg
from kit.meters import amplitude, loudness
from kit.noise import seeded
from kit.waves import count, equalise, fold, highpass, layer, master, reverberation
from music.notation import Score

INSTRUMENT_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -25
CEILING = -12
RING_OUT = 4
# No rumble, and a dip where the announcer's consonants and the guns are.
TONE = {20: -18, 45: 0, 150: 0, 300: -1, 900: 0, 2800: -2, 7000: 0, 16000: -2}
DRUM_CHANNEL, NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 9, 0x80, 0x90, 0xB0, 0xC0


def midi_file(events):
    """A MIDI file of (seconds, message), timed in milliseconds."""
    track, now = b"", 0
    for tick, message in sorted((round(seconds * 1000), message) for seconds, message in events):
        wait, now = tick - now, tick
        track += bytes([wait >> 14 | 0x80, wait >> 7 & 0x7F | 0x80, wait & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(random, score, name):
    """A player's notes as MIDI events, with the small unevenness of a hand."""
    player = score.players[name]
    channel = DRUM_CHANNEL if "kit" in player else 0
    yield 0, (PROGRAM | channel, player.get("kit", player.get("program")))
    for note in score.notes[name]:
        start = note.start * score.step_seconds + random.uniform(0.001, 0.007)
        yield start, (NOTE_ON | channel, note.key, note.velocity + int(random.integers(-6, 7)))
        yield (note.start + note.steps) * score.step_seconds, (NOTE_OFF | channel, note.key, 0)
    yield score.steps * score.step_seconds + RING_OUT, (CONTROL | channel, 123, 0)  # All notes off.


def record(events):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "take.mid"), Path(folder, "take.raw")
        midi.write_bytes(midi_file(events))
        dry = ["--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-E", "little", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *dry, *output, INSTRUMENT_BANK, midi], check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def place(take, player, step_seconds):
    """Gives a take its register, echo, side and loudness."""
    take = highpass(take, player.get("low_cut", 30))
    if "echo" in player:
        gap = player["echo"] * step_seconds
        take = layer((0, 1, take), (gap, 0.3, take * (1, 0.3)), (2 * gap, 0.16, take * (0.3, 1)))
    side = player.get("pan", 0)
    take = take * np.sqrt([1 - side, 1 + side])
    return take * amplitude(LOUDNESS + player["level"] - loudness(take))


def pinch_ends(mix):
    """The encoder's errors at the two ends would not meet, so both go to nothing, too briefly to hear on a downbeat."""
    from_an_end = np.minimum(np.arange(len(mix)), np.arange(len(mix))[::-1])
    return mix * np.sin(np.minimum(from_an_end / count(0.003), 1) * np.pi / 2)[:, None] ** 2


def bake(source, path):
    score, random = Score(source), seeded(source.stem)
    length = count(score.steps * score.step_seconds)
    mix, to_hall = np.zeros((length, 2)), np.zeros(length)
    for name, player in score.players.items():
        take = fold(place(record(perform(random, score, name)), player, score.step_seconds), length)
        mix += take
        to_hall += take.mean(axis=1) * player.get("hall", 0.3)
    hall = np.column_stack([reverberation(random, to_hall, score.written["hall_seconds"]) for _ear in range(2)])
    mix = equalise(mix + fold(hall, length), TONE)
    save_ogg(path, master(pinch_ends(mix), loudness, LOUDNESS, CEILING, looped=True))


SOURCES = sorted(Path(__file__).with_name("scores").glob("*.toml"))
RECIPES = {f"sounds/snd_music_{source.stem.split('_')[0]}.ogg": partial(bake, source) for source in SOURCES}
