"""The mother: a woman's head and arms on a brood sac, carried above the walls on eight legs."""

from .anatomy import clawed_arm, dead_head, locks, rot
from .clay import Material
from .gore import BLOOD, BONE, CLOT, bloody, boil, entrails, pool, ribcage, spike, spine, wound
from .shapes import SIDES, ball, bend, curve, fused, heading, limb, mirrored, mix, plate
from .sheets import TABLE, recipes, wave

FLESH = Material("#e2c4ac", "#a87880", gloss=0.3, grain=0.06)
SAC = Material("#d88c90", "#9c4c6c", gloss=0.45, grain=0.05)
SHELL = Material("#a83448", "#5c1c34", gloss=0.6, grain=0.05)
HAIR = Material("#463848", "#282030", gloss=0.3)
# Hip, knee and foot of the right legs in the middle of their step, from back to front.
LEGS = (
    (-5 + 8j, -19 + 36j, -56 + 46j),
    (0 + 10j, -1 + 42j, -27 + 63j),
    (6 + 10j, 18 + 39j, 19 + 66j),
    (11 + 8j, 33 + 30j, 60 + 42j),
)
EGGS = ((-20 + 11j, 5.2), (-32 + 15j, 6.4), (-44 + 10j, 5.4), (-22 + 20j, 3), (-42 + 19j, 2.8), (-52 + 5j, 3))


def _leg(place, hip, knee, foot):
    """A fleshy thigh, a plated and barbed shin, and a point of bone."""
    ankle = bend(knee, foot, 0.1 * abs(foot - knee) * (1 if ((foot - knee) / (knee - hip)).imag < 0 else -1), 0.58)
    spike(place, ankle, foot, 2.3, 0)
    shin, length = place.along("shin", knee, ankle), abs(ankle - knee)
    for index in range(4):
        side = (-1) ** index
        spike(shin, length * (index + 1) / 5 + 1.5j * side, length * (index + 2) / 5 + 6j * side, 1.0, 0.5 * side)
    for share in 2 / 3, 1 / 3, 0:
        start, end = length * share, length * (share + 1 / 3)
        flare = plate(mirrored([end + 1.5, end + 0.6 + (3.1 - share) * 1j, start + (2.2 - share) * 1j]), 2.8, 0.3)
        shin.add(flare, SHELL).crease(0.2, 1.4, 8).paint(ball(end + 2, 3, 5), "#e08a70", soft=3, opacity=0.7)
    thigh, length = place.along("thigh", hip, knee), abs(knee - hip)
    muscle = rot(thigh.add(limb([0, length * 0.45, length], 3.0, 4.2, 2.2), FLESH)).crease(0.4, 2.6, 8)
    muscle.stain("#7c2030", 5, 0.1, soft=1, stretch=4, opacity=0.7)
    muscle.paint(ball(length, length * 0.3), SHELL.colour, soft=7, ragged=0.8)
    thigh.add(ball(length, 4.2, 3.3), SHELL)
    spike(thigh, length + 1, length + 8, 1.8)


def _egg(place, phase, radius):
    """A blister of the sac, with an unborn burster turning in it."""
    throb = 1 + 0.06 * wave(phase, place.random.random())
    blister = boil(place.at("egg", scale=throb), 0, radius, "#c06a38", "#e8ff6a")
    if radius > 4:
        turn = heading(place.random.uniform(0, 360)) * radius
        tail = curve([turn * point for point in (0.2 - 0.2j, -0.45 - 0.4j, -0.45 + 0.4j, 0.1 + 0.42j)], radius / 5, 0.3)
        blister.paint(fused(ball(turn * (0.25 - 0.15j), radius * 0.28), tail), "#5a2418", soft=0.7, opacity=0.8)


def _sac(place, phase):
    """The brood sac. Returns its piece."""
    for side in SIDES:
        for turn in range(96, 180, 15):
            out = heading(turn)
            root = -32 + complex(out.real * 24.5, out.imag * 22.5)
            spike(place.at("fringe", side=side), root, root + heading(turn + 18) * 8, 2.0, -0.8)
    hide = place.add(ball(-32, 26, 23.5), SAC)
    hide.flatten(0.7)
    hide.stripes("#6c2444", 6.5, share=0.22, relief=-0.7, opacity=0.5)
    hide.veins("#5a1c50", 11, width=0.35, opacity=0.75, relief=0.3).veins(BLOOD, 5, opacity=0.5)
    for side in SIDES:
        for index, (centre, radius) in enumerate(EGGS):
            nest = place.at(f"nest{index}", centre + 1.2 * side, side=side)
            nest.add(ball(0, radius + 1.1), SAC, ragged=0.15, ink=0.05)
            _egg(nest, phase, radius)
    for index in range(7):
        scute = place.at("scute", -50 + 6.2 * index, scale=0.7 + 0.07 * index)
        scute.add(fused(ball(0, 5, 4), curve([3 - 7j, -1, 3 + 7j], 0.3, 3, 0.3), fillet=1.5), SHELL)
        spike(scute, 0, -6.5, 1.5, 0)
    return hide


