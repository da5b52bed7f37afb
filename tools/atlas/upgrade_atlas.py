"""UpgradeAtlas: the module icons (named by the GameDefine.AirportModule number, "0".."10") and
the part icons the upgrade table names in its `Icon` field ("<module>_<part>"; part 0 is the
module's main part and shares the module icon's pixels)."""

import furniture as F
import style as S
from raster import Arc, Circle, Ellipse, Polygon, RoundRect, Segment, Union, polyline, rgb, shade, vertical, with_alpha
from sprite import SpriteRecipe


# --- Module icons ------------------------------------------------------------------------------
def power_plant(cv):
    tower = Polygon([(70, 30), (104, 30), (98, 58), (110, 114), (64, 114), (76, 58)])
    S.part(cv, tower, S.SILVER)
    cv.fill(RoundRect(74, 40, 100, 46, 2), with_alpha(S.STEEL, 0.6))
    for r, x, y, a in ((9, 86, 22, 0.95), (11, 96, 12, 0.8)):
        cv.fill(Circle(x, y, r), rgb("#e7edf5"), a)
    S.part(cv, RoundRect(14, 60, 74, 114, 5), S.ORANGE)
    S.part(cv, Polygon([(14, 62), (14, 44), (34, 56), (34, 44), (54, 56), (54, 44), (74, 62)]), shade(S.ORANGE, -0.1))
    S.window_grid(cv, 18, 66, 70, 84, 4, 1, gap=3)
    S.part(cv, RoundRect(26, 92, 62, 112, 3), S.DARK, width=2)
    cv.fill(S.bolt(44, 102, 9), S.GOLD)


def smoking_room(cv):
    S.part(cv, Ellipse(64, 100, 50, 16), S.STEEL)
    cv.fill(Ellipse(64, 96, 38, 9), shade(S.STEEL, -0.35))
    cig = RoundRect(22, 76, 104, 90, 6).rotated(-14, 64, 83)
    S.part(cv, cig, S.WHITE, outline=rgb("#8a93a6"), light=0, dark=-0.08)
    cv.fill(RoundRect(22, 76, 46, 90, 6).rotated(-14, 64, 83), S.ORANGE)
    cv.fill(Circle(102, 74, 5), rgb("#ff6a3a"))
    F.smoke(cv, 104, 64, 1.0)
    F.smoke(cv, 90, 58, 0.7, 0.6)


def restaurant(cv):
    S.part(cv, Ellipse(64, 98, 54, 12), S.SILVER)
    dome = Union(Ellipse(64, 88, 44, 44) - RoundRect(0, 90, 128, 128, 0), RoundRect(20, 84, 108, 94, 4))
    S.part(cv, dome, S.SILVER, light=0.4, dark=-0.1)
    S.part(cv, Circle(64, 40, 7), S.SILVER)
    S.shine(cv, dome, 0.55, 0.5)
    fork = Union(RoundRect(13, 30, 17, 60, 2), RoundRect(21, 30, 25, 60, 2), RoundRect(29, 30, 33, 60, 2),
                 RoundRect(13, 54, 33, 64, 5), RoundRect(20, 60, 26, 100, 3))
    S.part(cv, fork.scaled(0.8, 23, 66).moved(-8, 0), S.GOLD, width=2.5)


def supermarket(cv):
    basket = Polygon([(24, 40), (112, 40), (100, 84), (36, 84)])
    cv.fill(polyline([(6, 26), (20, 26), (38, 94), (102, 94)], 8).grow(3), rgb("#2d3b66"))
    S.part(cv, basket, S.RED)
    for x in (48, 64, 80, 96):
        cv.fill(Segment(x, 46, x - 3 * (x - 64) / 40, 78, 3.5), shade(S.RED, -0.35))
    cv.fill(Segment(30, 62, 106, 62, 3.5), shade(S.RED, -0.35))
    cv.fill(polyline([(6, 26), (20, 26), (38, 94), (102, 94)], 8), S.STEEL)
    for x in (44, 96):
        S.part(cv, Circle(x, 108, 9), S.DARK)
        cv.fill(Circle(x, 108, 3.5), S.GREY)
    S.shine(cv, basket, 0.35, 0.4)


