"""Side-view plane pictures (256 x 128, nose to the right), one per plane id.

A plane's look comes from its family (the shape: size, wings, engines, tail) and its grade (the
livery colour: green, blue or purple, purple with gold trim). A plane's rank among the planes of
its grade picks the family, cycling like the balance plan does, and each later model of a family
is a little longer and wears more trim.
"""

from dataclasses import dataclass

import style as S
from raster import Circle, Ellipse, Intersect, Polygon, RoundRect, Union, rgb, shade, star, with_alpha

BODY = rgb("#f7f9fc")
BODY_LINE = rgb("#5d6f8f")
WINDOW = rgb("#2f4a7a")
GOLD_TRIM = rgb("#ffcf3f")


@dataclass(frozen=True)
class Model:
    length: float          # nose to tail, design units
    radius: float          # half the fuselage height
    wing: str = "low"      # low | high | delta
    engines: str = "wing"  # wing | rear | prop | nose | none
    engine_pairs: int = 1  # visible engines under each wing (2 for four-engine planes)
    t_tail: bool = False
    pointy: bool = False
    hump: bool = False
    decks: int = 1
    winglet: bool = False
    emblem: int = 0        # which mark the tail wears


FAMILIES = (
    # Green: small regional planes.
    (Model(172, 13, wing="high", engines="prop", emblem=0),                     # Sparrow
     Model(180, 13.5, engines="rear", t_tail=True, emblem=1),                   # Robin
     Model(176, 14, engines="prop", emblem=2),                                  # Finch
     Model(192, 15, emblem=3),                                                  # Swallow
     Model(150, 11, engines="rear", t_tail=True, pointy=True, winglet=True, emblem=4),  # Wren
     Model(142, 13, wing="high", engines="nose", emblem=5)),                    # Lark
    # Blue: mainline jets.
    (Model(204, 15, winglet=True, emblem=0),                                    # Falcon
     Model(222, 15, emblem=1),                                                  # Heron
     Model(196, 14, engines="rear", t_tail=True, winglet=True, emblem=2),       # Kestrel
     Model(212, 20, emblem=3),                                                  # Pelican
     Model(204, 17, wing="high", t_tail=True, emblem=4)),                       # Osprey
    # Purple: the flagships.
    (Model(226, 20, engine_pairs=2, winglet=True, emblem=0),                    # Albatross
     Model(226, 20, engine_pairs=2, hump=True, emblem=1),                       # Condor
     Model(230, 11, wing="delta", engines="none", pointy=True, emblem=2),       # Phoenix
     Model(226, 25, engine_pairs=2, decks=2, winglet=True, emblem=3)),          # Thunderbird
)


def model_for(grade, rank):
    families = FAMILIES[grade]
    return families[rank % len(families)], rank // len(families)


