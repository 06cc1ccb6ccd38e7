"""The real program in a real window, for the tests beside this file.

Each input waits until the screen or a save file shows that the last one has been taken, so a slow machine only makes
a test slow.
"""

import base64
import configparser
import getpass
import os
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE = 90  # Seconds for any one thing to happen.

# What runs a program built for another system: Wine for the Windows build's.
RUNNER = shlex.split(os.environ.get("QUORVASH_RUNNER", ""))


def saves_in(folder):
    """The game's save folder: in the Wine prefix's application data on Windows, where the game's own folder is."""
    if not RUNNER:
        return folder / "quorvash-tembrile"
    user = getpass.getuser()
    return Path(os.environ["WINEPREFIX"]) / "drive_c" / "users" / user / "AppData" / "Roaming" / "quorvash-tembrile"


def to_pixel(place):
    scale = HEIGHT / 480
    return round(WIDTH / 2 + (place[0] - 320) * scale), round(place[1] * scale)


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


class Player:
    """One run of the program, seen through the X server's frame buffer and the save folder."""

    def __init__(self, program, folder, sound=None):
        """Without a sound server in `sound`, the game plays to no sound card."""
        self.folder = folder
        environment = {**os.environ, "XDG_DATA_HOME": str(folder), "ALSOFT_DRIVERS": "null"}
        if not RUNNER:
            environment["SDL_VIDEODRIVER"] = "x11"
        environment.update(sound or {})
        # Or libdbus would start a bus of its own, and forking for that now and then hangs under the sanitizers.
        environment["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        # Started from its own folder, as a shortcut on Windows starts it.
        # In a group of its own, so that the game goes with the runner that Wine starts it through.
        self.process = subprocess.Popen([*RUNNER, program], env=environment, cwd=Path(program).parent,
                                        start_new_session=True)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass  # It had ended.
        self.process.wait()

    def wait_for(self, what, happened):
        deadline = time.monotonic() + PATIENCE
        while not happened():
            if self.process.poll() is not None:
                sys.exit(f"The game ended with status {self.process.returncode} before {what}.")
            if time.monotonic() > deadline:
                raise TimeoutError(f"Waited in vain for {what}.")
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

    def has_focus(self, button):
        """Only a focused button is yellow."""
        face = [rgb for down in range(4, 13) for rgb in self.colours_across((button[0], button[1] + down))]
        return sum(red > 235 and green > 170 and blue < 150 for red, green, blue in face) > len(face) / 8

    def wait_for_focus(self, button):
        self.wait_for(f"the focus at {button}", lambda: self.has_focus(button))

    def wait_for_black(self, what, place):
        self.wait_for(what, lambda: any(max(rgb) < 110 for rgb in self.colours_across(place)))

    def wait_for_stored(self, file, section, key, value):
        def stored():
            path = saves_in(self.folder) / f"Quorvash_Tembrile_{file}"
            ini = configparser.ConfigParser()
            ini.read_string(base64.b64decode(path.read_bytes()).decode() if path.exists() else "")
            return ini.get(section, key, fallback=None) == value

        self.wait_for(f"{key}={value} in {file}", stored)

    def shows_button(self, button):
        face = self.colours_across((button[0], button[1] + 10))
        return sum(min(rgb) > 120 for rgb in face) > len(face) / 2

    def move_pointer(self, place):
        xdotool("mousemove", *to_pixel(place))

    def point_at(self, button):
        # A move made before the window is up may never be reported to it.
        self.wait_for(f"a button at {button}", lambda: self.shows_button(button) or self.has_focus(button))
        xdotool("mousemove", *to_pixel(button))
        self.wait_for_focus(button)

    def press(self, *steps):
        """Each step is a key, and the button that has the focus once the game has taken it."""
        for key, button in steps:
            xdotool("key", key)
            self.wait_for_focus(button)

    def quit_from_title(self):
        xdotool("key", "Escape")
        if status := self.process.wait(PATIENCE):
            sys.exit(f"The game quit with status {status}.")


def run_in_window(test):
    """Starts the calling script again under an X server of its own, and there calls `test(program, folder)`."""
    program, *folder = sys.argv[1:]
    if folder:
        if RUNNER:
            # Wine draws through the display of the first program that it ran, which must be this one.
            subprocess.run(["wineserver", "--kill"], stderr=subprocess.DEVNULL)
        shutil.rmtree(saves_in(Path(folder[0])), ignore_errors=True)
        return test(Path(program), Path(folder[0]))
    with tempfile.TemporaryDirectory() as scratch:
        server = f"-screen 0 {WIDTH}x{HEIGHT}x24 -noreset -fbdir {scratch}"
        sys.exit(subprocess.call(["xvfb-run", "-a", "-s", server, sys.executable, *sys.argv, scratch]))