def vip_lounge(cv):
    F.sofa(cv, 14, 66, 114, 116, S.PURPLE)
    crown = Polygon([(34, 54), (28, 18), (48, 36), (64, 12), (80, 36), (100, 18), (94, 54)])
    S.part(cv, crown, S.GOLD, outline=rgb("#a86500"))
    for x, y in ((28, 18), (64, 12), (100, 18)):
        S.part(cv, Circle(x, y, 5), S.GOLD, outline=rgb("#a86500"), width=2)
    cv.fill(Circle(64, 42, 5), S.RED)
    S.shine(cv, crown, 0.5, 0.4)


def _man(cv, cx, top, s, colour):
    cv.fill(Circle(cx, top + 7 * s, 7 * s), colour)
    cv.fill(RoundRect(cx - 11 * s, top + 17 * s, cx + 11 * s, top + 46 * s, 5 * s), colour)
    cv.fill(RoundRect(cx - 9 * s, top + 40 * s, cx - 1.5 * s, top + 68 * s, 3 * s), colour)
    cv.fill(RoundRect(cx + 1.5 * s, top + 40 * s, cx + 9 * s, top + 68 * s, 3 * s), colour)


def _woman(cv, cx, top, s, colour):
    cv.fill(Circle(cx, top + 7 * s, 7 * s), colour)
    cv.fill(Polygon([(cx - 7 * s, top + 17 * s), (cx + 7 * s, top + 17 * s), (cx + 16 * s, top + 50 * s),
                     (cx - 16 * s, top + 50 * s)]).grow(2 * s), colour)
    cv.fill(RoundRect(cx - 7 * s, top + 48 * s, cx - 1.5 * s, top + 68 * s, 2.5 * s), colour)
    cv.fill(RoundRect(cx + 1.5 * s, top + 48 * s, cx + 7 * s, top + 68 * s, 2.5 * s), colour)


def toilets(cv):
    sign = RoundRect(10, 14, 118, 114, 18)
    S.part(cv, sign, S.SKY)
    cv.fill(RoundRect(62, 26, 66, 102, 2), with_alpha(S.WHITE, 0.8))
    _man(cv, 38, 28, 1.0, S.WHITE)
    _woman(cv, 90, 28, 1.0, S.WHITE)
    S.shine(cv, sign, 0.3, 0.35)


def ticket_shape(x0, y0, x1, y1, notch=9):
    cy = (y0 + y1) / 2
    return RoundRect(x0, y0, x1, y1, 8) - Circle(x0, cy, notch) - Circle(x1, cy, notch)


def ticket_desk(cv):
    back = ticket_shape(24, 18, 118, 70).rotated(-12, 70, 44)
    S.part(cv, back, S.ORANGE)
    front = ticket_shape(10, 48, 104, 104)
    S.part(cv, front, S.SKY)
    for y in range(54, 100, 8):
        cv.fill(RoundRect(76, y, 79, y + 4, 1.5), with_alpha(S.WHITE, 0.8))
    plane = S.plane_top(42, 76, 0.42, heading=-30)
    cv.fill(plane, S.WHITE)
    cv.fill(RoundRect(84, 64, 96, 68, 2), S.WHITE)
    cv.fill(RoundRect(84, 74, 96, 78, 2), S.WHITE)
    cv.fill(RoundRect(84, 84, 94, 88, 2), S.WHITE)
    S.shine(cv, front, 0.3, 0.35)


def square(cv):
    cv.fill(Ellipse(64, 104, 58, 14), rgb("#d8c9a6"))
    S.part(cv, Ellipse(64, 96, 42, 12), S.SILVER)
    cv.fill(Ellipse(64, 93, 34, 7), S.SKY)
    S.part(cv, RoundRect(58, 52, 70, 92, 4), S.SILVER)
    S.part(cv, Ellipse(64, 56, 22, 7), S.SILVER)
    for dx in (-1, 1):
        cv.fill(Arc(64 + dx * 14, 58, 14, 5, 180 if dx < 0 else 270, 90), with_alpha(S.SKY, 0.9))
    cv.fill(Segment(64, 50, 64, 22, 5), with_alpha(S.SKY, 0.9))
    for x in (14, 114):
        S.part(cv, RoundRect(x - 3, 60, x + 3, 100, 2), S.BROWN, width=2)
        S.part(cv, Circle(x, 52, 14), S.LEAF)


