"""Furniture and litter of the office and the facility."""

import numpy as np

from props.figures import box, disc, oval, polar, slab, stroke, wander
from props.fittings import BLACK, STEEL, blood, bolt, sheet_of_paper, stripes, vent, wood
from props.surface import Surface, atlas, recipes, rgb

WALNUT = ("#57341b", "#a4703d")
CASING = ("#7f8688", "#a5aba8")


def keyboard(surface, centre, columns, colour, keys):
    surface.add(slab(centre, columns * 1.25 + 0.9, 4.7, 0, 0.4), colour, 0.5, 0.3, edge=0.6)
    for column in np.arange(columns) - (columns - 1) / 2:
        for row in -1, 0, 1:
            surface.add(slab((centre[0] + column * 1.25, centre[1] + row * 1.25), 0.95, 0.95), keys, 0.2, 0.2)


def desk_top():
    top = Surface("desk", (-22, -13, 22, 13), 5)
    top.fill("#24150a").add(top.whole, wood(top, *WALNUT), 0.7, 0.9, gloss=0.15)
    top.scratch(20, "#d6ad76")
    top.paint(disc((10.5, -8), 1.7).rim(0.35), "#2f1a0b", 0.5)
    top.add(box(-10, -1, 9, 10.5, 0.6), top.mottled("#24402f", "#35573f"), 0.15, 0.2, edge=0.4)
    top.add(stroke([(-1, 3), (0.5, -1), (-2, -5)], 0.2), BLACK, 0.2, 0.2)
    top.add(box(-6, -11.8, 4, -5, 1.5), "#aaa693", 2.2, 2, gloss=0.2, edge=0.5)
    vent(top, -4, -10.6, 2, -7.5, 6)
    top.add(box(-8, -6.4, 6, -1.8, 0.6), "#c9c5b1", 0.6, 0.5, z=3, edge=0.5)
    top.add(box(-7, -4.6, 5, -2.3, 0.3), "#3f8f9a", -0.2, 0.2, gloss=0.5, edge=0.7)
    keyboard(top, (-2, 5), 10, "#77735f", "#ddd8c3")
    top.add(oval((6.8, 5.5), 1.1, 1.7), "#d3cfba", 0.8, 1.1, gloss=0.3, edge=0.5)
    top.add(slab((-16, -4.5), 8.4, 11, -0.12), "#c29a4c", 0.3, 0.2, edge=0.5)
    sheet_of_paper(top, (-16, -4), 0.1, (6.8, 9))
    sheet_of_paper(top, (15.5, 4.5), -0.3, (7, 9.4))
    top.add(stroke([(-18, 8.5), (-13, 6)], 0.35), "#27438f", 0.4, 0.35, gloss=0.5)
    top.add(disc((17.6, -7), 1.1).rim(0.5), "#d9d4c6", 0.8, 0.3)
    top.add(disc((15.4, -7.5), 2), "#e8e4d8", 1.6, 0.4, gloss=0.4, edge=0.4)
    top.add(disc((15.4, -7.5), 1.45), "#38200e", -0.5, 0.3, gloss=0.3)
    blood(top, (14, 8.5), 1.9)
    top.grime(0.15)
    top.darken_border(0.7)
    return top.lit()


def desk_side(width, drawers):
    side = Surface("desk side", (-width / 2, 0, width / 2, 22))
    timber = wood(side, *WALNUT) * 0.8
    side.fill(timber).add(box(-width, -1, width, 2.2), timber * 1.15, 1, 0.5)
    if drawers:
        side.add(box(-9, 6, 9, 23), "#120b06", -2, 0.5)
        for x, y in ((x, y) for x in (-15.5, 15.5) for y in (6, 12, 18)):
            side.add(slab((x, y), 10.5, 5.2), timber * 1.1, 0.4, 0.4, edge=0.6)
            side.add(slab((x, y), 3.6, 0.8, 0, 0.4), "#d2b25e", 0.5, 0.4, gloss=0.5)
    else:
        side.add(box(2.5 - width / 2, 4.5, width / 2 - 2.5, 19.5), timber * 0.85, -0.5, 0.8)
    side.darken_border()
    return side.lit()


