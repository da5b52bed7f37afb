"""The fleet screens' other pictures: grade sprites, mastery icons and route-row backgrounds."""

import math

import style as S
from raster import (Circle, Ellipse, Intersect, LinearGradient, Polygon, RadialGradient, RoundRect, Segment, Union,
                    polyline, rgb, shade, vertical, with_alpha)
from sprite import SpriteRecipe

CARD = (256, 128)
CARD_BORDER = (28, 28, 28, 28)  # left, bottom, right, top

# GameDefine.PlaneMastery: 0 none, 1 business, 2 sightseeing, 3 long distance, 4 intercity.
MASTERY_COLOURS = {0: S.GREY, 1: rgb("#4a63d8"), 2: S.ORANGE, 3: S.TEAL, 4: rgb("#e0508a")}


# --- Grades ------------------------------------------------------------------------------------
def _grade_frame(grade):
    """Grade<g>_0: a frame in the grade's colour, open in the middle, laid over a plane picture."""
    colour = S.GRADE_COLOURS[grade]

    def draw(cv):
        outer = RoundRect(4, 4, 252, 124, 20)
        ring = outer - RoundRect(13, 13, 243, 115, 13)
        cv.fill(ring.grow(2.5), shade(colour, -0.5))
        cv.fill(ring, LinearGradient(0, 4, 0, 124, shade(colour, 0.45), colour, shade(colour, -0.15)))
        cv.fill(RoundRect(8, 7, 248, 11, 2) & ring, with_alpha(S.WHITE, 0.5))
        for x, y in ((14, 14), (242, 14), (14, 114), (242, 114)):
            cv.fill(Circle(x, y, 7).grow(2), shade(colour, -0.5))
            cv.fill(Circle(x, y, 7), shade(colour, 0.55) if grade < 2 else S.GOLD)
    return draw


def _grade_badge(grade):
    """Grade<g>_1: a small rank shield, one to three chevrons for green, blue, purple."""
    colour = S.GRADE_COLOURS[grade]

    def draw(cv):
        shield = Polygon([(64, 8), (112, 24), (106, 80), (64, 120), (22, 80), (16, 24)]).grow(2)
        S.part(cv, shield, colour)
        S.shine(cv, shield, 0.4, 0.4)
        count = grade + 1
        top = 58 - count * 13
        for i in range(count):
            y = top + i * 24
            cv.fill(polyline([(40, y + 4), (64, y + 22), (88, y + 4)], 11).grow(2.5), shade(colour, -0.5))
            cv.fill(polyline([(40, y + 4), (64, y + 22), (88, y + 4)], 11), S.GOLD if grade == 2 else S.WHITE)
    return draw


def _grade_card(grade):
    """Grade<g>_2: the card behind a plane: grade-coloured glow with soft rays."""
    colour = S.GRADE_COLOURS[grade]

    def draw(cv):
        card = RoundRect(4, 4, 252, 124, 20)
        cv.fill(card.grow(2.5), shade(colour, -0.45))
        cv.fill(card, RadialGradient(128, 70, 150, shade(colour, 0.7), shade(colour, 0.15), shade(colour, -0.2)))
        for i in range(12):
            a = math.radians(i * 30 + 8)
            ray = Polygon([(128, 72), (128 + 220 * math.cos(a - 0.09), 72 + 220 * math.sin(a - 0.09)),
                           (128 + 220 * math.cos(a + 0.09), 72 + 220 * math.sin(a + 0.09))])
            cv.fill(Intersect(ray, card), with_alpha(S.WHITE, 0.12))
        cv.fill(Ellipse(128, 104, 90, 10) & card, with_alpha(shade(colour, -0.5), 0.25))
        cv.fill(RoundRect(12, 8, 244, 12, 2), with_alpha(S.WHITE, 0.45))
    return draw


def grade_sprites():
    recipes = []
    for g in range(3):
        recipes.append(SpriteRecipe(f"Grade{g}_0", _grade_frame(g), size=CARD, border=CARD_BORDER, shadow=False))
        recipes.append(SpriteRecipe(f"Grade{g}_1", _grade_badge(g), size=(64, 64), design=128))
        recipes.append(SpriteRecipe(f"Grade{g}_2", _grade_card(g), size=CARD, border=CARD_BORDER, shadow=False))
    return recipes


# --- Masteries ---------------------------------------------------------------------------------
def _briefcase(cv):
    S.part(cv, RoundRect(50, 30, 78, 44, 6) - RoundRect(56, 36, 72, 46, 2), S.BROWN)
    case = RoundRect(26, 42, 102, 96, 9)
    S.part(cv, case, S.BROWN)
    cv.fill(RoundRect(28, 60, 100, 66, 1), shade(S.BROWN, -0.3))
    S.part(cv, RoundRect(56, 56, 72, 70, 3), S.GOLD, width=2)