def waiting_hall(cv):
    S.clock_face(cv, 64, 30, 22, hour_angle=-60, minute_angle=-90)
    for i, x in enumerate((14, 48, 82)):
        S.part(cv, RoundRect(x + 2, 62, x + 30, 90, 8), S.BLUE)
        S.part(cv, RoundRect(x, 86, x + 32, 98, 5), shade(S.BLUE, 0.15))
    S.part(cv, RoundRect(10, 98, 118, 104, 2), S.STEEL)
    for x in (22, 106):
        S.part(cv, RoundRect(x - 3, 102, x + 3, 116, 1.5), S.STEEL, width=2)


def security_check(cv):
    arch = RoundRect(16, 16, 112, 118, 16) - RoundRect(34, 34, 94, 124, 6)
    S.part(cv, arch, S.SILVER)
    cv.fill(RoundRect(44, 22, 84, 28, 3), S.GREEN)
    shield = Polygon([(64, 46), (92, 56), (88, 88), (64, 108), (40, 88), (36, 56)]).grow(2)
    S.part(cv, shield, S.BLUE)
    cv.fill(polyline([(50, 76), (60, 86), (80, 64)], 8), S.WHITE)
    S.shine(cv, shield, 0.35, 0.4)


def airport(cv):
    S.part(cv, RoundRect(52, 46, 76, 116, 4), S.SILVER)
    S.part(cv, Polygon([(30, 24), (98, 24), (88, 52), (40, 52)]), S.BLUE)
    cv.fill(Polygon([(38, 30), (90, 30), (84, 46), (44, 46)]), vertical(30, 46, rgb("#c9f1ff"), S.GLASS))
    for x in (52, 64, 76):
        cv.fill(Segment(x, 30, x + (x - 64) * 0.15, 46, 2.5), shade(S.BLUE, -0.2))
    S.part(cv, RoundRect(34, 14, 94, 24, 4), S.BLUE)
    S.part(cv, RoundRect(62, 4, 66, 14, 1), S.STEEL, width=2)
    cv.fill(Circle(64, 4, 3.5), S.RED)
    for y in (64, 80, 96):
        cv.fill(RoundRect(58, y, 70, y + 8, 2), S.GLASS)
    S.part(cv, RoundRect(10, 96, 118, 118, 5), S.ORANGE)
    cv.fill(RoundRect(18, 101, 110, 109, 3), S.GLASS)


MODULE_ICONS = {
    0: power_plant, 1: smoking_room, 2: restaurant, 3: supermarket, 4: vip_lounge, 5: toilets,
    6: ticket_desk, 7: square, 8: waiting_hall, 9: security_check, 10: airport,
}


# --- Part icons --------------------------------------------------------------------------------
def generator(cv):
    body = RoundRect(14, 40, 114, 106, 10)
    S.part(cv, body, S.GREEN)
    for x in range(26, 70, 10):
        cv.fill(RoundRect(x, 52, x + 5, 94, 2.5), shade(S.GREEN, -0.3))
    S.part(cv, Circle(90, 73, 20), S.SILVER)
    for i in range(3):
        a = i * 120 + 20
        cv.fill(Ellipse(90, 73 - 9, 5, 10).rotated(a, 90, 73), S.STEEL)
    cv.fill(Circle(90, 73, 4), S.DARK)
    S.part(cv, RoundRect(20, 106, 40, 116, 2), S.DARK, width=2)
    S.part(cv, RoundRect(88, 106, 108, 116, 2), S.DARK, width=2)
    S.part(cv, S.bolt(40, 28, 18), S.GOLD, width=2.5)
    S.shine(cv, body, 0.3, 0.3)


def ashtray_bench(cv):
    S.part(cv, RoundRect(8, 52, 86, 64, 4), S.WOOD)
    S.part(cv, RoundRect(8, 74, 86, 84, 4), S.WOOD)
    for x in (16, 74):
        S.part(cv, RoundRect(x, 62, x + 6, 108, 2), S.DARK, width=2)
    S.part(cv, RoundRect(98, 60, 110, 108, 3), S.STEEL)
    S.part(cv, RoundRect(90, 50, 118, 62, 5), S.SILVER)
    S.part(cv, RoundRect(92, 106, 116, 112, 2), S.STEEL, width=2)
    F.smoke(cv, 104, 48, 0.8)


def smoking_sofa(cv):
    F.sofa(cv, 8, 50, 120, 108, S.BROWN)
    F.smoke(cv, 96, 46, 0.8)
    F.smoke(cv, 36, 44, 0.6, 0.6)