def _thorax(place):
    back = fused(ball(3, 15, 13.5), limb([17 - 10j, 17 + 10j], 6), ball(15, 9), fillet=4)
    wound(rot(place.add(back, FLESH)), ball(3, 11, 10))
    ribcage(place.at("ribs", 2, scale=2.1), 5, 6, 1.9)
    spine(place, -9, 20, 9, 2.1)


def _head(place, phase, eyes):
    for side in SIDES:
        jaw = place.at("mandible", 2 + 3.4j, turn=9 * wave(phase), side=side)
        for tooth in 3.4, 5.2, 7:
            spike(jaw, tooth + 1j, tooth + 0.8 - 1.4j, 0.5, 0.2)
        mandible = jaw.add(curve([0, 5 + 3.2j, 10.5 - 1.2j], 1.4, 1.0, 0.1), SHELL, ink=0.1)
        mandible.paint(ball(10, 3), BONE.colour, soft=2)
    skull = dead_head(place, FLESH, gape=1.9 + 0.4 * wave(phase), eyes=eyes)
    bloody(skull, ball(5, 2, 4))
    for spot in 0.6, 0.2 - 2.2j, 0.2 + 2.2j:
        skull.paint(ball(spot, 0.8), CLOT, soft=0.4, relief=-0.3).paint(ball(spot, 0.42), eyes, glow=1)
    for side in SIDES:
        hair, sway = place.at("hair", side=side), 0.5j * side * wave(phase, 0.3)
        locks(hair, HAIR, -1.5 + 2j, range(70, 165, 11), 7.5, 0.75, -2.4, sweep=-3.5 + sway)
        locks(hair, HAIR, -1.4, range(178, 55, -13), 5.4, 0.8, -1.6)


def _arm(place, wrist, grasp):
    arm = place.at("arm", scale=1.8)
    clawed_arm(arm, 10 + 6.5j, bend(10 + 6.5j, wrist, 3.4), wrist, FLESH, grasp, 1.5, 6.2)


def walking(place, phase):
    place = place.at("mother", turn=-90)
    for side in SIDES:
        for index, (hip, knee, foot) in enumerate(LEGS):
            lag = index / 2 + side / 4 + index / 16
            step = 4.5 * wave(phase, lag) - 2j * max(0, wave(phase, lag - 0.25))
            _leg(place.at(f"leg{index}", side=side), hip, knee + step / 2, foot + step)
        _arm(place.at("arm", side=side), 22.5 + side * wave(phase) + 12.5j, 0.5 + 0.5 * wave(phase, side / 4))
    _sac(place.at("sac", turn=1.5 * wave(phase)), phase)
    _thorax(place)
    _head(place.at("head", 29, turn=3 * wave(phase, 0.2), scale=2.2), phase, "#ff3020")


def dead(place, phase):
    """Her legs drawn in and her sac split."""
    place = place.at("mother", turn=-90)
    pool(place.at("pool", -14), 42)
    for side in SIDES:
        for index, (hip, knee, _) in enumerate(LEGS):
            leg = place.at(f"leg{index}", side=side)
            knee = mix(hip, knee, leg.random.uniform(0.95, 1.2))
            curl = heading(leg.random.uniform(95, 140) * (1 if index < 3 else -0.8))
            _leg(leg, hip, knee, knee + (knee - hip) * curl * 0.85)
        _arm(place.at("arm", side=side), 22 + 3 * side + 11j, 1)
    sac = place.at("sac", turn=7)
    hide = sac.add(fused(ball(-30, 23, 20), ball(-38 + 9j, 14), ball(-27 - 12j, 12), fillet=3), SAC, ragged=0.1)
    bloody(hide.crease(0.7, 12, 0.5).veins("#5a1c50", 11, width=0.35, opacity=0.75), cover=0.06)
    rips = (limb([-32, -32 + heading(turn) * 19], 6, 0.4) for turn in range(20, 360, 58))
    wound(hide, fused(ball(-32, 12, 9), *rips)).paint(ball(-32, 12, 9), "#26060c", soft=6, gloss=0.1)
    entrails(sac, [-26, -30 - 10j, -40 - 7j, -34 + 1j, -44 + 4j, -48 - 12j, -58 - 12j, -55 - 2j], 1.7)
    entrails(sac, [-28 - 4j, -23 + 6j, -33 + 9j, -37 + 2j, -43 + 16j, -36 + 28j, -27 + 24j, -30 + 16j], 1.7)
    for centre, radius in (-33 - 3j, 4.4), (-22 + 13j, 3.4), (-47 + 11j, 3.8), (-27 - 17j, 3), (-46 - 22j, 3.6):
        boil(sac, centre, radius, "#7a6a30", "#a8a858")
    _thorax(place)
    _head(place.at("head", 28 + 2j, turn=28, scale=2.2), phase, "#5a5054")


SOURCES = [TABLE]
RECIPES = recipes({"spr_mother_zombie": walking, "spr_mother_zombie_dead": dead}, density=2.75)
