#!/usr/bin/env python3
"""Plays the real program in a real window from a first start, starts it again, and finds everything kept.

Usage: first_start.py PROGRAM

Each input waits until the screen or a save file shows that the last one has been taken, so a slow machine only makes
the test slow.
"""

import base64
import configparser
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE = 90  # Seconds for any one thing to happen.

# Buttons, on the menus' grid of 640 by 480.
ENGLISH, SPANISH = (320, 216), (320, 264)
START = (320, 327)
SLOT_1, SLOT_2 = (248, 136), (392, 136)
KEY_0, KEY_7, NAME_FIELD = (104, 160), (104, 200), (320, 93)
NAMING_BACK, FINISH = (248, 447), (392, 447)
MISSIONS, BACK, SETTINGS = (248, 160), (320, 447), (320, 407)
TURN_SPEED, SETTINGS_BACK, RENAME = (164, 127), (164, 447), (164, 367)


def to_pixel(place):
    scale = HEIGHT / 480
    return round(WIDTH / 2 + (place[0] - 320) * scale), round(place[1] * scale)


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


class Player:
    """One run of the program, seen through the X server's frame buffer and the save folder."""

    def __init__(self, program, folder):
        self.folder = folder
        environment = {**os.environ, "XDG_DATA_HOME": str(folder), "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
        self.process = subprocess.Popen([program], env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.kill()
        self.process.wait()

    def wait_for(self, what, happened):
        deadline = time.monotonic() + PATIENCE
        while not happened():
            if self.process.poll() is not None:
                sys.exit(f"The game ended with status {self.process.returncode} before {what}.")
            if time.monotonic() > deadline:
                sys.exit(f"Waited in vain for {what}.")
            time.sleep(0.02)

    def colours_across(self, place):
        """The (red, green, blue) of a short row of pixels through a place."""
        reach = 40
        x, y = to_pixel(place)
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            header_size, row_size, palette_size = header[0], header[12], header[19] * 12
            dump.seek(header_size + palette_size + y * row_size + (x - reach) * 4)
            return [(red, green, blue) for blue, green, red, _ in struct.iter_unpack("4B", dump.read(2 * reach * 4))]

    def wait_for_focus(self, button):
        def lit():  # Only a focused button is yellow.
            face = [rgb for down in range(4, 13) for rgb in self.colours_across((button[0], button[1] + down))]
            return sum(red > 235 and green > 170 and blue < 150 for red, green, blue in face) > len(face) / 8

        self.wait_for(f"the focus at {button}", lit)

    def wait_for_name(self):
        self.wait_for("a name in the field", lambda: any(max(rgb) < 110 for rgb in self.colours_across(NAME_FIELD)))

    def wait_for_stored(self, file, section, key, value):
        def stored():
            path = self.folder / "quorvash-tembrile" / f"Quorvash_Tembrile_{file}"
            ini = configparser.ConfigParser()
            ini.read_string(base64.b64decode(path.read_bytes()).decode() if path.exists() else "")
            return ini.get(section, key, fallback=None) == value

        self.wait_for(f"{key}={value} in {file}", stored)

    def point_at(self, button):
        xdotool("mousemove", *to_pixel(button))
        self.wait_for_focus(button)

    def press(self, *steps):
        """Each step is a key, and the button that has the focus once the game has taken it."""
        for key, button in steps:
            xdotool("key", key)
            self.wait_for_focus(button)

    def open_settings(self):
        self.press(("Up", BACK), ("Up", SETTINGS), ("Return", TURN_SPEED))

    def quit_from_settings(self):
        self.press(("Escape", SETTINGS), ("Escape", SLOT_2), ("Escape", START))
        xdotool("key", "Escape")
        if status := self.process.wait(PATIENCE):
            sys.exit(f"The game quit with status {status}.")


def first_run(player):
    player.point_at(ENGLISH)
    player.press(("Down", SPANISH), ("Return", START), ("Return", SLOT_1), ("Right", SLOT_2), ("Return", KEY_0))
    player.press(("Down", KEY_7))
    xdotool("key", "Return")
    player.wait_for_name()
    player.press(("Up", KEY_0), ("Up", NAMING_BACK), ("Right", FINISH), ("Return", MISSIONS))
    player.open_settings()
    xdotool("key", "Right")
    player.wait_for_stored("Save_2", "Options", "Turn", "4")
    player.quit_from_settings()


def second_run(player):
    player.point_at(START)  # No language is asked for, and the slot asks for no name.
    player.press(("Return", SLOT_1), ("Right", SLOT_2), ("Return", MISSIONS))
    player.open_settings()
    player.press(("Up", SETTINGS_BACK), ("Up", RENAME), ("Return", KEY_0))
    player.wait_for_name()
    player.press(("Escape", RENAME))

    player.point_at(TURN_SPEED)
    xdotool("click", 1)
    player.wait_for_stored("Save_2", "Options", "Turn", "4.5")  # One step on from where the first run left it.
    player.wait_for_stored("Save_2", "Other", "Name", "7")
    player.wait_for_stored("Temp", "Other", "Lang", "1")
    player.press(("Up", SETTINGS_BACK))
    player.quit_from_settings()


def main(program, folder=None):
    if folder is None:
        with tempfile.TemporaryDirectory() as scratch:
            server = f"-screen 0 {WIDTH}x{HEIGHT}x24 -noreset -fbdir {scratch}"
            return subprocess.call(["xvfb-run", "-a", "-s", server, sys.executable, __file__, program, scratch])
    for run in first_run, second_run:
        with Player(program, Path(folder)) as player:
            run(player)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