def order_counter(cv):
    F.counter(cv, 12, 62, 116, 114, S.RED)
    F.register(cv, 84, 62, S.BLUE)
    S.part(cv, RoundRect(22, 36, 52, 62, 4), S.CREAM, width=2.5)
    cv.fill(RoundRect(26, 42, 48, 46, 2), S.ORANGE)
    cv.fill(RoundRect(26, 50, 42, 54, 2), S.ORANGE)
    S.part(cv, Polygon([(20, 36), (54, 36), (50, 22), (24, 22)]), S.WHITE, outline=rgb("#9aa3b5"), light=0)


def dining_table(cv):
    F.chair(cv, 26, 112, S.ORANGE, facing=1)
    F.chair(cv, 102, 112, S.ORANGE, facing=-1)
    F.table(cv, 64, 64, 34, 112)
    S.part(cv, Ellipse(64, 60, 20, 6), S.WHITE, outline=rgb("#9aa3b5"))
    cv.fill(Ellipse(64, 56, 11, 7) - RoundRect(0, 58, 128, 128, 0), S.ORANGE)
    F.smoke(cv, 64, 46, 0.45, 0.6)


def checkout(cv):
    F.counter(cv, 10, 70, 118, 116, S.TEAL)
    cv.fill(RoundRect(14, 70, 60, 76, 2), S.DARK)
    F.register(cv, 84, 70, S.BLUE)
    S.part(cv, RoundRect(18, 50, 38, 70, 3), S.ORANGE, width=2.5)
    S.part(cv, RoundRect(40, 58, 54, 70, 3), S.GREEN, width=2.5)


def snack_shelf(cv):
    tops, step = F.shelf(cv, 14, 14, 114, 116, boards=3)
    colours = (S.RED, S.GOLD, S.GREEN, S.ORANGE, S.SKY)
    for r, y in enumerate(tops):
        for i in range(4):
            x = 22 + i * 23
            bag = Polygon([(x, y), (x + 18, y), (x + 16, y - step + 14), (x + 2, y - step + 14)]).grow(1.5)
            S.part(cv, bag, colours[(r * 2 + i) % len(colours)], width=2)
            cv.fill(RoundRect(x + 5, y - step * 0.45 - 2, x + 13, y - step * 0.45 + 4, 2), with_alpha(S.WHITE, 0.8))


def drinks_fridge(cv):
    body = RoundRect(24, 8, 104, 120, 8)
    S.part(cv, body, S.SILVER)
    cv.fill(RoundRect(32, 26, 96, 112, 4), vertical(26, 112, rgb("#d8f6ff"), rgb("#8fd9f5")))
    S.part(cv, RoundRect(30, 12, 98, 24, 4), S.RED, width=2)
    colours = (S.GREEN, S.ORANGE, S.RED, S.SKY)
    for r, y in enumerate((60, 104)):
        cv.fill(RoundRect(32, y, 96, y + 3, 1), with_alpha(S.STEEL, 0.8))
        for i in range(4):
            F.bottle(cv, 42 + i * 15, y, 32, colours[(i + r) % 4])
    cv.fill(RoundRect(88, 40, 92, 80, 2), S.STEEL)
    S.shine(cv, RoundRect(32, 26, 96, 112, 4), 0.35, 0.3)


def gift_box(cv, x0, y0, x1, y1, colour, ribbon):
    S.part(cv, RoundRect(x0, y0 + 8, x1, y1, 3), colour, width=2.5)
    S.part(cv, RoundRect(x0 - 3, y0, x1 + 3, y0 + 10, 3), shade(colour, 0.1), width=2.5)
    cx = (x0 + x1) / 2
    cv.fill(RoundRect(cx - 3, y0, cx + 3, y1, 1), ribbon)
    cv.fill(Ellipse(cx - 6, y0 - 3, 6, 4) | Ellipse(cx + 6, y0 - 3, 6, 4), ribbon)


def souvenir_shelf(cv):
    tops, _ = F.shelf(cv, 12, 14, 116, 116, boards=2)
    gift_box(cv, 22, tops[0] - 32, 52, tops[0], S.RED, S.GOLD)
    S.part(cv, Circle(82, tops[0] - 18, 16), with_alpha(S.GLASS, 1.0), width=2.5)
    cv.fill(Polygon([(74, tops[0] - 12), (82, tops[0] - 26), (90, tops[0] - 12)]), S.WHITE)
    S.part(cv, RoundRect(70, tops[0] - 6, 94, tops[0], 2), S.BROWN, width=2)
    gift_box(cv, 22, tops[1] - 30, 48, tops[1], S.SKY, S.WHITE)
    gift_box(cv, 56, tops[1] - 24, 78, tops[1], S.GREEN, S.RED)
    gift_box(cv, 86, tops[1] - 34, 106, tops[1], S.PURPLE, S.GOLD)


