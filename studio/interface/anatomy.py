"""The zombie of the menus, in pieces from back to front: a side view that can be posed, a hand, and a face."""

from typing import NamedTuple

import numpy as np

from .shapes import heading, line, oval, path, placed, through, tube


class Piece(NamedTuple):
    material: str
    shape: str
    creases: str = ""
    hollows: str = ""


def arranged(pieces, *placement, **options):
    """The pieces, each put through `placed`."""
    return [Piece(piece.material, *(placed(shape, *placement, **options) for shape in piece[1:])) for piece in pieces]


def outline(pieces):
    return "".join(piece.shape for piece in pieces)


def hand(curl=18, spread=1.0):
    """A clawing hand 100 long that points right from its wrist, thumb uppermost."""
    shape = path("M-6,-9 C8,-10 20,-19 44,-19 L51,-5 L49,9 L42,21 C26,21 10,11 -6,9Z")
    creases = ""
    fingers = [((14, -8), -52, 0.92), ((42, -14), -24, 1), ((46, -3), -7, 1.1), ((44, 7), 10, 1), ((38, 16), 30, 0.8)]
    for index, (root, angle, size) in enumerate(fingers):
        point, angle = np.array(root, dtype=float), angle * spread
        girth = 1.25 if index == 0 else 1
        joints = [(*point, 5.6 * girth)]
        for length, radius in (24, 4.7), (17, 3.8), (12, 2.7):
            step = heading(angle) * length * size
            joints += [(*(point + step / 2), radius * 0.8 * girth), (*(point + step), radius * girth)]
            point = point + step
            across = heading(angle + 90) * radius * 0.6
            creases += line(through([point - across, point + across]), 0.7)
            angle += curl
        shape += tube(*joints, (*(point + heading(angle - curl / 2) * 8), 0.3))
        if index:
            creases += tube((8, root[1] * 0.3, 0.1), (26, root[1] * 0.75, 0.55), (root[0] - 4, root[1], 0.1))
    return Piece("skin", shape, creases)


def forearm(length, curl=18, spread=1.0):
    """A hand with `length` of arm behind its wrist."""
    palm = hand(curl, spread)
    arm = tube((-length, 0, 10 + length / 40), (-length * 0.6, -1, 10 + length / 36), (-length * 0.25, 0, 10),
               (-6, 0, 9), (0, 0, 10.5))
    return palm._replace(shape=palm.shape + arm)


def arm(shoulder, upper, lower, wrist):
    """An arm in a torn sleeve. The three angles are clockwise from straight ahead."""
    elbow = shoulder + heading(upper) * 62
    end = elbow + heading(lower) * 58
    skin = tube((*shoulder, 11), (*(shoulder + heading(upper) * 28), 9.5), (*(elbow - heading(upper) * 9), 6.5),
                (*elbow, 7.5))
    skin += tube((*elbow, 7), (*(elbow + heading(lower) * 15), 8), (*(end - heading(lower) * 10), 4.4), (*end, 4.6))
    palm, = arranged([hand()], *end, 0.47, wrist)
    sleeve = Piece("shirt", path("M-10,-10 Q2,-18 20,-13 L42,-11 L34,-6 L45,-1 L35,3 L44,12 L40,25 L33,14 L27,21 "
                                 "L22,14 L0,16 Q-16,8 -10,-10Z"), line("M2,10 Q12,2 26,4 M8,-8 Q18,-3 29,-6", 0.7))
    bite = path("M12,-4 L20,-5 L24,-2 L33,-3 L29,2 L21,4 L15,2Z")
    return [palm._replace(shape=palm.shape + skin), Piece("wound", placed(bite, *elbow, turn=lower)),
            *arranged([sleeve], *shoulder, turn=upper)]


def profile(hair):
    """A howling head 115 high that faces right, with `hair` lank strands."""
    skull = path("M-38,12 C-52,-15 -38,-48 -4,-50 C20,-51 35,-38 37,-21 L42,-13 L35,-7 L45,8 L37,12 L39,20 L22,19 "
                 "L6,24 L16,43 L32,50 L30,64 C22,70 12,64 2,54 L-14,40 L-22,26Z")
    teeth = path("M39,19 L38,29 L34,27 L33,21 L31,29 L27,27 L26,21 L24,27 L20,25 L20,18Z "
                 "M15,43 L19,36 L22,38 L21,44 L26,39 L29,42 L28,46 L33,42 L35,45 L31,52Z")
    strands = ""
    for n in range(hair):
        x, y = heading(-75 - 115 * n / hair) * (40, 45) - (4, 2)
        fall = 30 + 14 * (n * 5 % 4) + hair * 1.5
        strands += tube((x + 8, y + 3, 3), (x - 12, y + 2, 3.4), (x - 21 - n % 3 * 4, y + fall * 0.45, 2),
                        (x - 20 - n % 4 * 4, y + fall, 0.2))
    creases = line("M-8,4 Q8,14 24,7 M-10,20 Q-4,40 14,54 M12,-24 L38,-15 M14,-34 Q24,-34 31,-28 "
                   "M-14,-4 C-26,-14 -30,8 -17,14", 1.5)
    return [Piece("bone", teeth), Piece("skin", skull, creases, oval(2, 22, 9, 11) + oval(0, -18, 9)),
            Piece("cavity", path("M11,-15 Q22,-19 34,-11 Q32,2 22,2 Q12,-2 11,-15Z")),
            Piece("eye", oval(25, -8, 5.5, 4.5)), Piece("hair", strands)]


