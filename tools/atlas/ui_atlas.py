"""UIAtlas: panel art for the UI prefabs: nine-slice panels, buttons, bars, tabs and list items,
plus badges, close/back buttons, stars, switches, the HUD's button icons and the shop's chests."""

import math

import style as S
from raster import (Arc, Circle, Ellipse, Polygon, RadialGradient, RoundRect, Segment, Union, polyline, rgb, shade,
                    star, vertical, with_alpha)
from sprite import SpriteRecipe


# --- Nine-slice pieces -------------------------------------------------------------------------
def _panel(face, edge, radius=30):
    def draw(cv):
        w, h = cv.width / cv.scale, cv.height / cv.scale
        outer = RoundRect(4, 3, w - 4, h - 7, radius)
        cv.fill(outer.moved(0, 4), with_alpha(rgb("#1b2440"), 0.35), soft=2.5)
        cv.fill(outer, edge)
        cv.fill(RoundRect(10, 9, w - 10, h - 13, radius - 6), vertical(9, h - 13, shade(face, 0.35), face))
        cv.fill(RoundRect(16, 11, w - 16, 14, 1.5), with_alpha(S.WHITE, 0.6))
    return draw


def _inset(face):
    def draw(cv):
        w, h = cv.width / cv.scale, cv.height / cv.scale
        cv.fill(RoundRect(2, 2, w - 2, h - 2, 20), shade(face, -0.12))
        cv.fill(RoundRect(2, 5, w - 2, h - 2, 20), face)
    return draw


def _button(colour):
    def draw(cv):
        w, h = cv.width / cv.scale, cv.height / cv.scale
        lip = RoundRect(4, 8, w - 4, h - 4, 28)
        cv.fill(lip.grow(2.5), shade(colour, -0.55))
        cv.fill(lip, shade(colour, -0.3))
        top = RoundRect(4, 4, w - 4, h - 12, 28)
        cv.fill(top, vertical(4, h - 12, shade(colour, 0.3), colour))
        cv.fill(RoundRect(16, 9, w - 16, (h - 12) * 0.45, 12), with_alpha(S.WHITE, 0.3))
    return draw


def _bar_background(cv):
    w, h = cv.width / cv.scale, cv.height / cv.scale
    cv.fill(RoundRect(2, 2, w - 2, h - 2, h / 2 - 2), rgb("#27304a"))
    cv.fill(RoundRect(5, 5, w - 5, h - 5, h / 2 - 5), rgb("#3d4868"))


def _bar_fill(colour):
    def draw(cv):
        w, h = cv.width / cv.scale, cv.height / cv.scale
        cv.fill(RoundRect(5, 5, w - 5, h - 5, h / 2 - 5), vertical(5, h - 5, shade(colour, 0.35), shade(colour, -0.1)))
        cv.fill(RoundRect(12, 8, w - 12, h * 0.38, 3), with_alpha(S.WHITE, 0.45))
    return draw


def _tab(active):
    face = S.GOLD if active else rgb("#8fa1c7")

    def draw(cv):
        w, h = cv.width / cv.scale, cv.height / cv.scale
        tab = RoundRect(4, 4, w - 4, h + 20, 22)
        cv.fill(tab.grow(2.5), shade(face, -0.5))
        cv.fill(tab, vertical(4, h, shade(face, 0.3), face))
        cv.fill(RoundRect(14, 8, w - 14, 12, 2), with_alpha(S.WHITE, 0.5))
    return draw


def _select_frame(cv):
    w, h = cv.width / cv.scale, cv.height / cv.scale
    ring = RoundRect(3, 3, w - 3, h - 3, 24) - RoundRect(12, 12, w - 12, h - 12, 16)
    cv.fill(ring.grow(2), rgb("#a86500"))
    cv.fill(ring, vertical(3, h, rgb("#fff07a"), S.GOLD))


def _switch_track(cv):
    w, h = cv.width / cv.scale, cv.height / cv.scale
    cv.fill(RoundRect(3, 3, w - 3, h - 3, h / 2 - 3), rgb("#27304a"))
    cv.fill(RoundRect(6, 7, w - 6, h - 5, h / 2 - 6), rgb("#5a6686"))