def book_stand(cv):
    colours = (S.RED, S.BLUE, S.GREEN, S.ORANGE, S.PURPLE)
    for i, (h, c) in enumerate(zip((78, 88, 70, 84, 76), colours)):
        x = 16 + i * 17
        spine = RoundRect(x, 112 - h, x + 15, 112, 3)
        S.part(cv, spine, c, width=2.5)
        cv.fill(RoundRect(x + 3, 118 - h, x + 12, 122 - h, 1), with_alpha(S.WHITE, 0.8))
    tilted = RoundRect(100, 30, 115, 112, 3).rotated(-14, 106, 112)
    S.part(cv, tilted, S.TEAL, width=2.5)
    S.part(cv, RoundRect(8, 110, 122, 118, 3), S.WOOD)


def toy_shelf(cv):
    bear = rgb("#c98a4b")
    for x in (36, 92):
        S.part(cv, Circle(x, 26, 10), bear)
    S.part(cv, Ellipse(64, 96, 34, 26), bear)
    S.part(cv, Circle(64, 50, 30), bear)
    cv.fill(Ellipse(64, 60, 14, 10), rgb("#f0cfa0"))
    cv.fill(Ellipse(64, 55, 5, 3.5), S.DARK)
    for x in (52, 76):
        cv.fill(Circle(x, 44, 4), S.DARK)
    cv.fill(Ellipse(64, 100, 18, 14), rgb("#f0cfa0"))
    S.part(cv, Polygon([(52, 78), (64, 84), (76, 78), (76, 90), (64, 84), (52, 90)]).grow(1), S.RED, width=2)


def duty_free(cv):
    bag = RoundRect(54, 46, 118, 118, 6)
    cv.fill(Arc(86, 46, 14, 5, 180, 180).grow(2.5), shade(S.PINK, -0.5))
    cv.fill(Arc(86, 46, 14, 5, 180, 180), S.PINK)
    S.part(cv, bag, S.PINK)
    S.label(cv, "%", 86, 84, 28, 6)
    S.part(cv, RoundRect(14, 54, 48, 116, 10), S.GLASS, light=0.4)
    cv.fill(RoundRect(18, 76, 44, 112, 7), rgb("#ffb3d1"))
    S.part(cv, RoundRect(24, 40, 38, 54, 2), S.GOLD, width=2.5)
    S.part(cv, RoundRect(22, 28, 40, 40, 4), S.DARK, width=2.5)
    S.shine(cv, bag, 0.3, 0.3)


def reception_desk(cv):
    F.counter(cv, 10, 68, 118, 116, S.PURPLE)
    S.part(cv, Ellipse(64, 66, 30, 5), S.STEEL, width=2)
    bell = Ellipse(64, 64, 24, 24) - RoundRect(0, 64, 128, 128, 0)
    S.part(cv, bell, S.GOLD, outline=rgb("#a86500"))
    S.part(cv, Circle(64, 36, 5), S.GOLD, outline=rgb("#a86500"), width=2)
    S.shine(cv, bell, 0.5, 0.6)
    S.sparkle(cv, 98, 28, 8, S.GOLD)


def lounge_armchair(cv):
    F.armchair(cv, 64, 28, 100, 86, S.VIOLET)
    cv.fill(Ellipse(64, 56, 4, 4), shade(S.VIOLET, -0.3))


def restroom_block(cv):
    door = RoundRect(26, 10, 102, 118, 6)
    S.part(cv, door, S.TEAL)
    cv.fill(RoundRect(34, 18, 94, 110, 4), shade(S.TEAL, 0.15))
    S.part(cv, RoundRect(84, 62, 92, 72, 2), S.SILVER, width=2)
    S.part(cv, RoundRect(40, 26, 88, 50, 6), S.WHITE, outline=rgb("#2b7d72"), light=0)
    S.label(cv, "WC", 64, 38, 16, 4.5, colour=rgb("#2b7d72"))
    cv.fill(RoundRect(80, 80, 88, 84, 2), S.GREEN)


