"""A small plan in each map's colours, for its button and its briefing."""

from functools import partial

from PIL import Image, ImageDraw

from kit.noise import seeded, tiling_noise
from kit.pictures import save, to_array, to_image

SIDE = 96
# Ground, way, obstacles, and whether these are walls.
MAPS = {
    "facility": ("#6f777c", "#99a0a0", "#30363c", True),
    "snow": ("#e6edf3", "#626670", "#35594a", False),
    "jungle": ("#4b7432", "#7b6240", "#1f4420", False),
    "office": ("#a4794c", "#66748c", "#e2dbc8", True),
    "desert": ("#d3b072", "#b58c54", "#7b5d42", False),
    "farm": ("#769440", "#8b6a42", "#d6b348", False),
    "labs": ("#cddcda", "#79aaa8", "#3c5058", True),
    "beach": ("#e6d09a", "#3d93b8", "#43803a", False),
}


def tile(name, variant):
    ground, way, obstacle, walled = MAPS[name]
    random = seeded(f"{name} {variant}")
    image = Image.new("RGB", (SIDE * 4, SIDE * 4), ground)
    pen = ImageDraw.Draw(image)
    left, right = random.integers(110, 270, 2)
    pen.line([(-40, left), (424, left if walled else right)], way, 90)
    for x, y in random.integers(0, 8, (12, 2)) * 48 + 24:
        if walled:
            pen.line([(x - 96, y), (x, y), (x, y + 96)], obstacle, 14)
        else:
            pen.ellipse([x - 24, y - 24, x + 24, y + 24], obstacle, "#201a14", 4)
    pen.rectangle([0, 0, SIDE * 4 - 1, SIDE * 4 - 1], outline="#150d0b", width=12)
    colours = to_array(image.resize((SIDE, SIDE), Image.LANCZOS))[..., :3]
    return to_image(colours * (1 + 0.06 * tiling_noise(random, (SIDE, SIDE), 24))[..., None])


def sheet(levels, columns, path):
    save(path, [tile(*level) for level in levels], columns)


RECIPES = {
    "images/spr_levels_missions.png": partial(sheet, [(name, variant) for variant in (1, 2) for name in MAPS], 4),
    "images/spr_levels_onslaught.png": partial(sheet, [(name, "onslaught") for name in MAPS], 4),
    "images/spr_levels_defence.png": partial(sheet, [(name, "defence") for name in MAPS], 4),
    "images/spr_levels_survival.png": partial(sheet, [("desert", "survival")] * 5, 5),
}