def desk():
    end = desk_side(26, drawers=False)
    return atlas((384, 448), [(desk_side(44, drawers=False), (0, 0, 0.5156, 0.3281)),
                              (desk_side(44, drawers=True), (0, 0.3766, 0.5156, 0.6875)),
                              (end, (0.6094, 0.0172, 0.875, 0.3281)), (end, (0.5938, 0.3766, 0.875, 0.6875)),
                              (desk_top().rotate(180), (0, 0.7244, 0.5181, 0.9944))], "#24150a")


def couch():
    """From above with its back to the left. Its sides borrow from the same picture."""
    surface = Surface("couch", (-31.875, -37.5, 24.375, 37.5))
    leather = surface.mottled("#6b3520", "#a35c34", 9)
    surface.fill(leather * 0.55)
    for y in -14.2, 0, 14.2:
        surface.add(slab((4, y), 16.6, 14, 0, 2), leather * 1.12, 2, 3.5, z=0, gloss=0.22, edge=0.5)
        surface.carve(slab((4, y), 14.8, 12.2, 0, 1.6).rim(0.2), 0.1, 0.3)
    for side in -1, 1:
        surface.add(slab((4, side * 26.3), 20, 10, 0, 2.5), leather, 2.6, 4.5, z=2, gloss=0.25, edge=0.6)
    surface.add(box(-14.1, -32.5, -3.7, 32.5, 2.5), leather, 2.6, 4.5, z=3.5, gloss=0.25, edge=0.6)
    for y in np.linspace(-25, 25, 8):
        surface.height -= 0.8 * np.exp(-((surface.x + 8.7) ** 2 + (surface.y - y) ** 2) / 3)
        surface.carve(stroke([(-13, y), (-4.5, y)], 0.12), 0.15, 0.3)
        bolt(surface, (-8.7, y), 0.55, "#3a1b0e")
    surface.height += 0.05 * surface.noise(3, 1, (1, 3))
    surface.stain("#c79b6c", 0.4 * surface.patches(1.2, 6, 1.5))
    for offset in -1.8, 0, 1.8:
        tear = stroke(wander(surface.random, (0, 11 + offset), 0.55, 9.5, 4, 0.15), 0.65, 0.15)
        surface.carve(tear.grown(0.3))
        surface.add(tear, "#e3d3a0", 0.3, ragged=0.1)
    surface.add(slab((2, -15.5), 8.5, 8.5, 0.45, 1.8), surface.mottled("#8d8a55", "#b5ad73", 2), 2, 4, z=2, edge=0.6)
    blood(surface, (7, -2), 2.3)
    surface.grime(0.2)
    return surface.lit()


def monitor(panel, screen, tint):
    panel.add(screen.grown(0.8), "#24282a", 0.5, 0.5, edge=0.4)
    panel.add(screen, rgb(tint) * 0.16, -0.2, 0.4)
    panel.paint(screen.grown(-1.5), tint, 0.17, soft=3)


