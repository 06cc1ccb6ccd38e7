"""Burnt-out cars from above, nose to the right. Their flanks and side windows are the slivers along the edges."""

import numpy as np

from props.figures import box, disc, oval, polar, polygon, slab, stroke, wander
from props.fittings import BLACK, STEEL, blood, bolt, vent
from props.surface import Surface, recipes

SCREEN_TOP, SCREEN_FOOT = 7.1, 18.5


class Wreck(Surface):
    """A car's shell. The cab stands between `cab_rear` and the windscreen; `waist` is half its width."""

    def __init__(self, name, paint, cab_rear, roof_rear, waist):
        super().__init__(name, (-40, -20, 40, 20), 5)
        self.paintwork = self.mottled(*paint, 18)
        self.cab_rear, self.roof_rear, self.waist, self.eaves = cab_rear, roof_rear, waist, waist - 1.8
        self.fill(BLACK)
        self.add(box(-39, -20.4, 39, 20.4, 6), self.paintwork, rise=3, bevel=6, gloss=0.3)
        self.add(box(roof_rear, -self.eaves, SCREEN_TOP, self.eaves, 2.5), self.paintwork * 1.08, 2, 5, z=4, gloss=0.3)
        self.bonnet = box(20.3, -13.5, 35.5, 13.5, 2.5)
        self.add(self.bonnet, self.paintwork, rise=0.5, bevel=2, gloss=0.3)
        self.carve(self.bonnet.rim(0.4))
        for side in -1, 1:
            self.add(stroke([(22, 7 * side), (34, 4.5 * side)], 0.7), self.paintwork, 0.35, 0.7, gloss=0.3)
        if cab_rear > -30:
            self.carve(box(-35.5, -13.5, cab_rear - 1, 13.5, 2).rim(0.4))
        self.height += 0.22 * self.noise(14, 4, falloff=1.5)

    def burn(self, *seats_of_fire):
        """Blisters the paint around each (x, y, radius): soot, then rust, then ash where it was hottest."""
        heat = np.max([1 - np.hypot(self.x - x, self.y - y) / radius for x, y, radius in seats_of_fire], axis=0)
        heat = heat + 0.13 * self.noise(11, falloff=1.3)
        self.scratch(40, "#d8d2c4", 6, 0.35)
        self.rust(1.9, 7, bias=np.abs(self.y) / 26)
        self.stain("#17120f", np.clip((heat + 0.5) * 1.7, 0, 0.92))
        self.stain(self.mottled("#4a2511", "#a05a26", 3), np.clip((heat - 0.22) * 7, 0, 0.95))
        self.stain(self.mottled("#57514b", "#a39c90", 2), np.clip((heat - 0.58) * 4, 0, 0.85))
        self.height += 0.05 * self.noise(1.2) * np.clip(heat + 0.3, 0, 1)
        self.grime(0.42)

    def window(self, pane, hole):
        """Sooty glass, crazed around a hole that is knocked through at (x, y, radius)."""
        sheen = np.clip(0.35 + 0.3 * np.sin((self.x * 0.8 + self.y) / 3.2), 0, 1)
        self.add(pane.grown(0.45), BLACK, rise=0, z=3.2)
        self.add(pane, "#27383f", rise=0, z=3.1)
        self.paint(pane, "#86a0a5", sheen * 0.7)
        *centre, radius = hole
        ways = np.sort(self.random.uniform(0, 2 * np.pi, 4)).tolist() + list(np.arange(14) * np.pi / 7)
        for way in ways:
            self.paint(stroke(wander(self.random, centre, way, radius * 2.1, 4, 0.2), 0.13) & pane, "#dbe9ea", 0.7)
        gap = polygon([polar(radius * self.random.uniform(0.6, 1.3), way, centre) for way in sorted(ways)]) & pane
        self.paint(pane, "#17120f", 0.7 * self.patches(0, 9, 0.7))
        self.paint(gap.grown(0.3) & pane, "#dbe9ea", 0.85)
        self.paint(gap, self.mottled("#060505", "#2a1c14", 5))

    def glaze(self, front_hole, rear_hole):
        def pane(top_x, foot_x):
            inset = np.sign(foot_x - top_x) * min(1.5, abs(foot_x - top_x) * 0.4)
            top, foot = self.eaves - 2.6, self.waist - 2.2
            return polygon([(top_x + inset, -top), (foot_x - inset * 1.3, -foot), (foot_x - inset * 0.7, 0),
                            (foot_x - inset * 1.3, foot), (top_x + inset, top)]).grown(abs(inset) * 0.6)

        self.window(pane(SCREEN_TOP, SCREEN_FOOT), front_hole)
        self.window(pane(self.roof_rear, self.cab_rear), rear_hole)
        pillars = np.linspace(self.roof_rear, SCREEN_TOP + 2, 4 if self.cab_rear < -30 else 3)
        for side in -1, 1:
            self.add(stroke([(17.6, 8 * side - 3), (15, 8 * side + 4)], 0.25), BLACK, 0.3, 0.25)
            for rear, front in zip(pillars, pillars[1:]):
                self.paint(slab(((rear + front) / 2, side * (self.waist - 0.85)), front - rear - 1.6, 1.4), "#11181b")

    def trim(self):
        """Wheels, lamps and bumpers."""
        sill = (20 + self.waist) / 2
        for side in -1, 1:
            for axle in -24, 25:
                self.paint(oval((axle, side * 20), 7, (20 - self.waist) * 0.85), BLACK)
                self.paint(oval((axle, side * 20), 3, (20 - self.waist) * 0.4), "#6d655c")
            self.carve(stroke([(-2, side * sill), (-2, side * 20)], 0.2))
            self.add(slab((37.2, side * 12.5), 2.2, 5.5, side * 0.12, 1), "#e8e2bd" if side < 0 else "#37332d", 0.4, 1,
                     gloss=0.6, edge=0.7)
            self.add(slab((-37.3, side * 12.5), 1.8, 6, 0, 0.6), "#b3261a", 0.4, 0.8, gloss=0.5, edge=0.7)
            self.add(stroke([(side * 38.2, -17), (side * 39.3, -12), (side * 39.3, 12), (side * 38.2, 17)], 0.75),
                     self.mottled("#5f5a54", STEEL, 5), 0.7, 0.75, gloss=0.5, edge=0.4)
        for y in np.arange(-8, 8.1, 1.6):
            self.carve(slab((37.2, y), 2, 1.0), dark=0.85)
        outline = box(*self.bounds, 5.5)
        self.darken_border(0.8, 0.75, outline)
        self.cut(self.whole.grown(1) - outline.grown(0.1))
        return self.lit()

    def bare_engine(self):
        """Shows what was under the bonnet."""
        self.add(self.bonnet.grown(-0.5), "#15110f", rise=-1.5, bevel=0.5, ragged=0.15)
        iron = self.mottled("#4b423a", "#8a8178", 3)
        self.add(box(22.5, -6, 32, 6, 1), iron, 1.2, 1, gloss=0.3, edge=0.4)
        for side in -1, 1:
            self.add(slab((27.2, side * 4.4), 9, 2.6, 0, 1), self.mottled("#5b2d15", "#9b5524", 2), 0.7, 1, edge=0.4)
            self.add(stroke([(24, side * 6), (25, side * 9.5), (31, side * 10.5), (33, side * 8)], 0.55), iron, 0.8)
        self.add(disc((27, 0), 3), iron * 1.25, 1, 1.2, gloss=0.4, edge=0.6)
        bolt(self, (27, 0))
        self.add(box(33, -9, 34.8, 9), iron, 1, 0.4, edge=0.5)