def ticket_counter(cv):
    F.counter(cv, 8, 70, 120, 118, S.BLUE)
    F.screen(cv, 20, 26, 64, 58, glass=rgb("#23407a"))
    for y in (34, 42, 50):
        cv.fill(RoundRect(26, y, 58 - (y - 34), y + 4, 2), rgb("#7dffb0"))
    S.part(cv, RoundRect(38, 58, 46, 70, 2), S.STEEL, width=2)
    t = ticket_shape(70, 40, 116, 64, 6).rotated(-10, 93, 52)
    S.part(cv, t, S.ORANGE, width=2.5)
    cv.fill(S.plane_top(86, 52, 0.22, heading=-20), S.WHITE)


def bus_stop(cv):
    bus = RoundRect(20, 24, 108, 104, 14)
    S.part(cv, bus, S.GOLD, outline=rgb("#a86500"))
    cv.fill(RoundRect(28, 34, 100, 68, 6), vertical(34, 68, rgb("#d6f5ff"), S.GLASS))
    S.part(cv, RoundRect(40, 16, 88, 26, 4), S.ORANGE, width=2.5)
    for x in (36, 92):
        cv.fill(Circle(x, 84, 7), S.WHITE)
        cv.fill(Circle(x, 84, 4), rgb("#fff3a0"))
    cv.fill(RoundRect(52, 80, 76, 88, 2), shade(S.GOLD, -0.35))
    for x in (30, 86):
        S.part(cv, RoundRect(x, 102, x + 14, 116, 3), S.DARK, width=2)
    S.shine(cv, bus, 0.3, 0.3)


def taxi_rank(cv):
    S.part(cv, RoundRect(46, 12, 82, 26, 4), S.DARK, width=2.5)
    S.label(cv, "TAXI", 64, 19, 8, 2.2, colour=S.GOLD)
    roof = Polygon([(34, 30), (94, 30), (106, 62), (22, 62)]).grow(4)
    S.part(cv, roof, S.GOLD, outline=rgb("#a86500"))
    body = RoundRect(10, 58, 118, 100, 14)
    S.part(cv, body, S.GOLD, outline=rgb("#a86500"))
    cv.fill(Polygon([(40, 36), (88, 36), (96, 58), (32, 58)]), vertical(36, 58, rgb("#d6f5ff"), S.GLASS))
    for x in (28, 100):
        cv.fill(Circle(x, 76, 8), S.WHITE)
    for i in range(6):
        cv.fill(RoundRect(40 + i * 8, 86, 44 + i * 8, 92, 1), S.DARK if i % 2 == 0 else S.WHITE)
    for x in (18, 96):
        S.part(cv, RoundRect(x, 98, x + 14, 116, 3), S.DARK, width=2)
    S.shine(cv, body, 0.3, 0.3)


def walkway(cv):
    belt = Polygon([(10, 104), (44, 56), (118, 56), (118, 104)])
    S.part(cv, Polygon([(6, 112), (40, 60), (40, 48), (122, 48), (122, 112)]), S.STEEL)
    cv.fill(belt, rgb("#4a5570"))
    for i in range(3):
        x = 50 + i * 22
        cv.fill(Polygon([(x, 66), (x + 12, 80), (x, 94)]).grow(1), S.GOLD)
    S.part(cv, RoundRect(40, 36, 122, 46, 5), S.SILVER)
    S.person(cv, 28, 20, 8, S.ORANGE)


def seat_row(cv):
    for x in (10, 48, 86):
        S.part(cv, RoundRect(x + 2, 36, x + 30, 80, 10), S.BLUE)
        S.part(cv, RoundRect(x, 74, x + 32, 90, 6), shade(S.BLUE, 0.18))
    S.part(cv, RoundRect(6, 90, 122, 98, 3), S.STEEL)
    for x in (20, 108):
        S.part(cv, RoundRect(x - 3, 96, x + 3, 116, 1.5), S.STEEL, width=2)
        S.part(cv, RoundRect(x - 10, 114, x + 10, 118, 1.5), S.STEEL, width=2)


