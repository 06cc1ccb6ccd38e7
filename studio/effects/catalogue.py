"""Every effect, and how loud it is in the game."""

from functools import partial

from effects import creatures, things, weapons
from kit.audio import SOUND_TABLE, default_gain, save_ogg
from kit.meters import decibels, loudest_moment
from kit.noise import seeded
from kit.waves import highpass, master, trim

LOOPS = ("snd_saw", "snd_heart_beat")
FILE_CEILING = -2.5  # The encoder overshoots a little.
HEARD_CEILING = -11  # Leaves room for several effects, the music and the announcer at once.

# The loudest moment of one play in LUFS, as heard at the default volumes; the design; what the design takes.
EFFECTS = {
    "snd_gun": (-28, weapons.pistols),
    "snd_mini_gun": (-30, weapons.rifle),
    "snd_shoty": (-21.5, weapons.shotgun),
    "snd_smg": (-26, weapons.smg, 2500),
    "snd_smg_2": (-26, weapons.smg, 2150),
    "snd_turret": (-38, weapons.turret),
    "snd_saw": (-27, weapons.saw),
    "snd_zombies_1": (-26, creatures.groan, 2.1, (78, 104, 96, 84, 58), "muoaor", 1.18),
    "snd_zombies_2": (-26, creatures.groan, 1.7, (132, 158, 118, 126, 82), "eaarum", 1.02),
    "snd_zombies_3": (-26, creatures.groan, 2.4, (62, 70, 91, 66, 74, 48), "rroauom", 1.3),
    "snd_zombies_4": (-26, creatures.groan, 1.9, (165, 232, 214, 170, 112), "uoaeao", 0.9),
    "snd_zombie_attack_1": (-23, creatures.attack, 0.48, (120, 185, 150, 90), "raar", 1.08),
    "snd_zombie_attack_2": (-23, creatures.attack, 0.42, (210, 290, 240, 140), "ieaa", 0.92),
    "snd_zombie_attack_3": (-23, creatures.attack, 0.55, (85, 125, 132, 66), "oarum", 1.22),
    "snd_zombie_attack_4": (-23, creatures.attack, 0.45, (190, 130, 175, 100), "area", 1.0),
    "snd_squish": (-29, creatures.squish),
    "snd_spider_web": (-26, creatures.web),
    "snd_hit": (-37, creatures.bump),
    "snd_heart_beat": (-24, creatures.heartbeat),
    "snd_door": (-30, things.door),
    "snd_crate": (-24, things.crate),
    "snd_supplies_smash": (-25, things.supplies_smash, 120),
    "snd_supplies_smash_2": (-25, things.supplies_smash, 148),
    "snd_supplies_smash_3": (-25, things.supplies_smash, 181),
    "snd_pickup": (-25, things.pickup),
    "snd_health_pack": (-22, things.health_pack),
    "snd_gold_skull": (-21, things.gold_skull),
    "snd_gong": (-20, things.gong),
    "snd_jukebox": (-23, things.jukebox),
    "snd_key_1": (-29, things.key, 620),
    "snd_key_2": (-29, things.key, 500),
    "snd_key_fail": (-26, things.key_fail),
}


def bake(name, path):
    heard, design, *arguments = EFFECTS[name]
    samples = design(seeded(name), *arguments)
    if name not in LOOPS:
        samples = trim(highpass(samples, 30))
    turned_down = decibels(default_gain(name))
    ceiling = min(FILE_CEILING, HEARD_CEILING - turned_down)
    save_ogg(path, master(samples, loudest_moment, heard - turned_down, ceiling, name in LOOPS), quality=6)


SOURCES = [SOUND_TABLE]
RECIPES = {f"sounds/{name}.ogg": partial(bake, name) for name in EFFECTS}
