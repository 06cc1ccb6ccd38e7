"""What the announcer says."""

# The name after "snd_en_" or "snd_es_": (English, Spanish).
LINES = {
    "nuke": ("Total destruction!", "¡Destrucción total!"),
    "one_shot_kill": ("One shot, one kill!", "¡Un tiro, una baja!"),
    "penetration": ("Armor piercing rounds!", "¡Balas perforantes!"),
    "pistols": ("Dual pistols ready!", "¡Pistolas dobles!"),
    "saw": ("Saw blade ready!", "¡Sierra circular!"),
    "assault_rifle": ("Assault rifle!", "¡Rifle de asalto!"),
    "shotgun": ("Combat shotgun!", "¡Escopeta de combate!"),
    "smg": ("S M G!", "¡Subfusil!"),
    "health_pickup": ("Health restored!", "¡Salud recuperada!"),
    "turret_unlock": ("Sentry gun available!", "¡Torreta desbloqueada!"),
    "turret_placed": ("Sentry gun in position!", "¡Torreta colocada!"),
    "gameover_1": ("Game over!", "¡Fin de la partida!"),
    "gameover_2": ("You are one of them now.", "Ya eres uno de ellos."),
    "gameover_3": ("No one survived.", "Nadie sobrevivió."),
    "missions": ("Choose your mission!", "¡Elige tu misión!"),
    "onslaught": ("The onslaught!", "¡Embate!"),
    "defence": ("Defense mode!", "¡Modo defensa!"),
    "survival": ("Survival!", "¡Supervivencia!"),
    "co_op": ("Cooperative mode!", "¡Modo cooperativo!"),
    "company": ("Quorvash Games presents.", "Quorvash Games presenta."),
    "mission_complete": ("Mission accomplished!", "¡Misión cumplida!"),
    "objective_complete": ("Objective complete!", "¡Objetivo cumplido!"),
    "game_intro": ("Quorvash, Tembrile!", None),
}

# Foreign words as the Spanish voice must read them to say them right.
SPANISH_SPELLINGS = {"Quorvash": "Cuórvash", "Games": "Gueims"}

TEXTS = {
    f"snd_{language}_{role}": text
    for role, texts in LINES.items()
    for language, text in zip(("en", "es"), texts)
    if text
}