def departure_board(cv):
    board = RoundRect(8, 18, 120, 104, 8)
    S.part(cv, board, S.DARK)
    cv.fill(RoundRect(14, 24, 114, 98, 4), rgb("#1b2340"))
    cv.fill(S.plane_top(26, 36, 0.2, heading=0), S.GOLD)
    cv.fill(RoundRect(38, 32, 100, 40, 2), S.GOLD)
    for i, colour in enumerate((rgb("#7dffb0"), rgb("#7dffb0"), rgb("#ff8a7a"), rgb("#7dffb0"))):
        y = 48 + i * 12
        cv.fill(RoundRect(20, y, 54, y + 7, 2), S.WHITE)
        cv.fill(RoundRect(60, y, 80, y + 7, 2), with_alpha(S.WHITE, 0.6))
        cv.fill(RoundRect(88, y, 108, y + 7, 2), colour)
    S.part(cv, RoundRect(30, 104, 36, 118, 1.5), S.STEEL, width=2)
    S.part(cv, RoundRect(92, 104, 98, 118, 1.5), S.STEEL, width=2)


def charging_station(cv):
    post = RoundRect(34, 14, 94, 114, 12)
    S.part(cv, post, S.GREEN)
    F.screen(cv, 44, 24, 84, 50, glass=rgb("#1f4a3a"))
    cv.fill(S.bolt(64, 37, 9), S.GOLD)
    for x in (48, 64, 80):
        S.part(cv, RoundRect(x - 5, 60, x + 5, 72, 3), S.DARK, width=2)
    phone = RoundRect(86, 62, 116, 112, 6)
    S.part(cv, phone, S.DARK)
    cv.fill(RoundRect(90, 68, 112, 104, 3), rgb("#7dd6ff"))
    cv.fill(RoundRect(94, 86, 108, 96, 2), S.GREEN)
    cv.fill(polyline([(80, 66), (80, 80), (94, 84)], 4), S.DARK)
    S.shine(cv, post, 0.3, 0.3)


def vending_machine(cv):
    body = RoundRect(22, 8, 106, 120, 8)
    S.part(cv, body, S.RED)
    cv.fill(RoundRect(30, 16, 78, 96, 4), vertical(16, 96, rgb("#d8f6ff"), rgb("#9ad8ef")))
    colours = (S.GOLD, S.GREEN, S.SKY, S.ORANGE)
    for r in range(3):
        for c in range(3):
            x, y = 36 + c * 14, 22 + r * 25
            S.part(cv, RoundRect(x, y, x + 10, y + 18, 3), colours[(r + c) % 4], width=1.5)
    S.part(cv, RoundRect(84, 20, 98, 60, 3), S.DARK, width=2)
    for i in range(3):
        cv.fill(Circle(91, 30 + i * 11, 3), S.GOLD)
    cv.fill(RoundRect(32, 102, 76, 112, 3), S.DARK)
    S.shine(cv, body, 0.25, 0.3)


def indoor_garden(cv):
    S.part(cv, RoundRect(10, 96, 118, 118, 6), S.WOOD)
    F.pot_plant(cv, 36, 100, 0.8, S.ORANGE)
    F.pot_plant(cv, 88, 100, 1.05, S.TEAL)
    for x, c in ((58, S.PINK), (64, S.GOLD)):
        cv.fill(Circle(x, 92, 5), c)


def comfort_seat(cv):
    back = RoundRect(34, 12, 84, 84, 18).rotated(-12, 60, 80)
    S.part(cv, back, S.TEAL)
    S.part(cv, RoundRect(46, 20, 72, 34, 7).rotated(-12, 60, 80), shade(S.TEAL, 0.3))
    S.part(cv, RoundRect(30, 76, 110, 96, 10), shade(S.TEAL, 0.12))
    S.part(cv, RoundRect(78, 60, 114, 72, 5), S.DARK, width=2.5)
    S.part(cv, RoundRect(60, 94, 68, 114, 2), S.STEEL, width=2)
    S.part(cv, RoundRect(40, 110, 90, 118, 3), S.STEEL, width=2)


def sofa_corner(cv):
    F.sofa(cv, 8, 58, 96, 114, S.ORANGE)
    S.part(cv, RoundRect(100, 40, 106, 110, 2), S.STEEL, width=2)
    S.part(cv, Polygon([(90, 18), (116, 18), (122, 44), (84, 44)]), S.CREAM)
    cv.fill(Circle(103, 48, 16), with_alpha(S.GOLD, 0.25))
    S.part(cv, RoundRect(92, 108, 114, 114, 2), S.STEEL, width=2)
    S.part(cv, RoundRect(22, 62, 42, 80, 6), S.GOLD, width=2.5)