def terminal_panel():
    panel = Surface("terminal", (-24, 0, 24, 18), 6)
    random = panel.random
    panel.fill(BLACK).add(panel.whole, panel.mottled(*CASING), 0.8, 0.9, gloss=0.2)
    panel.scratch(16, "#dfe3e0")
    panel.grime()
    green, amber = "#6dff8e", "#ffb53a"
    monitor(panel, box(-8.5, 1.9, 8.5, 10.3, 0.8), green)
    letters = 0.9 - 0.8 * panel.patches(0.6, 1.5, 9)
    for y in np.arange(2.9, 9.4, 1.3):
        panel.paint(box(-7.3, y, random.uniform(-3, 7), y + 0.6), green, letters)
    monitor(panel, disc((-16.5, 6.3), 4.2), "#58d8ff")
    for radius in 1.6, 3.2:
        panel.paint(disc((-16.5, 6.3), radius).rim(0.2), "#58d8ff", 0.7)
    panel.paint(stroke([(-16.5, 6.3), (-13.6, 3.8)], 0.25), "#c9f4ff")
    monitor(panel, box(12, 1.9, 21.5, 6.6, 0.5), amber)
    panel.paint(stroke([(12.5 + k * 0.85, 4.3 + y) for k, y in enumerate((0, 0, 0, -1.7, 1.6, -0.5, 0, 0, 0, 0, 0))],
                       0.22), amber)
    for k, colour in enumerate(("#ff4032", amber, green, green, "#44494a")):
        panel.add(disc((12.7 + k * 2, 9.4), 0.72), colour, 0.4, 0.7, gloss=0.6, edge=0.5)
    keyboard(panel, (0, 14.3), 13, "#2c3032", "#c9ccc4")
    for x in np.arange(-21, -11, 2.6):
        panel.carve(slab((x, 14.3), 0.5, 4.2))
        panel.add(slab((x, random.uniform(13, 15.6)), 1.7, 1, 0, 0.2), "#e3e0d2", 0.6, 0.3, edge=0.4)
    panel.add(box(13.5, 11.7, 20, 16.8), stripes(panel, BLACK, "#e9bb1e", 2.4), 0.2, 0.2, edge=0.5)
    panel.add(disc((16.75, 14.25), 1.8), "#df2a1c", 1, 1.8, gloss=0.7, edge=0.6)
    panel.darken_border(0.6)
    return panel.lit()


def casing(width, depth, vents):
    surface = Surface("casing", (0, 0, width, depth), 5)
    surface.fill(BLACK).add(surface.whole, surface.mottled(*CASING) * 0.8, 0.6, 0.8, gloss=0.2)
    for left in np.arange(vents) * width / vents:
        surface.carve(box(left + 1.4, 1.4, left + width / vents - 1.4, depth - 1.4, 0.6).rim(0.25), 0.2, 0.5)
        vent(surface, left + 3, 3, left + width / vents - 3, depth - 3, 7)
    surface.rust(2)
    surface.grime()
    surface.darken_border(0.7)
    return surface.lit()


def terminal():
    return atlas((320, 256), [(terminal_panel(), (0, 0, 1, 0.5938)), (casing(48, 15, 3), (0, 0.5938, 1, 1)),
                              (casing(48, 11.25, 3), (0.4688, 0.5938, 0.9844, 0.7914))])


def paper_on_floor():
    surface = Surface("paper", (-24, -24, 24, 24), 4.5)
    random = surface.random
    surface.add(slab((-4, 3), 19, 12.5, 0.4, 0.5), "#c39c52", 0.2, 0.3, z=0, edge=0.4)
    pages = (-14, -13), (13, -12), (15, 9), (-13, 14), (1, -6), (3, 13), (-6, 1), (6, -14)
    for layer, centre in enumerate(pages):
        colour = ("#e6e1d0", "#d8d3c2", "#efece0", "#e6dc9c")[layer % 4]
        sheet_of_paper(surface, centre, random.uniform(0, 7), colour=colour, z=0.3 + layer * 0.1)
    surface.height += 0.16 * np.abs(surface.noise(8, 3))
    for centre in (-18, 0), (19, -1.5):
        for _ in range(7):
            crease = slab(polar(0.9, random.uniform(0, 7), centre), 2.6, 2, random.uniform(0, 7))
            surface.add(crease, "#e6e1d0", 0.6, 1, z=random.uniform(0.5, 1), edge=0.2)
    blood(surface, (6, 11), 2.4)
    surface.add(stroke([(7, 1), (12, -2)], 0.35), STEEL, 0.3, 0.35, z=1, gloss=0.4)
    surface.grime(0.2)
    return surface.lit(outline=0.22)


RECIPES = recipes(txt_desk=desk, txt_couch=couch, txt_terminal=terminal, txt_paper_on_floor=paper_on_floor)
