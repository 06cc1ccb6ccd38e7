"""Every effect, and how loud it is in the game."""

from functools import partial

from effects import creatures, things, weapons
from kit.audio import SOUND_TABLE, default_gain, save_ogg
from kit.meters import decibels, loudest_moment
from kit.noise import seeded
from kit.waves import highpass, master, rise, trim

LOOPS = ("snd_saw", "snd_heart_beat")
FILE_CEILING = -2.5  # The encoder overshoots a little.
HEARD_CEILING = -13  # Leaves room for several effects, the music and the announcer at once.

# The loudest moment of one play in LUFS at the default volumes, before OpenAL spreads it over two speakers, which takes
# 1.5 LU away; the design; what the design takes. Every gun is at least as loud as the music, and so are the dead nearby.
EFFECTS = {
    "snd_gun": (-21.5, weapons.pistols),
    "snd_mini_gun": (-21.5, weapons.rifle),
    "snd_shoty": (-23, weapons.shotgun),
    "snd_smg": (-23, weapons.smg, 2500),
    "snd_smg_2": (-23, weapons.smg, 2150),
    "snd_turret": (-40.5, weapons.turret),  # Five a second from every turret.
    "snd_saw": (-28.5, weapons.saw),
    "snd_zombies_1": (-24, creatures.groan, 2.1, (78, 104, 96, 84, 58), "muoaor", 1.18),
    "snd_zombies_2": (-24, creatures.groan, 1.7, (132, 158, 118, 126, 82), "eaarum", 1.02),
    "snd_zombies_3": (-24, creatures.groan, 2.4, (62, 70, 91, 66, 74, 48), "rroauom", 1.3),
    "snd_zombies_4": (-24, creatures.groan, 1.9, (165, 232, 214, 170, 112), "uoaeao", 0.9),
    "snd_zombie_attack_1": (-23.5, creatures.attack, 0.48, (120, 185, 150, 90), "raar", 1.08),
    "snd_zombie_attack_2": (-23.5, creatures.attack, 0.42, (210, 290, 240, 140), "ieaa", 0.92),
    "snd_zombie_attack_3": (-23.5, creatures.attack, 0.55, (85, 125, 132, 66), "oarum", 1.22),
    "snd_zombie_attack_4": (-23.5, creatures.attack, 0.45, (190, 130, 175, 100), "area", 1.0),
    "snd_squish": (-31.5, creatures.squish),
    "snd_spider_web": (-28.5, creatures.web),
    "snd_hit": (-39, creatures.bump),  # Repeats for as long as a player rubs along a wall.
    "snd_heart_beat": (-27.5, creatures.heartbeat),
    "snd_door": (-32, things.door),  # Always started twice, a frame apart.
    "snd_crate": (-26.5, things.crate),
    "snd_supplies_smash": (-27, things.supplies_smash, 120),
    "snd_supplies_smash_2": (-27, things.supplies_smash, 148),
    "snd_supplies_smash_3": (-27, things.supplies_smash, 181),
    "snd_pickup": (-27, things.pickup),
    "snd_health_pack": (-24, things.health_pack),
    "snd_gold_skull": (-23, things.gold_skull),
    "snd_gong": (-22, things.gong),
    "snd_jukebox": (-25, things.jukebox),
    "snd_key_1": (-31, things.key, 620),
    "snd_key_2": (-31, things.key, 500),
    "snd_key_fail": (-28, things.key_fail),
}


def bake(name, path):
    heard, design, *arguments = EFFECTS[name]
    samples = design(seeded(name), *arguments)
    if name not in LOOPS:
        samples = rise(trim(highpass(samples, 30)))
    turned_down = decibels(default_gain(name))
    ceiling = min(FILE_CEILING, HEARD_CEILING - turned_down)
    save_ogg(path, master(samples, loudest_moment, heard - turned_down, ceiling, name in LOOPS), quality=6)


SOURCES = [SOUND_TABLE]
RECIPES = {f"sounds/{name}.ogg": partial(bake, name) for name in EFFECTS}