def estate():
    car = Wreck("estate", ("#8f221a", "#bd3f2b"), -36, -33.6, 18)
    for y in -7.5, -2.5, 2.5, 7.5:
        car.add(stroke([(-29, y), (1, y)], 0.6), car.paintwork, 0.3, 0.6, gloss=0.3)
    car.burn((29, 3, 15), (-14, -13, 15))
    car.bare_engine()
    car.glaze((12.5, -5, 5.5), (-35, 6, 3))
    rack = car.mottled("#55504a", STEEL, 6)
    for x in -27, -15, -3:
        car.add(stroke([(x, -12), (x, 12)], 0.55), rack, 0.9, 0.55, gloss=0.4, edge=0.3)
    for y in -12, 12:
        car.add(stroke([(-30, y), (1, y)], 0.7), rack, 1.1, 0.7, gloss=0.4, edge=0.3)
    suitcase = slab((-21, 4), 13, 10, 0.12, 1.2)
    car.add(suitcase, car.mottled("#57391f", "#8d6637", 4), 1.4, 1.2, z=7.5, edge=0.6)
    for x in -24.5, -17.5:
        car.add(slab((x, 4 + (x + 21) * 0.12), 1, 10.6, 0.12), "#2b2018", 0.2, 0.3)
    return car.trim()


def saloon():
    car = Wreck("saloon", ("#356284", "#6595b0"), -26, -13.6, 18.6)
    car.paint(box(-40, -4.2, 36, -1.2) | box(-40, 1.2, 36, 4.2), "#dcd8c8", 0.9)
    car.add(stroke([(24, -13), (27, -4), (25.5, 3), (29, 13)], 2), car.colour.copy(), 1.1, 2, gloss=0.3)
    car.burn((-9, 12, 16), (35, -13, 9))
    car.glaze((13, 5, 6.5), (-20, 3, 7))
    car.window(box(-5.5, -7.5, 2.5, 7.5, 1), (-2, 2, 4.5))
    blood(car, (23, 7), 2.6)
    return car.trim()


def taxi():
    car = Wreck("taxi", ("#c8931c", "#ebc23c"), -26, -13.6, 18.6)
    for column, x in enumerate(np.arange(-11.5, 5, 1.8)):
        for side in -1, 1:
            car.paint(slab((x, side * (12 + 1.8 * (column % 2))), 1.8, 1.8), BLACK, 0.9)
    vent(car, 23, -3, 30, 3, 5)
    car.burn((-32, -5, 20), (27, 12, 12))
    car.glaze((12.5, 6, 4), (-20, -4, 8))
    car.add(box(-5.5, -6, -0.5, 6, 1.2), car.mottled("#b9ad8c", "#f1e8cb", 3), 1.8, 1.6, gloss=0.3, edge=0.7)
    for y in np.arange(-4, 4.1, 2):
        car.paint(slab((-3, y), 1.8, 1), BLACK, 0.75)
    for hole in (31, -8), (27.5, -9.5), (33, -4), (3, -7):
        car.paint(disc(hole, 0.95), "#c9c6bd", ragged=0.15)
        car.carve(disc(hole, 0.5), dark=0.95)
    return car.trim()


RECIPES = recipes(txt_car=estate, txt_car_2=saloon, txt_car_3=taxi)
