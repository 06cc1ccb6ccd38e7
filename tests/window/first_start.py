#!/usr/bin/env python3
"""Plays the real program in a real window from a first start, starts it again, and finds everything kept.

Usage: first_start.py PROGRAM
"""

from real_window import Player, run_in_window, xdotool

# Buttons, on the menus' grid of 640 by 480.
ENGLISH, SPANISH = (320, 216), (320, 264)
START = (320, 327)
SLOT_1, SLOT_2 = (248, 136), (392, 136)
KEY_0, KEY_7, NAME_FIELD = (104, 160), (104, 200), (320, 93)
NAMING_BACK, FINISH = (248, 447), (392, 447)
MISSIONS, BACK, SETTINGS = (248, 160), (320, 447), (320, 407)
TURN_SPEED, SETTINGS_BACK, RENAME = (164, 127), (164, 447), (164, 367)


def open_settings(player):
    player.press(("Up", BACK), ("Up", SETTINGS), ("Return", TURN_SPEED))


def quit_from_settings(player):
    player.press(("Escape", SETTINGS), ("Escape", SLOT_2), ("Escape", START))
    player.quit_from_title()


def first_run(player):
    player.point_at(ENGLISH)
    player.press(("Down", SPANISH), ("Return", START), ("Return", SLOT_1), ("Right", SLOT_2), ("Return", KEY_0))
    player.press(("Down", KEY_7))
    xdotool("key", "Return")
    player.wait_for_black("a name in the field", NAME_FIELD)
    player.press(("Up", KEY_0), ("Up", NAMING_BACK), ("Right", FINISH), ("Return", MISSIONS))
    open_settings(player)
    xdotool("key", "Right")
    player.wait_for_stored("Save_2", "Options", "Turn", "4")
    quit_from_settings(player)


def second_run(player):
    player.point_at(START)  # No language is asked for, and the slot asks for no name.
    player.press(("Return", SLOT_1), ("Right", SLOT_2), ("Return", MISSIONS))
    open_settings(player)
    player.press(("Up", SETTINGS_BACK), ("Up", RENAME), ("Return", KEY_0))
    player.wait_for_black("a name in the field", NAME_FIELD)
    player.press(("Escape", RENAME))

    player.point_at(TURN_SPEED)
    xdotool("click", 1)
    player.wait_for_stored("Save_2", "Options", "Turn", "4.5")  # One step on from where the first run left it.
    player.wait_for_stored("Save_2", "Other", "Name", "7")
    player.wait_for_stored("Temp", "Other", "Lang", "1")
    player.press(("Up", SETTINGS_BACK))
    quit_from_settings(player)


def test(program, folder):
    for run in first_run, second_run:
        with Player(program, folder) as player:
            run(player)


if __name__ == "__main__":
    run_in_window(test)
