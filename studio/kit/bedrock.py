"""The one stone that cliffs and boulders are made of, so that they merge where they overlap."""

STONE = "#8a8072"
STONE_TONES = ("#5a5147", "#776c5e", "#8f8473", "#a89d8a")
MOSS = "#565a3a"
LICHEN = "#b0aa90"