def walker(near=(22, -2, 14), far=(-8, -20, -8), nod=8, hair=7):
    """A zombie 370 high lurching to the right, with its hips at the origin. `near` and `far` pose the arms."""
    trailing = Piece("trousers", path("M-24,-10 L14,0 C10,36 0,66 -10,92 L-40,128 L-42,117 L-52,127 L-51,114 L-62,114 "
                                      "L-36,78 C-34,50 -34,20 -24,-10Z"), line("M-32,78 L-16,84 M-30,68 L-14,70", 0.8))
    shin = Piece("skin", tube((-42, 110, 9), (-58, 130, 6.5), (-72, 148, 4.6))
                 + path("M-72,141 L-85,148 Q-86,156 -79,161 L-70,180 L-52,185 L-52,179 L-62,172 L-65,150Z"))
    leading = Piece("trousers", path("M-22,-12 L22,-12 C36,20 52,52 58,80 C58,104 50,134 51,164 L44,158 L39,167 "
                                     "L33,159 L25,165 C24,136 24,112 29,88 C10,64 -22,34 -22,-12Z"),
                    line("M29,88 L42,94 M27,80 L38,80 M-6,14 Q10,24 24,22 M4,38 Q18,48 32,46 M28,140 L44,148", 0.8))
    shoe = Piece("hair", path("M28,156 L47,156 L51,169 Q72,172 74,185 L25,185 Q23,172 28,156Z"))
    shirt = Piece("shirt", path("M26,-134 C0,-138 -22,-116 -26,-84 C-28,-60 -22,-40 -30,-14 L-42,18 L-28,6 L-27,28 "
                                "L-15,6 L-8,17 L-1,1 L9,20 L14,2 L27,14 L25,-8 L36,4 L28,-36 C36,-56 50,-80 49,-104 "
                                "L54,-108 L38,-118Z"),
                  line("M-20,-24 Q0,-16 20,-26 M-20,-10 Q-4,-6 8,-11 M-16,-92 Q-18,-66 -12,-46 M22,-132 L36,-108", 0.8))
    gash = Piece("wound", path("M0,-82 L14,-86 L22,-80 L36,-82 L31,-66 L24,-48 L17,-38 L10,-44 "
                               "L-1,-42 L1,-54 L-6,-64Z"))
    ribs = "".join(tube((1 + n, y - 3, 1.4), (14, y + 3, 2.3), (30 - 4 * n, y + 2, 1.3))
                   for n, y in enumerate((-76, -67, -58, -50)))
    neck = Piece("skin", tube((22, -116, 14), (42, -130, 9), (56, -142, 10)), line("M36,-120 L50,-136", 0.7))
    return [*arm(np.array([30, -112]), *far), shin, trailing, shoe, leading,
            Piece("skin", path("M42,62 L52,66 L57,82 L52,96 L47,86 L41,84 L44,74Z")), neck, shirt, gash,
            Piece("bone", ribs), *arranged(profile(hair), 62, -152, 0.52, nod), *arm(np.array([12, -106]), *near)]


def teeth(rows):
    """Crooked teeth from (x, y of the gum, length, lean)."""
    return "".join(tube((x, y, 3.1), (x + lean * 0.6, y + length * 0.6, 3.5), (x + lean, y + length, 2.5))
                   for x, y, length, lean in rows)