# --- Buttons and badges ------------------------------------------------------------------------
def close_button(cv):
    S.badge_circle(cv, 64, 64, 52, S.RED)
    cross = Union(Segment(44, 44, 84, 84, 16), Segment(84, 44, 44, 84, 16))
    cv.fill(cross.grow(3), rgb("#7a1d16"))
    cv.fill(cross, S.WHITE)


def back_button(cv):
    S.badge_circle(cv, 64, 64, 52, S.BLUE)
    arrow = Union(polyline([(70, 38), (44, 64), (70, 90)], 16), Segment(48, 64, 90, 64, 16))
    cv.fill(arrow.grow(3), rgb("#1b3a80"))
    cv.fill(arrow, S.WHITE)


def red_dot(cv):
    S.badge_circle(cv, 64, 64, 50, S.RED)
    cv.fill(RoundRect(56, 32, 72, 76, 7), S.WHITE)
    cv.fill(Circle(64, 92, 9), S.WHITE)


def star_icon(on):
    def draw(cv):
        shape = star(64, 68, 56, 26).grow(4)
        if on:
            S.part(cv, shape, S.GOLD, outline=rgb("#b36b00"), width=4)
            S.shine(cv, shape, 0.5, 0.45)
        else:
            S.part(cv, shape, rgb("#8a94a8"), outline=rgb("#4a5266"), width=4, light=0.1)
    return draw


def add_slot(cv):
    ring = Circle(64, 64, 50)
    for i in range(16):
        cv.fill(Arc(64, 64, 50, 7, i * 22.5, 12), with_alpha(S.WHITE, 0.9))
    cv.fill(ring.grow(-8), with_alpha(S.WHITE, 0.2))
    plus = Union(RoundRect(56, 36, 72, 92, 6), RoundRect(36, 56, 92, 72, 6))
    cv.fill(plus.grow(3), rgb("#23701c"))
    cv.fill(plus, S.GREEN)


def lock_icon(cv):
    shackle = RoundRect(36, 12, 92, 76, 26) - RoundRect(48, 24, 80, 76, 14)
    S.part(cv, shackle, S.SILVER)
    body = RoundRect(22, 54, 106, 118, 14)
    S.part(cv, body, S.STEEL)
    S.part(cv, Circle(64, 80, 9), S.DARK, width=2)
    cv.fill(RoundRect(60, 82, 68, 102, 3), S.DARK)
    S.shine(cv, body, 0.35, 0.4)


def check_icon(cv):
    S.badge_circle(cv, 64, 64, 50, S.GREEN)
    tick = polyline([(40, 64), (58, 82), (90, 46)], 15)
    cv.fill(tick.grow(3), rgb("#23701c"))
    cv.fill(tick, S.WHITE)


def up_flag(cv):
    shape = S.arrow_up(64, 64, 88, 104)
    S.part(cv, shape, S.GREEN, outline=rgb("#23701c"), width=4)
    S.shine(cv, shape, 0.45, 0.4)


def info_icon(cv):
    S.badge_circle(cv, 64, 64, 50, S.SKY)
    cv.fill(Circle(64, 38, 9), S.WHITE)
    cv.fill(RoundRect(56, 54, 72, 96, 6), S.WHITE)


def max_flag(cv):
    ribbon = Polygon([(6, 10), (250, 10), (236, 59), (250, 108), (6, 108), (20, 59)])
    S.part(cv, ribbon.grow(2), S.RED)
    S.label(cv, "MAX", 128, 59, 54, 14, outline=rgb("#7a1d16"), outline_width=4)


def ring(cv):
    cv.fill(Circle(64, 64, 56).stroke(8), with_alpha(S.WHITE, 0.95))
    cv.fill(Circle(64, 64, 46).stroke(3), with_alpha(S.WHITE, 0.5))


def hand(cv):
    finger = RoundRect(48, 8, 68, 70, 10)
    palm = Union(RoundRect(36, 52, 104, 112, 22), finger,
                 RoundRect(64, 46, 82, 76, 9), RoundRect(80, 52, 98, 80, 9), RoundRect(22, 62, 48, 90, 12).rotated(-30, 36, 76))
    S.part(cv, palm, S.WHITE, outline=rgb("#4a5266"), width=4, light=0, dark=-0.1)
    cv.fill(RoundRect(44, 104, 100, 124, 6).grow(3), rgb("#4a5266"))
    cv.fill(RoundRect(44, 104, 100, 124, 6), S.BLUE)