def _camera(cv):
    S.part(cv, RoundRect(48, 32, 80, 46, 4), S.DARK)
    body = RoundRect(22, 40, 106, 96, 12)
    S.part(cv, body, S.DARK)
    cv.fill(RoundRect(24, 50, 104, 58, 1), shade(S.DARK, 0.25))
    S.part(cv, Circle(64, 70, 22), S.SILVER)
    cv.fill(Circle(64, 70, 15), rgb("#23355f"))
    cv.fill(Circle(58, 64, 5), with_alpha(S.WHITE, 0.8))
    cv.fill(RoundRect(84, 46, 98, 52, 2), S.RED)


def _globe(cv):
    g = Circle(64, 64, 36)
    S.part(cv, g, S.SKY)
    land = Union(Ellipse(52, 50, 16, 11), Ellipse(76, 78, 14, 11), Ellipse(84, 46, 8, 6))
    cv.fill(Intersect(land, g), S.GREEN)
    for dy in (-18, 0, 18):
        cv.fill(Intersect(Ellipse(64, 64 + dy, 36, 5).stroke(2), g), with_alpha(S.WHITE, 0.5))
    cv.fill(Intersect(Ellipse(64, 64, 14, 36).stroke(2), g), with_alpha(S.WHITE, 0.5))
    S.shine(cv, g, 0.4, 0.4)
    cv.fill(S.plane_top(96, 30, 0.32, heading=-40), S.WHITE)


def _buildings(cv):
    for x0, y0, x1, colour in ((22, 50, 50, S.SKY), (76, 40, 106, S.TEAL), (46, 28, 82, S.BLUE)):
        S.part(cv, RoundRect(x0, y0, x1, 100, 3), colour)
        S.window_grid(cv, x0 + 2, y0 + 4, x1 - 2, 94, 2, max(2, int((94 - y0) / 14)), gap=4, colour=S.CREAM)
    S.part(cv, RoundRect(16, 98, 112, 104, 2), S.STEEL, width=2)


def _none(cv):
    cv.fill(RoundRect(36, 58, 92, 70, 6), S.WHITE)


MASTERY_SYMBOLS = {0: _none, 1: _briefcase, 2: _camera, 3: _globe, 4: _buildings}


def _mastery_badge(mastery):
    colour = MASTERY_COLOURS[mastery]

    def draw(cv):
        badge = Circle(64, 64, 56)
        S.part(cv, badge, colour)
        cv.fill(Circle(64, 64, 47), vertical(17, 111, shade(colour, 0.5), shade(colour, 0.1)))
        MASTERY_SYMBOLS[mastery](cv)
        S.shine(cv, badge, 0.3, 0.35)
    return draw


def mastery_sprites():
    recipes = []
    for m in MASTERY_COLOURS:
        recipes.append(SpriteRecipe(f"{m}_1", _mastery_badge(m), size=(64, 64), design=128))
        recipes.append(SpriteRecipe(f"{m}_2", _mastery_badge(m), size=(128, 128)))
    return recipes


# --- Route rows --------------------------------------------------------------------------------
def _route_panel(mastery):
    """<m>_4: the row's panel in the route's colour (nine-slice)."""
    colour = MASTERY_COLOURS[mastery]

    def draw(cv):
        panel = RoundRect(3, 3, 253, 125, 22)
        cv.fill(panel.grow(2), shade(colour, -0.45))
        cv.fill(panel, vertical(3, 125, shade(colour, 0.35), shade(colour, -0.05)))
        cv.fill(RoundRect(10, 10, 246, 118, 16), vertical(10, 118, shade(colour, 0.82), shade(colour, 0.65)))
        cv.fill(RoundRect(14, 7, 242, 10, 1.5), with_alpha(S.WHITE, 0.5))
    return draw


def _flight_path(cv, x0, y0, x1, y1, lift):
    pts = []
    for i in range(0, 21):
        t = i / 20
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - lift * 4 * t * (1 - t)))
    for i, (a, b) in enumerate(zip(pts, pts[1:])):
        if i % 2 == 0:
            cv.fill(Segment(*a, *b, 3.5), with_alpha(S.WHITE, 0.9))
    cv.fill(S.plane_top(x1 + 6, y1 - 4, 0.38, heading=-20), S.WHITE)


def _scene_business(cv, box):
    cv.fill(box, vertical(0, 128, rgb("#7fb2ff"), rgb("#d6e6ff")))
    for i, (w, h) in enumerate(((28, 60), (22, 84), (34, 50), (26, 96), (30, 70), (24, 58), (32, 88), (28, 64),
                               (20, 46), (30, 78), (26, 56), (34, 92), (24, 66), (30, 52), (28, 74), (22, 60))):
        x = 10 + i * 32
        colour = (rgb("#4a63d8"), rgb("#5f7be6"), rgb("#3b4fb8"))[i % 3]
        cv.fill(Intersect(RoundRect(x, 124 - h, x + w, 130, 2), box), colour)
        for wy in range(int(130 - h), 118, 9):
            cv.fill(Intersect(RoundRect(x + 5, wy, x + w - 5, wy + 3, 1), box), with_alpha(rgb("#fff2b0"), 0.8))


