"""CommonAtlas: one icon per prop id (GameDefine.GameProp, named by the id in decimal) and the
video-ad icon of the free chest."""

import style as S
from raster import Circle, Ellipse, Polygon, RoundRect, Segment, Union, rgb, star, vertical, with_alpha
from sprite import SpriteRecipe


def gold(cv):
    S.coin(cv, 72, 72, 42)
    S.coin(cv, 50, 52, 42)
    S.sparkle(cv, 100, 26, 10)


def gems(cv):
    S.gem(cv, 64, 62, 54)
    S.sparkle(cv, 104, 22, 10)
    S.sparkle(cv, 22, 98, 7)


def hourly_reward(cv):
    S.coin(cv, 50, 74, 40)
    S.clock_face(cv, 88, 40, 30, hour_angle=-30, minute_angle=-90)


def sale_bag(cv):
    sack = Union(Ellipse(60, 80, 44, 38), Polygon([(40, 42), (80, 42), (72, 58), (48, 58)]))
    S.part(cv, sack, rgb("#e8b36a"), outline=rgb("#8a5a24"))
    S.part(cv, Polygon([(36, 30), (52, 38), (68, 38), (84, 30), (78, 46), (42, 46)]).grow(2), rgb("#e8b36a"),
           outline=rgb("#8a5a24"))
    S.part(cv, RoundRect(40, 44, 80, 52, 4), S.RED, width=2.5)
    S.label(cv, "S", 60, 84, 30, 6, colour=rgb("#8a5a24"))
    S.coin(cv, 96, 98, 22, mark=False)


def service_time(cv):
    S.stopwatch(cv, 64, 72, 44)


def visitors(cv):
    S.person(cv, 36, 30, 13, S.ORANGE)
    S.person(cv, 92, 30, 13, S.TEAL)
    S.person(cv, 64, 42, 16, S.BLUE)


def efficiency(cv):
    S.speed_gauge(cv, 64, 78, 54)


def power(cv):
    shape = S.bolt(64, 64, 52)
    S.part(cv, shape, S.GOLD, outline=rgb("#c0620a"), width=4)
    S.shine(cv, shape, 0.55, 0.4)


def power_use(cv):
    # A plug on its cable with a small bolt: power drawn by a facility.
    cv.fill(Segment(64, 100, 64, 124, 10).grow(3), rgb("#3d4660"))
    cv.fill(Segment(64, 100, 64, 124, 10), rgb("#59627d"))
    body = RoundRect(30, 40, 98, 96, 18)
    S.part(cv, RoundRect(40, 10, 52, 44, 4), S.SILVER, outline=rgb("#6d7a90"))
    S.part(cv, RoundRect(76, 10, 88, 44, 4), S.SILVER, outline=rgb("#6d7a90"))
    S.part(cv, body, S.BLUE)
    S.part(cv, RoundRect(52, 92, 76, 106, 6), S.BLUE)
    S.shine(cv, body, 0.4, 0.4)
    cv.fill(S.bolt(64, 68, 20), S.GOLD)


def ad_ticket(cv):
    outline = RoundRect(10, 30, 118, 98, 12) - Circle(10, 64, 12) - Circle(118, 64, 12)
    S.part(cv, outline, S.ORANGE, outline=rgb("#a5430d"))
    for y in range(38, 92, 9):
        cv.fill(RoundRect(84, y, 88, y + 5, 2), with_alpha(S.WHITE, 0.7))
    S.shine(cv, outline, 0.35, 0.35)
    S.label(cv, "AD", 50, 64, 30, 7.5, outline=rgb("#a5430d"), outline_width=3)
    cv.fill(Polygon([(96, 56), (96, 72), (108, 64)]).grow(1.5), S.WHITE)


def offline_hours(cv):
    shape = S.moon(56, 58, 44)
    S.part(cv, shape, rgb("#ffd75a"), outline=rgb("#b07a10"))
    S.shine(cv, shape, 0.4, 0.4)
    S.sparkle(cv, 92, 22, 9, rgb("#fff3b0"))
    S.sparkle(cv, 110, 46, 6, rgb("#fff3b0"))
    S.clock_face(cv, 90, 90, 28, hour_angle=-120, minute_angle=-90, rim=S.PURPLE)


def profit_bonus(cv):
    S.coin(cv, 50, 76, 38)
    shape = S.arrow_up(86, 58, 56, 88)
    S.part(cv, shape, S.GREEN, outline=rgb("#23701c"), width=3.5)
    S.shine(cv, shape, 0.45, 0.4)


def transported(cv):
    plane = S.plane_top(70, 50, 1.0, heading=-35)
    S.part(cv, plane, S.WHITE, outline=rgb("#4a6aa0"), light=0.0, dark=-0.12)
    cv.fill(S.plane_top(70, 50, 1.0, heading=-35).grow(-7), with_alpha(S.SKY, 0.35))
    S.person(cv, 30, 64, 11, S.ORANGE)
    S.person(cv, 52, 74, 11, S.TEAL)


def airport_grade(cv):
    ribbon_l = Polygon([(36, 76), (26, 118), (42, 110), (52, 122), (58, 84)])
    ribbon_r = Polygon([(92, 76), (102, 118), (86, 110), (76, 122), (70, 84)])
    S.part(cv, ribbon_l, S.RED)
    S.part(cv, ribbon_r, S.RED)
    medal = Circle(64, 56, 46)
    S.part(cv, medal, S.BLUE)
    cv.fill(Circle(64, 56, 37), vertical(20, 92, rgb("#67a6ff"), rgb("#2f5fd0")))
    st = star(64, 58, 30, 13)
    S.part(cv, st, S.GOLD, outline=rgb("#b36b00"), width=2.5)
    S.shine(cv, medal, 0.35, 0.45)


def key_icon(colour):
    def draw(cv):
        S.key(cv, colour)
    return draw


def add_gold(cv):
    S.coin(cv, 56, 66, 46)
    S.part(cv, Circle(96, 96, 22), S.GREEN, outline=rgb("#23701c"))
    cv.fill(Union(RoundRect(84, 92, 108, 100, 2.5), RoundRect(92, 84, 100, 108, 2.5)), S.WHITE)


def video_ad(cv):
    screen = RoundRect(12, 24, 116, 96, 16)
    S.part(cv, screen, S.PURPLE)
    cv.fill(RoundRect(22, 34, 106, 86, 8), vertical(34, 86, rgb("#5a3fc0"), rgb("#3a2890")))
    S.part(cv, RoundRect(48, 96, 80, 108, 3), S.PURPLE)
    S.part(cv, RoundRect(36, 106, 92, 116, 5), S.PURPLE)
    tri = Polygon([(54, 44), (54, 76), (82, 60)]).grow(3)
    S.part(cv, tri, S.WHITE, outline=rgb("#2a1d70"), light=0, dark=-0.08)
    S.shine(cv, screen, 0.3, 0.35)


PROP_ICONS = {
    10000: gold,
    10001: gems,
    10002: hourly_reward,
    10003: sale_bag,
    10004: service_time,
    10005: visitors,
    10006: efficiency,
    10007: power,
    10008: power_use,
    10009: ad_ticket,
    10010: offline_hours,
    10011: profit_bonus,
    10012: transported,
    10013: airport_grade,
    10014: key_icon(rgb("#eef3fa")),
    10015: key_icon(S.PURPLE),
    10016: key_icon(S.GOLD),
    10017: add_gold,
}


def sprites():
    recipes = [SpriteRecipe(str(prop), draw) for prop, draw in PROP_ICONS.items()]
    recipes.append(SpriteRecipe("icon_ads", video_ad))
    return recipes