def rays(cv):
    for i in range(16):
        a = math.radians(i * 22.5)
        cv.fill(Polygon([(128, 128), (128 + 140 * math.cos(a - 0.12), 128 + 140 * math.sin(a - 0.12)),
                         (128 + 140 * math.cos(a + 0.12), 128 + 140 * math.sin(a + 0.12))]),
                RadialGradient(128, 128, 128, with_alpha(rgb("#fff3b0"), 0.8), with_alpha(rgb("#fff3b0"), 0.0)))
    cv.fill(Circle(128, 128, 80), RadialGradient(128, 128, 80, with_alpha(S.WHITE, 0.8), with_alpha(S.WHITE, 0.0)))


def switch_knob(on):
    def draw(cv):
        S.badge_circle(cv, 64, 64, 50, S.GREEN if on else S.GREY)
        if on:
            cv.fill(polyline([(44, 64), (58, 78), (84, 50)], 12), S.WHITE)
        else:
            cv.fill(Union(Segment(48, 48, 80, 80, 12), Segment(80, 48, 48, 80, 12)), S.WHITE)
    return draw


# --- HUD icons ---------------------------------------------------------------------------------
def gear(cv):
    teeth = [RoundRect(56, 6, 72, 30, 4).rotated(i * 45, 64, 64) for i in range(8)]
    shape = Union(Circle(64, 64, 40), *teeth) - Circle(64, 64, 16)
    S.part(cv, shape, S.STEEL)
    S.shine(cv, shape, 0.35, 0.45)


def shop(cv):
    S.part(cv, RoundRect(18, 56, 110, 116, 6), S.CREAM)
    S.part(cv, RoundRect(46, 76, 82, 116, 4), S.SKY)
    awning = RoundRect(8, 22, 120, 58, 8)
    S.part(cv, awning, S.RED)
    for i in range(1, 7, 2):
        x = 8 + i * 16
        cv.fill(RoundRect(x, 22, x + 16, 58, 0) & awning, S.WHITE)
    for i in range(7):
        cv.fill(Circle(16 + i * 16, 58, 8), S.RED if i % 2 == 0 else S.WHITE)


def task(cv):
    board = RoundRect(22, 18, 106, 118, 10)
    S.part(cv, board, S.BROWN)
    cv.fill(RoundRect(30, 28, 98, 110, 4), S.WHITE)
    S.part(cv, RoundRect(44, 10, 84, 28, 6), S.STEEL)
    for i, done in enumerate((True, True, False)):
        y = 44 + i * 22
        cv.fill(RoundRect(38, y - 6, 50, y + 6, 3).stroke(3), S.STEEL)
        if done:
            cv.fill(polyline([(38, y - 1), (44, y + 5), (54, y - 8)], 5), S.GREEN)
        cv.fill(RoundRect(58, y - 3, 90, y + 3, 3), rgb("#9aa6bd"))


def stats(cv):
    S.part(cv, RoundRect(12, 14, 116, 116, 12), S.NAVY)
    for i, h in enumerate((28, 48, 36, 70)):
        x = 24 + i * 23
        cv.fill(RoundRect(x, 104 - h, x + 16, 104, 3), (S.GREEN, S.GOLD, S.SKY, S.PINK)[i])
    cv.fill(polyline([(26, 70), (50, 52), (72, 62), (100, 30)], 5), S.WHITE)


def planes_icon(cv):
    shape = S.plane_top(64, 64, 1.25, heading=-45)
    S.part(cv, shape, S.WHITE, outline=rgb("#4a6aa0"), width=4, light=0, dark=-0.12)
    cv.fill(S.plane_top(64, 64, 1.25, heading=-45).grow(-9), with_alpha(S.SKY, 0.35))


def timetable(cv):
    page = RoundRect(14, 22, 114, 116, 12)
    S.part(cv, page, S.WHITE, outline=rgb("#4a5266"), light=0)
    cv.fill(RoundRect(14, 22, 114, 48, 12) | RoundRect(14, 36, 114, 48, 0), S.RED)
    for x in (40, 88):
        S.part(cv, RoundRect(x - 5, 10, x + 5, 32, 4), S.STEEL, width=2)
    for r in range(3):
        for c in range(4):
            cv.fill(RoundRect(24 + c * 22, 56 + r * 18, 38 + c * 22, 68 + r * 18, 3),
                    S.GOLD if (r, c) == (1, 2) else rgb("#c9d2e3"))


