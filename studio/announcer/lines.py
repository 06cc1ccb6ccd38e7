"""What the announcer says."""

# The name after "snd_en_" or "snd_es_": (English, Spanish).
LINES = {
    "nuke": ("Total destruction!", "¡Destrucción total!"),
    "one_shot_kill": ("One shot, one kill!", "¡Un tiro, una baja!"),
    "penetration": ("Armor piercing bullets!", "¡Balas perforantes!"),
    "pistols": ("Dual pistols!", "¡Pistolas dobles!"),
    "saw": ("Power saw!", "¡Sierra circular!"),
    "assault_rifle": ("Assault rifle!", "¡Rifle de asalto!"),
    "shotgun": ("Shotgun!", "¡Escopeta!"),
    "smg": ("Submachine gun!", "¡Subfusil!"),
    "health_pickup": ("Health restored!", "¡Salud recuperada!"),
    "turret_unlock": ("New turret available!", "¡Torreta desbloqueada!"),
    "turret_placed": ("Turret in position!", "¡Torreta colocada!"),
    "gameover_1": ("Game over!", "¡Fin de la partida!"),
    "gameover_2": ("You are one of them now.", "Ya eres uno de ellos."),
    "gameover_3": ("The dead have won.", "Los muertos han ganado."),
    "missions": ("Missions!", "¡Misiones!"),
    "onslaught": ("Onslaught!", "¡Embate!"),
    "defence": ("Defense!", "¡Defensa!"),
    "survival": ("Survival!", "¡Supervivencia!"),
    "co_op": ("Fight together!", "¡Modo cooperativo!"),
    "company": ("Quorvash Games presents.", "Quorvash Games presenta."),
    "mission_complete": ("Mission complete!", "¡Misión cumplida!"),
    "objective_complete": ("Objective complete!", "¡Objetivo cumplido!"),
    "game_intro": ("Quorvash Tembrile!", None),
}

# Words as each voice must read them to say them right.
RESPELLINGS = {
    "en": {"Quorvash": "Kwor vash", "Tembrile": "Tem brill"},
    "es": {"Quorvash": "Cuórvash", "Games": "Gueims"},
}

TEXTS = {
    f"snd_{language}_{role}": text
    for role, texts in LINES.items()
    for language, text in zip(("en", "es"), texts)
    if text
}