def face():
    """A snarling head 200 high, seen from the front, about the origin."""
    ears = path("M-54,-16 C-74,-34 -76,-4 -66,10 Q-62,24 -52,22Z M54,-16 L66,-22 L70,-12 L63,-7 L68,1 Q64,22 52,22Z")
    head = path("M0,-94 C38,-95 62,-70 61,-36 L57,-14 C64,0 63,14 52,26 C48,44 48,60 40,76 C32,92 22,100 4,100 "
                "C-14,100 -26,92 -35,76 C-44,60 -45,44 -51,27 C-63,14 -64,0 -57,-14 L-61,-36 C-62,-70 -38,-93 0,-94Z")
    wrinkles = [((-44, -46), (-26, -50), (-8, -41)), ((-42, -57), (-26, -61), (-6, -53)),
                ((-4, -38), (-3, -28), (-6, -18)), ((4, -36), (3, -27), (6, -18)), ((-46, 6), (-32, 13), (-15, 5)),
                ((47, 4), (33, 10), (16, 4)), ((-14, 16), (-27, 28), (-36, 52)), ((-12, 90), (3, 87), (17, 90)),
                ((-55, 16), (-43, 24), (-40, 40)), ((8, -38), (18, -44), (32, -45))]
    creases = "".join(tube((*a, 0.1), (*b, 1.1), (*c, 0.1)) for a, b, c in wrinkles)
    hollows = (oval(-29, -8, 21, 17) + oval(29, -9, 21, 15) + oval(-43, 38, 9, 17) + oval(44, 38, 9, 17)
               + oval(-55, -34, 7, 13) + oval(55, -34, 7, 13) + oval(2, 58, 24, 22))
    sockets = path("M-50,-27 Q-32,-30 -9,-14 Q-10,4 -29,7 Q-52,4 -50,-27Z"
                   "M50,-29 Q30,-28 9,-14 Q14,2 31,1 Q50,-3 50,-29Z"
                   "M0,1 C5,6 13,20 10,26 Q5,28 0,22 Q-5,28 -10,26 C-13,20 -5,6 0,1Z")
    brows = tube((-52, -28, 2), (-34, -26, 5.5), (-9, -16, 3)) + tube((52, -30, 2), (33, -25, 5), (9, -16, 3))
    gums = path("M-29,47 L-24,38 L-15,37 L-10,33 L-3,37 L8,35 L20,33 L31,22 L37,27 L48,19 L44,36 L46,48 L38,60 "
                "L33,74 L24,78 L19,86 L12,81 Q-28,86 -29,47Z")
    mouth = path("M-26,48 Q-18,39 0,40 Q22,38 40,33 Q38,52 32,62 Q28,78 4,78 Q-24,78 -26,48Z")
    bite = teeth([(-21, 43, 6, 1), (-13, 40, 11, 0), (-4.5, 40, 9, -1), (4.5, 40, 11, 1), (21, 38, 12, -1),
                  (29, 36, 6, 0), (37, 34, 5, 0), (-16, 73, -8, -1), (-7, 77, -7, 1), (10, 77, -9, 0),
                  (19, 75, -6, -1), (27, 69, -8, -1)])
    break_in = path("M6,-94 C38,-95 60,-74 61,-44 L52,-49 L46,-43 L40,-54 L28,-52 L26,-62 L13,-64 L15,-75 L4,-81Z")
    brain = path("M12,-90 Q18,-101 30,-95 Q44,-96 48,-84 Q60,-78 58,-66 Q62,-54 52,-53 Q44,-52 41,-59 Q30,-57 29,-66 "
                 "Q17,-67 19,-77 Q10,-80 12,-90Z")
    folds = line("M20,-90 q8,-2 7,6 t9,4 M36,-92 q-2,7 6,8 t2,10 M22,-75 q7,-3 10,3 t9,2 M52,-76 q-5,6 0,10 t-4,7 "
                 "M36,-64 q5,1 8,-3", 1.5)
    hair = "".join(tube((x, y, 0.8), (x - 15, y - 1, 2.6), (x - 27 + n, y + fall * 0.4, 2),
                        (x - 26 - n % 3 * 3, y + fall, 0.2))
                   for n, (x, y, fall) in enumerate([(-2, -92, 34), (-12, -92, 46), (-20, -88, 50), (-28, -84, 70),
                                                     (-36, -76, 58), (-42, -66, 66)]))
    return [Piece("skin", ears, line("M-60,-10 Q-70,-14 -62,10", 1.5)), Piece("skin", head, creases, hollows),
            Piece("cavity", sockets),
            Piece("eye", oval(-29, -9, 12, 11) + path("M19,-12 L43,-21 Q44,-5 31,-5 Q22,-5 19,-12Z")),
            Piece("cavity", oval(-27, -9, 2.6) + oval(31, -11, 2)),
            Piece("skin", brows),
            Piece("wound", gums + break_in + tube((-8, 80, 5), (-9, 92, 2), (-9, 106, 2.6))), Piece("cavity", mouth),
            Piece("bone", bite), Piece("brain", brain, folds), Piece("hair", hair)]


COLOURS = {"skin": "#9db274", "shirt": "#7590ad", "trousers": "#8a7358", "wound": "#861410", "bone": "#eadcae",
           "cavity": "#1c0c0b", "eye": "#fff0a0", "hair": "#352a24", "brain": "#e2868a"}


def surface(canvas, piece, size):
    """A piece's mask, its height and its creases, for a drawing whose largest forms are `size` thick."""
    mask = canvas.mask(piece.shape)
    creases, hollows = canvas.mask(piece.creases), canvas.mask(piece.hollows)
    radius = np.clip(canvas.depth(mask).max(), 0.1, size)
    height = canvas.dome(mask, radius) - canvas.blur(hollows, size * 0.11) * size * 0.24
    return mask, height - canvas.blur(creases, size * 0.04) * size * 0.12, creases * mask