def lines(cv):
    cv.fill(Ellipse(64, 110, 48, 10), with_alpha(S.DARK, 0.2))
    for i, (a, b) in enumerate(zip([(28, 96), (48, 60), (80, 78), (100, 36)], [(48, 60), (80, 78), (100, 36)])):
        cv.fill(Segment(*a, *b, 6), S.WHITE if i % 2 == 0 else rgb("#dfe6f0"))
    pin = Union(Circle(100, 30, 18), Polygon([(86, 38), (114, 38), (100, 62)]))
    S.part(cv, pin, S.RED)
    cv.fill(Circle(100, 30, 7), S.WHITE)
    S.part(cv, Circle(28, 96, 10), S.BLUE)


def speed_up(cv):
    shape = Union(Polygon([(14, 24), (64, 64), (14, 104)]).grow(6), Polygon([(62, 24), (112, 64), (62, 104)]).grow(6))
    S.part(cv, shape, S.ORANGE, outline=rgb("#a5430d"), width=3.5)
    S.shine(cv, shape, 0.45, 0.4)


def loan(cv):
    S.part(cv, Polygon([(10, 44), (64, 12), (118, 44)]).grow(3), S.BLUE)
    for x in (24, 46, 68, 90):
        S.part(cv, RoundRect(x, 50, x + 14, 100, 3), S.SILVER, width=2.5)
    S.part(cv, RoundRect(10, 100, 118, 114, 4), S.BLUE)
    S.coin(cv, 98, 88, 22)


def gift(cv):
    S.part(cv, RoundRect(18, 54, 110, 116, 6), S.PINK)
    S.part(cv, RoundRect(12, 38, 116, 60, 6), shade(S.PINK, 0.1))
    for r in (RoundRect(56, 38, 72, 116, 2),):
        cv.fill(r, S.GOLD)
    bow = Union(Ellipse(46, 28, 20, 13).rotated(20, 46, 28), Ellipse(82, 28, 20, 13).rotated(-20, 82, 28))
    S.part(cv, bow, S.GOLD, outline=rgb("#a86500"))
    S.part(cv, Circle(64, 34, 9), S.GOLD, outline=rgb("#a86500"))


def music(cv):
    note = Union(Ellipse(40, 96, 18, 14).rotated(-20, 40, 96), Ellipse(92, 84, 18, 14).rotated(-20, 92, 84),
                 RoundRect(50, 22, 60, 96, 3), RoundRect(102, 12, 112, 84, 3),
                 Polygon([(50, 22), (112, 10), (112, 30), (50, 42)]))
    S.part(cv, note, S.PURPLE)
    S.shine(cv, note, 0.35, 0.4)


def sound(cv):
    speaker = Union(RoundRect(14, 46, 46, 82, 4), Polygon([(36, 48), (72, 18), (72, 110), (36, 80)]))
    S.part(cv, speaker, S.BLUE)
    for r in (20, 36):
        cv.fill(Arc(74, 64, r, 8, -45, 90).grow(2.5), rgb("#1b3a80"))
        cv.fill(Arc(74, 64, r, 8, -45, 90), S.WHITE)


def chest(kind):
    """Shop chests by GameDefine.ShopChest: basic (wood), senior (purple), boutique (gold)."""
    wood, band = ((S.WOOD, S.STEEL), (S.PURPLE, S.SILVER), (S.GOLD, rgb("#ff8a2e")))[kind]

    def draw(cv):
        if kind == 2:
            cv.fill(Circle(64, 64, 60), RadialGradient(64, 64, 60, with_alpha(rgb("#fff3b0"), 0.8),
                                                       with_alpha(rgb("#fff3b0"), 0.0)))
        body = RoundRect(14, 58, 114, 114, 8)
        S.part(cv, body, wood)
        lid = Union(Ellipse(64, 58, 50, 30) - RoundRect(0, 60, 128, 128, 0), RoundRect(14, 46, 114, 62, 4))
        S.part(cv, lid, shade(wood, 0.1))
        for x in (26, 94):
            cv.fill(RoundRect(x, 30, x + 8, 114, 2) & Union(body, lid), band)
        cv.fill(RoundRect(14, 60, 114, 66, 1), shade(wood, -0.4))
        S.part(cv, RoundRect(54, 54, 74, 78, 4), S.GOLD if kind < 2 else S.WHITE, outline=rgb("#7a4a10"), width=2.5)
        cv.fill(Circle(64, 64, 3.5), S.DARK)
        S.shine(cv, lid, 0.45, 0.5)
        if kind >= 1:
            S.sparkle(cv, 104, 24, 10)
        if kind == 2:
            S.sparkle(cv, 22, 30, 8)
    return draw


