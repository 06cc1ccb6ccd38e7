#!/usr/bin/python3
"""Plays a fight in the real program and records what comes out of a sound server of its own, to check what a player
hears: each shot with its flash, no click at a pause, and the fight's mix; then starts it again and skips the splash as
early as it can be skipped, to check that the title's line does not talk over the company's.

Usage: heard.py PROGRAM
"""

import ctypes
import itertools
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import numpy as np

from first_start import ENGLISH, FINISH, KEY_0, MISSIONS, NAMING_BACK, SLOT_1, START
from mission import MISSION_1, RESUME, shows_health_bar
from real_window import HEIGHT, PATIENCE, RUNNER, WIDTH, Player, run_in_window, to_pixel

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "studio"))
from kit.audio import RATE, load_ogg  # noqa: E402
from kit.meters import loudest_moment, loudness, true_peak  # noqa: E402

# The player stands west of a pen whose dead wake once he takes a step east; one more is shut in, so that the mission
# goes on after the fight.
LEVEL = """
floor = "cement"
alerts = [{ cells = [0, 0, 23, 6], left = 100 }]
plan = '''
########################
#...................#z$#
#.@.................####
#.1.................z..#
#..............z.z.z...#
#.................z.z..#
########################
'''
"""
EAST, NORTH = (600, 240), (320, 40)
SHOTS = 5

# What a player would notice.
# Wine's sound driver holds more than the game asks for, and only Wine does: a buffer of three of its 10 ms periods
# where the game asks for 17 ms, and up to three more queued at the sound server, which it tops up with silence
# whenever the stream runs dry and which then stays full. That is 13 + 30 ms; docs/sounds.md says how it was seen.
WINE_DELAY = 0.045 if RUNNER else 0
LATEST_AFTER_FLASH = 0.020 + WINE_DELAY  # Wine's part is Wine's alone.
LATEST_AFTER_PRESS = 0.060 + WINE_DELAY  # Wine's part is Wine's alone.
STEEPEST_JUMP = 0.35  # Of the level next to a pause's silence, as a share of the level a little further off.
HIGHEST_PEAK = -1
FIGHT_OVER_MUSIC = 3
OVERLAP_HEARD = 0.05  # Seconds of two lines at once that are heard as one talking over the other.
RIGHT_BUTTON = 3
DEFAULT_MUSIC_VOLUME = 0.9


class Xtest:
    """Input sent straight to the X server, so that its moment is known to a millisecond."""

    def __init__(self):
        self.x11, self.xtst = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(None))

    def button(self, down, number=1):
        self.xtst.XTestFakeButtonEvent(self.display, number, down, 0)
        self.x11.XFlush(self.display)
        return time.monotonic()

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.display, ctypes.c_ulong(self.x11.XStringToKeysym(name.encode())))
        self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XFlush(self.display)
        return time.monotonic()


class SampleFormat(ctypes.Structure):
    _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32), ("channels", ctypes.c_uint8)]


class BufferAttr(ctypes.Structure):
    _fields_ = [(name, ctypes.c_uint32) for name in ("maxlength", "tlength", "prebuf", "minreq", "fragsize")]