def _scene_sightseeing(cv, box):
    cv.fill(box, vertical(0, 128, rgb("#ffcf8a"), rgb("#ffeccc")))
    cv.fill(Circle(400, 50, 24), rgb("#fff3b0"))
    for cx, h, colour in ((90, 80, rgb("#7bbf6a")), (190, 100, rgb("#5da85a")), (300, 70, rgb("#7bbf6a"))):
        cv.fill(Intersect(Polygon([(cx - 110, 128), (cx, 128 - h), (cx + 110, 128)]), box), colour)
        cv.fill(Intersect(Polygon([(cx - 20, 128 - h + 18), (cx, 128 - h), (cx + 20, 128 - h + 18), (cx, 128 - h + 12)]),
                          box), S.WHITE)
    cv.fill(Intersect(RoundRect(0, 108, 512, 128, 0), box), rgb("#5ec8e8"))
    cv.fill(Intersect(Ellipse(450, 110, 60, 12), box), rgb("#f7dc9a"))
    cv.fill(Segment(452, 106, 446, 70, 4), S.BROWN)
    for a in (200, 240, 290, 330):
        r = math.radians(a)
        cv.fill(Ellipse(446 + 14 * math.cos(r), 70 + 8 * math.sin(r), 15, 5).rotated(a - 180, 446 + 14 * math.cos(r),
                                                                                     70 + 8 * math.sin(r)), S.LEAF)


def _scene_long_distance(cv, box):
    cv.fill(box, vertical(0, 128, rgb("#7ad9e0"), rgb("#d7f6f3")))
    cv.fill(Intersect(RoundRect(0, 92, 512, 128, 0), box), vertical(92, 128, rgb("#2fb3c9"), rgb("#1f8fb0")))
    for x in range(20, 512, 60):
        cv.fill(Intersect(Ellipse(x, 100, 14, 2.5), box), with_alpha(S.WHITE, 0.6))
    g = Circle(420, 92, 52)
    cv.fill(Intersect(g, box), with_alpha(rgb("#ffffff"), 0.35))
    for dy in (-26, 0, 26):
        cv.fill(Intersect(Intersect(Ellipse(420, 92 + dy, 52, 8).stroke(2.5), g), box), with_alpha(S.WHITE, 0.7))
    cv.fill(Intersect(Intersect(Ellipse(420, 92, 22, 52).stroke(2.5), g), box), with_alpha(S.WHITE, 0.7))
    for x, y in ((80, 30), (200, 22), (300, 40)):
        cv.fill(Union(Circle(x, y, 12), Circle(x + 14, y - 4, 14), Circle(x + 28, y, 11)), with_alpha(S.WHITE, 0.85))


def _scene_intercity(cv, box):
    cv.fill(box, vertical(0, 128, rgb("#ffb0cf"), rgb("#ffe3ee")))
    cv.fill(Intersect(Ellipse(140, 150, 220, 60), box), rgb("#8fd07a"))
    cv.fill(Intersect(Ellipse(400, 150, 200, 56), box), rgb("#7bbf6a"))
    for town_x in (70, 370):
        for i, (w, h, c) in enumerate(((22, 34, rgb("#e0508a")), (18, 48, rgb("#f07aa8")), (24, 28, rgb("#c94078")),
                                       (20, 40, rgb("#f07aa8")))):
            x = town_x + i * 24
            cv.fill(Intersect(RoundRect(x, 112 - h, x + w, 114, 2), box), c)
            cv.fill(Intersect(RoundRect(x + 5, 118 - h, x + w - 5, 122 - h, 1), box), with_alpha(S.WHITE, 0.8))
    cv.fill(Intersect(RoundRect(0, 112, 512, 124, 0), box), rgb("#6b7388"))
    for x in range(0, 512, 28):
        cv.fill(Intersect(RoundRect(x, 117, x + 14, 119, 1), box), S.WHITE)


SCENES = {1: _scene_business, 2: _scene_sightseeing, 3: _scene_long_distance, 4: _scene_intercity}


def _route_picture(mastery):
    """<m>_5: the route's landscape strip with its flight path."""
    colour = MASTERY_COLOURS[mastery]

    def draw(cv):
        box = RoundRect(3, 3, 509, 125, 20)
        cv.fill(box.grow(2), shade(colour, -0.45))
        SCENES[mastery](cv, box)
        _flight_path(cv, 40, 90, 300, 40, 30)
        cv.fill(Circle(40, 90, 6).grow(2), shade(colour, -0.4))
        cv.fill(Circle(40, 90, 6), S.WHITE)
        cv.fill(RoundRect(14, 7, 498, 10, 1.5) & box, with_alpha(S.WHITE, 0.5))
    return draw


def route_sprites():
    recipes = []
    for m in SCENES:
        recipes.append(SpriteRecipe(f"{m}_4", _route_panel(m), size=(256, 128), border=(40, 40, 40, 40), shadow=False))
        recipes.append(SpriteRecipe(f"{m}_5", _route_picture(m), size=(512, 128), design=512, shadow=False))
    return recipes