def draw_plane(cv, grade, rank):
    model, generation = model_for(grade, rank)
    livery = S.GRADE_COLOURS[grade]
    trim = GOLD_TRIM if grade == 2 else shade(livery, 0.45)
    length = min(236.0, model.length * (0.94 + 0.06 * generation))
    r = model.radius * 1.25
    cy = 68.0 if model.decks == 1 else 74.0
    nose_x = 128 + length / 2
    tail_x = 128 - length / 2
    body_start = tail_x + length * 0.2

    # Fuselage: tapered tail cone, cylinder, nose.
    body = RoundRect(body_start - r, cy - r, nose_x - r * 1.2, cy + r, r * 0.3)
    cone = Polygon([(body_start, cy - r), (tail_x, cy - r * 0.95), (tail_x + 3, cy - r * 0.35), (body_start, cy + r)])
    if model.pointy:
        nose = Polygon([(nose_x - r * 3.2, cy - r), (nose_x, cy + r * 0.35), (nose_x - r * 3.2, cy + r)]).grow(1.5)
    else:
        nose = Ellipse(nose_x - r * 1.35, cy + r * 0.08, r * 1.35, r * 0.92 + r * 0.08)
    fuselage = Union(body, cone.grow(1.0), nose)
    if model.hump:
        fuselage = Union(fuselage, Ellipse(nose_x - length * 0.3, cy - r * 0.55, length * 0.2, r * 0.95))

    fin_height = min(r * (2.0 if r < 20 else 1.6) + 6, cy - r - 6)
    fin_top = cy - r - fin_height
    fin = Polygon([(tail_x + 2, fin_top), (tail_x + 18 + r * 0.6, fin_top), (tail_x + length * 0.2 + 6, cy - r + 2),
                   (tail_x + 8, cy - r * 0.5)])
    stab_y = fin_top + 4 if model.t_tail else cy - r * 0.3
    stab = Polygon([(tail_x - 6, stab_y - 2), (tail_x + 20, stab_y - 3), (tail_x + 36, stab_y + 2),
                    (tail_x + 4, stab_y + 4)])
    far_wing = None
    if model.wing == "delta":
        wing = Polygon([(nose_x - length * 0.45, cy + r * 0.5), (tail_x + length * 0.12, cy + r + 8),
                        (tail_x + length * 0.24, cy + r * 0.6)])
    elif model.wing == "high":
        root = 128 + length * 0.05
        wing = Polygon([(root + 16, cy - r * 0.8), (root - 18, cy - r * 0.9), (root - 34, cy - r - 5), (root + 2, cy - r - 3)])
        far_wing = RoundRect(root - 30, cy - r - 4, root + 20, cy - r + 2, 3)
    else:
        root = 128 + length * 0.04
        wing = Polygon([(root + 22, cy + r * 0.35), (root - 12, cy + r * 0.45), (root - 46, cy + r + 18),
                        (root - 30, cy + r + 18)])
        far_wing = Polygon([(root + 10, cy - r * 0.2), (root - 8, cy - r * 0.2), (root - 30, cy - r - 10), (root - 20, cy - r - 10)])

    # Behind the body: the far wing, the fin.
    if far_wing is not None and model.wing != "high":
        S.part(cv, far_wing, shade(BODY, -0.18), outline=BODY_LINE, width=2.5)
    S.part(cv, fin, livery, outline=shade(livery, -0.5), width=2.5)
    cv.fill(Intersect(fin, RoundRect(tail_x - 10, fin_top + 8, tail_x + 60, fin_top + 12, 0)), trim)
    _emblem(cv, model.emblem, tail_x + 16 + r * 0.2, fin_top + fin_height * 0.52, min(9.0, fin_height * 0.24), livery)

    S.part(cv, fuselage, BODY, outline=BODY_LINE, width=2.5, light=0.0, dark=-0.06)
    # Belly shade and cheatline, kept inside the fuselage.
    cv.fill(Intersect(fuselage, RoundRect(0, cy + r * 0.5, 256, cy + r + 10, 0)), shade(livery, 0.62))
    cv.fill(Intersect(fuselage, RoundRect(0, cy + r * 0.18, 256, cy + r * 0.42, 0)), livery)
    if generation >= 1:
        cv.fill(Intersect(fuselage, RoundRect(0, cy + r * 0.46, 256, cy + r * 0.54, 0)), trim)
    if generation >= 2 or grade == 2:
        cv.fill(Intersect(fuselage, RoundRect(body_start, cy - r * 0.72, 256, cy - r * 0.6, 0)), trim)
    S.shine(cv, fuselage, 0.5, 0.35)

    _windows(cv, model, nose_x, body_start, cy, r, length)
    _cockpit(cv, model, nose_x, cy, r)
    if model.engines == "rear":
        pod = RoundRect(body_start - 16, cy - r * 0.95, body_start + 16, cy - r * 0.3, r * 0.33)
        S.part(cv, pod, livery, outline=shade(livery, -0.5), width=2.5)
        cv.fill(RoundRect(body_start + 11, cy - r * 0.88, body_start + 16, cy - r * 0.37, 2), S.DARK)

    S.part(cv, stab, shade(livery, -0.05), outline=shade(livery, -0.5), width=2.5)
    if model.wing == "high":
        S.part(cv, wing, shade(BODY, -0.1), outline=BODY_LINE, width=2.5)
    if model.wing != "high":
        S.part(cv, wing, shade(BODY, -0.1), outline=BODY_LINE, width=2.5)
        if model.winglet or generation >= 2:
            b = wing.bbox
            tip = Polygon([(b[0] + 2, b[3] - 2), (b[0] + 14, b[3] - 2), (b[0] + 8, b[3] + 10), (b[0] + 2, b[3] + 10)])
            S.part(cv, tip, livery, outline=shade(livery, -0.5), width=2)
    _engines(cv, model, wing, cy, r, livery)
    if model.engines == "nose":
        _propeller(cv, nose_x + 2, cy + r * 0.1, r * 1.9, livery)


def _windows(cv, model, nose_x, body_start, cy, r, length):
    first = body_start + 4
    last = nose_x - r * (3.6 if model.pointy else 2.9)
    rows = [cy - r * 0.28] if model.decks == 1 else [cy - r * 0.55, cy + r * 0.02]
    size = max(3.0, min(5.0, r * 0.24))
    step = size * 2.6
    for y in rows:
        x = first
        n = 0
        while x < last:
            if n != 2:
                cv.fill(RoundRect(x - size * 0.55, y - size, x + size * 0.55, y + size, size * 0.5), WINDOW)
            x += step
            n += 1
    if model.hump:
        hx = nose_x - length * 0.38
        for i in range(4):
            cv.fill(RoundRect(hx + i * step - size * 0.55, cy - r * 1.05 - size, hx + i * step + size * 0.55,
                              cy - r * 1.05 + size, size * 0.5), WINDOW)
    door_x = nose_x - r * (3.2 if model.pointy else 2.5) - step * 0.6
    cv.fill(RoundRect(door_x - 4, cy - r * 0.55, door_x + 4, cy + r * 0.45, 2).stroke(1.6), with_alpha(BODY_LINE, 0.7))