def screening_lane(cv):
    S.part(cv, RoundRect(6, 84, 122, 96, 4), S.DARK)
    for x in range(14, 120, 12):
        cv.fill(Circle(x, 90, 3), S.STEEL)
    for x in (16, 108):
        S.part(cv, RoundRect(x, 96, x + 6, 116, 2), S.STEEL, width=2)
    tunnel = RoundRect(38, 26, 106, 86, 10) - RoundRect(50, 44, 94, 90, 4)
    S.part(cv, tunnel, S.SKY)
    cv.fill(RoundRect(50, 44, 94, 84, 4), with_alpha(rgb("#1d2b55"), 0.9))
    cv.fill(RoundRect(46, 32, 62, 38, 2), S.GREEN)
    cv.fill(RoundRect(66, 32, 74, 38, 2), S.RED)
    case = RoundRect(8, 56, 44, 84, 5)
    S.part(cv, case, S.ORANGE, width=2.5)
    cv.fill(Arc(26, 56, 8, 4, 180, 180), S.DARK)
    cv.fill(RoundRect(60, 64, 84, 80, 3), with_alpha(S.GREEN, 0.55))


def gate_stand(cv):
    cv.fill(RoundRect(0, 108, 128, 122, 2), rgb("#9aa6b8"))
    for x in range(8, 128, 24):
        cv.fill(RoundRect(x, 113, x + 12, 116, 1), S.GOLD)
    nose = Union(Ellipse(98, 70, 40, 22), RoundRect(98, 48, 140, 92, 0))
    S.part(cv, nose, S.WHITE, outline=rgb("#5a6d8c"), light=0, dark=-0.1)
    cv.fill(Polygon([(70, 62), (82, 56), (86, 66), (72, 68)]), S.NAVY)
    S.part(cv, Polygon([(6, 46), (74, 52), (74, 80), (6, 84)]), S.SILVER)
    for x in range(14, 70, 12):
        cv.fill(RoundRect(x, 56, x + 6, 76, 2), shade(S.SILVER, -0.2))
    S.part(cv, RoundRect(30, 82, 38, 108, 2), S.STEEL, width=2)
    S.part(cv, RoundRect(22, 102, 46, 110, 3), S.DARK, width=2)


PART_ICONS = {
    "0_1": generator,
    "1_1": ashtray_bench, "1_2": smoking_sofa,
    "2_1": order_counter, "2_2": dining_table,
    "3_1": checkout, "3_2": snack_shelf, "3_3": drinks_fridge, "3_4": souvenir_shelf, "3_5": book_stand,
    "3_6": toy_shelf, "3_7": duty_free,
    "4_1": reception_desk, "4_2": lounge_armchair,
    "5_1": restroom_block,
    "6_1": ticket_counter,
    "7_1": bus_stop, "7_2": taxi_rank, "7_3": walkway,
    "8_1": seat_row, "8_2": departure_board, "8_3": charging_station, "8_4": vending_machine,
    "8_5": indoor_garden, "8_6": comfort_seat, "8_7": sofa_corner,
    "9_1": screening_lane,
    "10_1": gate_stand,
}


def _numbered_module_icon(module, number):
    """For a part the generator has no picture of: its module's icon with the part number."""
    def draw(cv):
        MODULE_ICONS[module](cv)
        S.badge_circle(cv, 100, 100, 20, S.NAVY)
        S.label(cv, str(number), 100, 100, 18, 4.5)
    return draw


def sprites(part_icons):
    recipes = [SpriteRecipe(str(module), draw) for module, draw in MODULE_ICONS.items()]
    for icon in part_icons:
        module_text, _, part_text = icon.partition("_")
        if icon in PART_ICONS:
            recipes.append(SpriteRecipe(icon, PART_ICONS[icon]))
        elif part_text == "0" and module_text.isdigit() and int(module_text) in MODULE_ICONS:
            recipes.append(SpriteRecipe(icon, same_as=module_text))
        elif module_text.isdigit() and int(module_text) in MODULE_ICONS and part_text.isdigit():
            print(f"warning: UpgradeAtlas has no picture of part icon {icon!r}; drawing its module icon numbered")
            recipes.append(SpriteRecipe(icon, _numbered_module_icon(int(module_text), int(part_text))))
        else:
            raise SystemExit(f"UpgradeAtlas: the table names the icon {icon!r}, which is not <module>_<part>; "
                             "add a drawing for it to tools/atlas/upgrade_atlas.py")
    return recipes
