#!/usr/bin/env python3
"""Plays the real program in a real window into a mission: walks, shoots, pauses, and quits to the results.

Usage: mission.py PROGRAM
"""

import shutil

from first_start import ENGLISH, FINISH, KEY_0, MISSIONS, NAMING_BACK, SLOT_1, START
from real_window import Player, run_in_window, to_pixel, xdotool

MISSION_1 = (116, 170)
RESUME, QUIT = (320, 200), (320, 320)
RETRY = (320, 407)
EAST, HEALTH_BAR = (520, 240), (13, 32)

# In place of the first mission, so that a change to that cannot break this test. The only weapon lies at the south
# wall, in line with one zombie; the other zombie is shut in, and keeps the mission from ending.
LEVEL = """
floor = "cement"
alerts = [{ cells = [0, 0, 11, 5], left = 9000 }]
plan = '''
############
#@......#z$#
#.......####
#..........#
#1......z..#
############
'''
"""


def install_with_level(program, folder):
    content = folder / "game" / "content"
    shutil.copytree(program.parent / "content", content)
    (content / "levels" / "mission_facility.toml").write_text(LEVEL)
    return shutil.copy(program, content.parent)


def shows_health_bar(player):
    return all(green > 150 and red < 60 for red, green, _ in player.colours_across(HEALTH_BAR))


def test(program, folder):
    with Player(install_with_level(program, folder), folder) as player:
        player.point_at(ENGLISH)
        player.press(("Return", START), ("Return", SLOT_1), ("Return", KEY_0), ("Up", NAMING_BACK), ("Right", FINISH))
        player.press(("Return", MISSIONS), ("Return", MISSION_1), ("Return", RESUME))

        xdotool("key", "Return", "mousemove", *to_pixel(EAST))
        player.wait_for("the briefing to close", lambda: shows_health_bar(player))
        xdotool("keydown", "s", "mousedown", 1)
        player.wait_for_stored("Save_1", "Stats", "Kills", "1")
        xdotool("keyup", "s", "mouseup", 1, "key", "Escape")

        player.point_at(RESUME)
        player.press(("Up", QUIT), ("Return", RETRY), ("Escape", MISSION_1), ("Escape", MISSIONS))
        player.press(("Escape", SLOT_1), ("Escape", START))
        player.quit_from_title()


if __name__ == "__main__":
    run_in_window(test)