def _cockpit(cv, model, nose_x, cy, r):
    if model.pointy:
        pts = [(nose_x - r * 2.6, cy - r * 0.55), (nose_x - r * 1.5, cy - r * 0.35), (nose_x - r * 1.7, cy - r * 0.1),
               (nose_x - r * 2.7, cy - r * 0.2)]
    else:
        pts = [(nose_x - r * 1.45, cy - r * 0.62), (nose_x - r * 0.62, cy - r * 0.42), (nose_x - r * 0.45, cy - r * 0.15),
               (nose_x - r * 1.5, cy - r * 0.22)]
    cv.fill(Polygon(pts).grow(1.2), WINDOW)
    cv.fill(Polygon(pts[:2] + [(pts[1][0] - 2, pts[1][1] + 2), (pts[0][0], pts[0][1] + 2.5)]), with_alpha(S.WHITE, 0.5))


def _engines(cv, model, wing, cy, r, livery):
    b = wing.bbox
    if model.engines == "wing":
        size = max(6.0, r * 0.42)
        if model.wing == "high":
            spots = [(b[2] + 2, cy - r * 0.75)]
        else:
            # Along the near wing's leading edge, inboard first: the outboard engine is nearer
            # the viewer and overlaps it.
            lead0, lead1 = wing.points[0], wing.points[3]
            spans = (0.42,) if model.engine_pairs == 1 else (0.3, 0.72)
            spots = [(lead0[0] + (lead1[0] - lead0[0]) * t + size * 1.6,
                      min(lead0[1] + (lead1[1] - lead0[1]) * t + size * 0.8, 121 - size)) for t in spans]
        for ex, ey in spots:
            pod = RoundRect(ex - size * 3.4, ey - size, ex, ey + size, size)
            S.part(cv, pod, livery, outline=shade(livery, -0.5), width=2.5)
            cv.fill(RoundRect(ex - size * 0.8, ey - size * 0.78, ex - 1, ey + size * 0.78, size * 0.4), S.DARK)
            cv.fill(RoundRect(ex - size * 3.2, ey - size * 0.55, ex - size * 1.1, ey - size * 0.25, 1.5),
                    with_alpha(S.WHITE, 0.55))
    elif model.engines == "prop":
        ex = b[2] - 6
        ey = cy + r * 0.7 if model.wing != "high" else cy - r * 0.5
        pod = RoundRect(ex - 32, ey - 6.5, ex, ey + 6.5, 6.5)
        S.part(cv, pod, livery, outline=shade(livery, -0.5), width=2.5)
        _propeller(cv, ex + 3, ey, r * 1.6, livery)


def _propeller(cv, x, y, span, livery):
    cv.fill(Ellipse(x + 2, y, 3.5, span), with_alpha(rgb("#8797b2"), 0.35))
    for dy in (-span * 0.9, span * 0.9):
        cv.fill(RoundRect(x, min(y, y + dy), x + 4, max(y, y + dy), 2), with_alpha(S.DARK, 0.7))
    S.part(cv, Ellipse(x + 2, y, 5, 5), livery, outline=shade(livery, -0.5), width=2)


def _emblem(cv, kind, cx, cy, s, livery):
    cv.fill(Circle(cx, cy, s + 1.5), S.WHITE)
    mark = shade(livery, -0.2)
    if kind == 0:
        cv.fill(star(cx, cy, s * 0.85, s * 0.38), mark)
    elif kind == 1:
        cv.fill(Polygon([(cx - s * 0.7, cy + s * 0.4), (cx, cy - s * 0.6), (cx + s * 0.7, cy + s * 0.4), (cx, cy)]), mark)
    elif kind == 2:
        cv.fill(Circle(cx, cy, s * 0.6) - Circle(cx, cy, s * 0.3), mark)
    elif kind == 3:
        cv.fill(Polygon([(cx, cy - s * 0.75), (cx + s * 0.6, cy), (cx, cy + s * 0.75), (cx - s * 0.6, cy)]), mark)
    elif kind == 4:
        cv.fill(S.bolt(cx, cy, s * 0.7), mark)
    else:
        cv.fill(Union(Circle(cx - s * 0.3, cy - s * 0.15, s * 0.35), Circle(cx + s * 0.3, cy - s * 0.15, s * 0.35),
                      Polygon([(cx - s * 0.62, cy), (cx + s * 0.62, cy), (cx, cy + s * 0.65)])), mark)

