"""Reads a score from scores/ into the notes that each player plays. docs/sounds.md describes the notation."""

import re
import tomllib
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# The semitones above its root of a chord's degrees 1, 3, 5 and 7.
CHORDS = {"": (0, 4, 7, 10), "m": (0, 3, 7, 10), "dim": (0, 3, 6, 9), "sus": (0, 5, 7, 10)}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor": 41, "hat": 42, "low_tom": 45, "open_hat": 46,
    "high_tom": 48, "crash": 49, "ride": 51, "china": 52, "bell": 53, "tambourine": 54, "conga": 63,
    "low_conga": 64, "shaker": 70, "claves": 75, "block": 77,
}  # fmt: skip
STROKES = {"X": 118, "x": 96, "o": 62}
ACCENTS = {"!": 114, "": 94, "?": 68}
TOKEN = re.compile(r"([^:!?]+)(?::(\d+))?([!?]?)")


@dataclass(frozen=True)
class Note:
    start: float
    steps: float
    key: int
    velocity: int


def semitone(letter, accidental):
    return LETTERS[letter] + ACCIDENTALS[accidental]


def named_key(name):
    """The MIDI key of a name such as "F#3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return semitone(letter, accidental) + 12 * (int(octave) + 1)


def chord_key(degree, chord, lowest_root):
    """The MIDI key of a degree of a chord: 1, 3, 5 or 7, or 8, 10, 12 and so on for the octaves above."""
    letter, accidental, quality = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    root = lowest_root + (semitone(letter, accidental) - lowest_root) % 12
    octaves, place = divmod(degree - 1, 7)
    return root + 12 * octaves + dict(zip((0, 2, 4, 6), CHORDS[quality]))[place]


def repeated_bars(line, bars):
    written = [bar for bar in re.split(r"[|\n]", line) if bar.strip()]
    if written and bars % len(written):
        raise ValueError(f"{len(written)} bars do not go evenly into {bars}: {line}")
    return written * (bars // max(len(written), 1))


class Score:
    def __init__(self, path):
        self.written = tomllib.loads(path.read_text())
        self.players = self.written["players"]
        self.beat_steps = self.written.get("beat_steps", 4)
        self.bar_steps = self.written.get("beats", 4) * self.beat_steps
        self.step_seconds = 60 / self.written["tempo"] / self.beat_steps
        self.notes = {player: [] for player in self.players}
        self.steps = 0
        for name in self.written["form"]:
            self._append(self._section(name))

    def _section(self, name):
        section = dict(self.written[name])
        return self._section(section.pop("like")) | section if "like" in section else section

    def _append(self, section):
        chords = section.pop("chords").split()
        for player, line in section.items():
            if "kit" in self.players[player]:
                self.notes[player] += self._drum_notes(self.written["grooves"], repeated_bars(line, len(chords)))
            else:
                self.notes[player] += self._pitched_notes(self.players[player], line, chords)
        self.steps += len(chords) * self.bar_steps

    def _drum_notes(self, grooves, bars):
        for number, bar in enumerate(bars):
            for drum, row in (row for groove in bar.split() for row in grooves[groove].items()):
                strokes = row.replace(" ", "")
                if len(strokes) != self.bar_steps:
                    raise ValueError(f"Not a whole bar: {row}")
                for step, stroke in enumerate(strokes, self.steps + number * self.bar_steps):
                    if stroke != ".":
                        yield Note(step, 1, DRUMS[drum], STROKES[stroke])

    def _pitched_notes(self, player, line, chords):
        at, steps, lowest_root = self.steps, self.beat_steps, named_key(player.get("root", "C3"))
        for bar, chord in zip(repeated_bars(line, len(chords)), chords):
            bar_end = at + self.bar_steps
            for token in bar.split():
                pitches, length, accent = TOKEN.fullmatch(token).groups()
                steps = int(length or steps)
                for pitch in pitches.split("+") if pitches != "r" else ():
                    key = chord_key(int(pitch), chord, lowest_root) if pitch.isdigit() else named_key(pitch)
                    yield Note(at, steps * player.get("hold", 0.95), key, ACCENTS[accent])
                at += steps
            if at != bar_end:
                raise ValueError(f"Not a whole bar: {bar}")