class SoundServer:
    """A PulseAudio server whose only output is a sink that plays to nobody, and a recording of that sink."""

    def __init__(self, folder):
        folder.mkdir()
        self.socket = folder / "native"
        environment = {**os.environ, "HOME": str(folder), "XDG_RUNTIME_DIR": str(folder), "PULSE_RUNTIME_PATH": str(folder)}
        modules = [f"module-native-protocol-unix socket={self.socket} auth-anonymous=1",
                   f"module-null-sink sink_name=heard rate={RATE} channels=2"]  # fmt: skip
        command = ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false"]
        self.log_path = folder / "server.log"
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([*command, *(f"-L{module}" for module in modules), "--log-target=stderr", "--log-level=debug", "--log-time=1"],
                                        env=environment, stderr=self.log)  # fmt: skip
        self.chunks, self.stamps, self.recording = [], [], True
        self.client = ctypes.CDLL("libpulse-simple.so.0")
        self.client.pa_simple_new.restype = ctypes.c_void_p
        self.client.pa_simple_get_latency.restype = ctypes.c_uint64
        deadline = time.monotonic() + 30
        while not self.socket.exists():
            if time.monotonic() > deadline or self.process.poll() is not None:
                sys.exit(f"The sound server did not start: {(folder / 'server.log').read_text()}")
            time.sleep(0.05)
        self.stream = self.open_recording()
        self.recorder = threading.Thread(target=self.record)
        self.recorder.start()

    def output_for_game(self):
        # The Windows build's OpenAL plays through the system's own sound, which Wine hands to this server.
        return {"ALSOFT_DRIVERS": "wasapi" if RUNNER else "pulse", "PULSE_SERVER": f"unix:{self.socket}"}

    def open_recording(self):
        sample_format = SampleFormat(5, RATE, 2)  # Floats, so that nothing is rounded.
        attributes = BufferAttr(2**22, 2**32 - 1, 2**32 - 1, 2**32 - 1, 8 * RATE // 500)
        error = ctypes.c_int()
        for _ in range(100):
            stream = self.client.pa_simple_new(str(self.socket).encode(), b"heard", 2, b"heard.monitor", b"recording",
                                               ctypes.byref(sample_format), None, ctypes.byref(attributes), ctypes.byref(error))  # fmt: skip
            if stream:
                return ctypes.c_void_p(stream)
            time.sleep(0.1)
        sys.exit(f"Cannot record the sound server: error {error.value}")

    def record(self):
        frames = RATE // 500
        chunk, error, read = ctypes.create_string_buffer(frames * 8), ctypes.c_int(), 0
        while self.recording:
            if self.client.pa_simple_read(self.stream, chunk, len(chunk), ctypes.byref(error)) < 0:
                break
            now = time.monotonic()
            latency = self.client.pa_simple_get_latency(self.stream, ctypes.byref(error)) / 1e6
            self.chunks.append(np.frombuffer(chunk.raw, "<f4").reshape(-1, 2).copy())
            read += frames
            self.stamps.append(now - latency - read / RATE)

    def stop(self):
        self.recording = False
        self.recorder.join()
        self.client.pa_simple_free(self.stream)
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()
        self.log.close()
        # A stream's start counts as the end of an underrun, so the first second is left out.
        stamped = [(float(line[1:].split("|")[0]), line) for line in self.log_path.read_text().splitlines()]
        ends = [moment for moment, line in stamped if "end of underrun" in line]
        self.underruns = [line for moment, line in stamped if "end of underrun" in line and moment > ends[0] + 1]
        # The moment at which the recording began: each chunk's moment, less the delays that only ever add to it.
        return np.concatenate(self.chunks), float(np.percentile(self.stamps, 10))


class Flashes:
    """Watches the X server's frame buffer for the muzzle flash around the player."""

    def __init__(self, folder):
        self.frame = np.memmap(folder / "Xvfb_screen0", np.uint8, "r")
        header = np.frombuffer(self.frame[:80].tobytes(), ">u4")
        self.offset, self.row = header[0] + header[19] * 12, header[12]
        self.moments, self.watching = [], True
        self.watcher = threading.Thread(target=self.watch)
        self.watcher.start()

    def shows_flash(self):
        top, left, height, width = HEIGHT // 3, WIDTH * 2 // 5, HEIGHT // 4, WIDTH // 6
        rows = self.frame[self.offset + top * self.row : self.offset + (top + height) * self.row].reshape(height, -1)
        pixels = rows[:, left * 4 : (left + width) * 4].reshape(height, width, 4)
        blue, green, red = pixels[..., 0], pixels[..., 1], pixels[..., 2]
        return np.count_nonzero((red > 240) & (green > 180) & (blue < 160)) > 200

    def watch(self):
        shown = False
        while self.watching:
            now, shows = time.monotonic(), self.shows_flash()
            if shows and not shown:
                self.moments.append(now)
            shown = shows
            time.sleep(0.0005)

    def stop(self):
        self.watching = False
        self.watcher.join()
        return self.moments


def install_with_level(program, folder):
    content = folder / "game" / "content"
    shutil.copytree(program.parent / "content", content)
    (content / "levels" / "mission_facility.toml").write_text(LEVEL)
    return shutil.copy(program, content.parent), content


def onsets_of(recording, template, start, moments):
    """Where the template begins after each moment, by how well it matches there, and how loud it is there."""
    both = recording.sum(axis=1)
    found = []
    for moment in moments:
        first = int((moment - start) * RATE)
        window = both[first : first + RATE // 4 + len(template)]
        fit = np.correlate(window, template, "valid")
        best = int(np.argmax(fit))
        found.append((start + (first + best) / RATE, fit[best] / np.dot(template, template)))
    return found


def jumps_at_silence(recording, start, moment):
    """How abruptly the sound falls to digital silence at the first silence after a moment, and comes back after it:
    the level of the millisecond next to the silence, as a share of the level 20 to 30 ms away from it."""
    first = int((moment - start) * RATE)
    quiet = np.abs(recording[first:]).max(axis=1) < 1e-5
    gap = RATE // 50
    runs = np.convolve(quiet, np.ones(gap, int), "valid") == gap
    silence = first + int(np.argmax(runs))
    back = silence + gap + int(np.argmax(~quiet[silence - first + gap :]))
    millisecond = RATE // 1000

    def level(begin, end):
        return np.sqrt(np.mean(recording[begin:end] ** 2))

    stop = level(silence - millisecond, silence) / level(silence - 30 * millisecond, silence - 20 * millisecond)
    resume = level(back, back + millisecond) / level(back + 20 * millisecond, back + 30 * millisecond)
    return stop, resume


def dropouts(samples):
    """The times that the sound stops for a millisecond or more and goes on, as it does when the output runs dry."""
    quiet = np.abs(samples).max(axis=1) < 1e-7
    edges = np.flatnonzero(np.diff(quiet.astype(int)))
    runs = np.diff(edges)[::2] if quiet[0] == 0 else np.diff(edges)[1::2]
    return int(np.count_nonzero(runs >= RATE // 1000))


def segment(recording, start, begin, end):
    return recording[int((begin - start) * RATE) : int((end - start) * RATE)]


def skip_splash_at_once(player, xtest):
    """Clicks from the start until the title is up, as an impatient player does; the language is known by now. The right
    button skips the splash and does nothing on the title, whose Start then has the focus under the pointer."""
    started = time.monotonic()
    for click in itertools.count():
        if player.has_focus(START):
            break
        if time.monotonic() - started > PATIENCE:
            raise TimeoutError("The splash could not be skipped.")
        # A move made before the window is up may never be reported to it, so the pointer keeps moving a little.
        player.move_pointer((START[0] + click % 2, START[1]))
        xtest.button(True, RIGHT_BUTTON)
        time.sleep(0.02)
        xtest.button(False, RIGHT_BUTTON)
        time.sleep(0.03)
    time.sleep(2)  # For the title's line to be heard out.


def splash_lines(program, folder, content):
    """How long after the company line begins the title's line does, and how long the company line is, with the splash
    skipped at once. The sound server has just started, as one does with the desktop: it takes its first output only
    after a while, up to two seconds, which the splash must wait for."""
    server = SoundServer(folder / "splash")
    with Player(program, folder, server.output_for_game()) as player:
        skip_splash_at_once(player, Xtest())
    recording, _ = server.stop()
    both = recording.sum(axis=1)
    company, title = (load_ogg(content / "sounds" / f"{name}.ogg").astype(np.float64) for name in ("snd_en_company", "snd_en_game_intro"))
    company_at, title_at = (int(np.argmax(np.correlate(both, line, "valid"))) for line in (company, title))
    return (title_at - company_at) / RATE, len(company) / RATE


def test(program, folder):
    server = SoundServer(folder / "sound")
    program, content = install_with_level(program, folder)
    shot_template = load_ogg(content / "sounds" / "snd_gun.ogg")
    with Player(program, folder, server.output_for_game()) as player:
        xtest, flashes = Xtest(), Flashes(folder)
        player.point_at(ENGLISH)
        player.press(("Return", START), ("Return", SLOT_1), ("Return", KEY_0), ("Up", NAMING_BACK), ("Right", FINISH))
        player.press(("Return", MISSIONS), ("Return", MISSION_1), ("Return", RESUME))
        xtest.key("Return", True), xtest.key("Return", False)
        player.wait_for("the briefing to close", lambda: shows_health_bar(player))

        xtest.key("s", True)
        time.sleep(0.4)
        xtest.key("s", False)
        player.move_pointer(NORTH)
        time.sleep(2.5)  # The announcer names the pistols.
        music_from = time.monotonic()
        time.sleep(3)
        presses = []
        for _ in range(SHOTS):
            presses.append(xtest.button(True))
            time.sleep(0.05)
            xtest.button(False)
            time.sleep(0.6)
        music_to = presses[0]

        pause = xtest.key("Escape", True)
        xtest.key("Escape", False)
        player.point_at(RESUME)
        time.sleep(0.3)
        xtest.button(True), xtest.button(False)
        player.wait_for("the pause to end", lambda: shows_health_bar(player))

        player.move_pointer(EAST)
        xtest.key("d", True)
        time.sleep(0.3)
        xtest.key("d", False)
        fight_from = xtest.button(True)
        time.sleep(6)
        fight_to = xtest.button(False)
        time.sleep(0.3)
        flash_moments = flashes.stop()
    recording, start = server.stop()
    if os.environ.get("HEARD_KEEP"):
        np.savez(os.environ["HEARD_KEEP"], recording=recording, start=start, flashes=flash_moments, presses=presses,
                 pause=pause, music=(music_from, music_to), fight=(fight_from, fight_to))

    heard = onsets_of(recording, shot_template.astype(np.float64), start, presses)
    after_press = [onset - press for (onset, _), press in zip(heard, presses)]
    after_flash = [onset - min((f for f in flash_moments if f > press), default=np.inf)
                   for (onset, _), press in zip(heard, presses)]  # fmt: skip
    stop, resume = jumps_at_silence(recording, start, pause)
    walking = loudness(segment(recording, start, music_from, music_to))
    # A few seconds of a track say little of its loudness, and all are mastered alike: the files say it better.
    tracks = sorted((content / "sounds").glob("snd_music_*.ogg"))
    music = np.mean([loudness(load_ogg(track)) for track in tracks]) + 20 * np.log10(DEFAULT_MUSIC_VOLUME)
    # As a player hears the shot: from the middle, at the level at which it was found in the recording.
    shot = loudest_moment(np.outer(shot_template, [0.5, 0.5]) * np.median([gain for _, gain in heard]))
    fight = loudness(segment(recording, start, fight_from, fight_to))
    peak = true_peak(recording)
    gaps = dropouts(segment(recording, start, music_from, pause)) + dropouts(segment(recording, start, fight_from, fight_to))
    # Wine plays on while a new sound server holds its output back, and what it plays meanwhile is lost, the company
    # line with it: there is nothing to hear the title's line against.
    title_after, company_length = (np.inf, 0) if RUNNER else splash_lines(program, folder, content)

    print(f"shot after press (ms): {', '.join(f'{delay * 1000:.0f}' for delay in after_press)}")
    print(f"shot after flash (ms): {', '.join(f'{delay * 1000:.0f}' for delay in after_flash)}")
    print(f"at the pause the last millisecond is at {stop:.2f} of the level before it, and the first after at {resume:.2f}")
    print(f"underruns: {len(server.underruns)}, dropouts: {gaps}", *server.underruns[:6], sep="\n  ")
    if not RUNNER:
        print(f"the title's line begins {title_after:.2f} s after the company line, which lasts {company_length:.2f} s")
    print(f"music {music:.1f} LUFS (here {walking:.1f}), a pistol shot {shot:.1f} LUFS momentary, the fight {fight:.1f} LUFS, peak {peak:.1f} dBTP")
    failures = [
        f"a shot is heard {max(after_flash) * 1000:.0f} ms after its flash" * bool(max(after_flash) > LATEST_AFTER_FLASH),
        f"a shot is heard {max(after_press) * 1000:.0f} ms after the press" * bool(max(after_press) > LATEST_AFTER_PRESS),
        f"the pause cuts the sound off at {stop:.2f} of its level" * bool(stop > STEEPEST_JUMP),
        f"the sound comes back after a pause at {resume:.2f} of its level" * bool(resume > STEEPEST_JUMP),
        f"a shot ({shot:.1f} LUFS) is quieter than the music ({music:.1f})" * bool(shot < music),
        f"the fight ({fight:.1f} LUFS) is barely above the music ({walking:.1f})" * bool(fight < walking + FIGHT_OVER_MUSIC),
        f"the mix peaks at {peak:.1f} dBTP" * bool(peak > HIGHEST_PEAK),
        f"the title's line begins {title_after:.2f} s into the company line" * bool(title_after < company_length - OVERLAP_HEARD),
    ]
    if any(failures):
        sys.exit("\n".join(filter(None, failures)))


if __name__ == "__main__":
    run_in_window(test)