def sprites():
    nine = []
    nine += [
        SpriteRecipe("panel_bg", _panel(rgb("#eef3fb"), rgb("#5670b8")), size=(128, 128), border=(40, 44, 40, 40),
                   shadow=False),
        SpriteRecipe("panel_title", _panel(S.SKY, rgb("#1f5fb0"), radius=26), size=(128, 96), border=(40, 36, 40, 36),
                   shadow=False),
        SpriteRecipe("panel_inner", _inset(rgb("#dfe7f4")), size=(96, 96), border=(28, 28, 28, 28), shadow=False),
        SpriteRecipe("list_item", _inset(S.WHITE), size=(96, 96), border=(28, 28, 28, 28), shadow=False),
        SpriteRecipe("select_frame", _select_frame, size=(96, 96), border=(30, 30, 30, 30), shadow=False),
        SpriteRecipe("tab_on", _tab(True), size=(128, 80), border=(36, 8, 36, 36), shadow=False),
        SpriteRecipe("tab_off", _tab(False), size=(128, 80), border=(36, 8, 36, 36), shadow=False),
        SpriteRecipe("bar_bg", _bar_background, size=(96, 40), border=(20, 20, 20, 20), shadow=False),
        SpriteRecipe("switch_track", _switch_track, size=(128, 64), border=(32, 32, 32, 32), shadow=False),
    ]
    for name, colour in (("green", S.GREEN), ("blue", S.BLUE), ("yellow", S.GOLD), ("red", S.RED), ("gray", S.GREY)):
        nine.append(SpriteRecipe(f"btn_{name}", _button(colour), size=(128, 96), border=(36, 40, 36, 32), shadow=False))
    for name, colour in (("green", S.GREEN), ("yellow", S.GOLD), ("red", S.RED), ("blue", S.SKY)):
        nine.append(SpriteRecipe(f"bar_fill_{name}", _bar_fill(colour), size=(96, 40), border=(20, 20, 20, 20),
                               shadow=False))
    icons = [
        SpriteRecipe("btn_close", close_button, size=(96, 96), design=128),
        SpriteRecipe("btn_back", back_button, size=(96, 96), design=128),
        SpriteRecipe("badge_red", red_dot, size=(48, 48), design=128),
        SpriteRecipe("star_on", star_icon(True), size=(64, 64), design=128),
        SpriteRecipe("star_off", star_icon(False), size=(64, 64), design=128),
        SpriteRecipe("switch_on", switch_knob(True), size=(64, 64), design=128),
        SpriteRecipe("switch_off", switch_knob(False), size=(64, 64), design=128),
        SpriteRecipe("icon_up", up_flag, size=(64, 64), design=128),
        SpriteRecipe("icon_check", check_icon, size=(64, 64), design=128),
        SpriteRecipe("icon_add", add_slot),
        SpriteRecipe("icon_lock", lock_icon),
        SpriteRecipe("icon_info", info_icon, size=(64, 64), design=128),
        SpriteRecipe("max_flag", max_flag, size=(128, 64), design=256),
        SpriteRecipe("ring", ring, shadow=False),
        SpriteRecipe("hand", hand),
        SpriteRecipe("rays", rays, size=(256, 256), shadow=False),
        SpriteRecipe("icon_settings", gear),
        SpriteRecipe("icon_shop", shop),
        SpriteRecipe("icon_task", task),
        SpriteRecipe("icon_stats", stats),
        SpriteRecipe("icon_planes", planes_icon),
        SpriteRecipe("icon_timetable", timetable),
        SpriteRecipe("icon_lines", lines),
        SpriteRecipe("icon_speedup", speed_up),
        SpriteRecipe("icon_loan", loan),
        SpriteRecipe("icon_gift", gift),
        SpriteRecipe("icon_music", music),
        SpriteRecipe("icon_sound", sound),
    ] + [SpriteRecipe(f"chest_{kind}", chest(kind)) for kind in range(3)]
    return nine + icons
