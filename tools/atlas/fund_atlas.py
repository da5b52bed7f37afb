"""FundAtlas: the fund panel's row bars ("list_db" for a claimable or locked rung,
"list_db_gray" for a claimed one, both nine-slice) and its badges and header art."""

import style as S
from raster import Circle, Polygon, RoundRect, polyline, rgb, shade, vertical, with_alpha
from sprite import SpriteRecipe

ROW = (256, 96)
ROW_BORDER = (40, 32, 40, 32)  # left, bottom, right, top


def _row(face, edge):
    def draw(cv):
        bar = RoundRect(4, 4, 252, 90, 22)
        cv.fill(bar.grow(2.5), shade(edge, -0.35))
        cv.fill(bar, vertical(4, 90, shade(edge, 0.2), edge))
        cv.fill(RoundRect(10, 9, 246, 80, 17), vertical(9, 80, shade(face, 0.5), face))
        cv.fill(RoundRect(18, 12, 238, 16, 2), with_alpha(S.WHITE, 0.6))
    return draw


def fund_icon(cv):
    """The fund itself: a money bag on a rising chart."""
    for i, h in enumerate((26, 44, 64)):
        x = 14 + i * 24
        S.part(cv, RoundRect(x, 110 - h, x + 18, 110, 3), (S.SKY, S.BLUE, S.NAVY)[i], width=2.5)
    S.part(cv, RoundRect(8, 108, 120, 116, 3), S.STEEL, width=2)
    arrow = polyline([(16, 70), (42, 52), (62, 60), (100, 24)], 9)
    cv.fill(arrow.grow(3), rgb("#23701c"))
    cv.fill(Polygon([(86, 18), (110, 14), (106, 38)]).grow(4), rgb("#23701c"))
    cv.fill(arrow, S.GREEN)
    cv.fill(Polygon([(86, 18), (110, 14), (106, 38)]).grow(1), S.GREEN)
    S.coin(cv, 94, 88, 24)


def fund_banner(cv):
    """Header art for the fund panel (512 x 192): coins piling up under a rising arrow."""
    banner = RoundRect(4, 20, 508, 188, 28)
    cv.fill(banner.grow(3), rgb("#9a4f08"))
    cv.fill(banner, vertical(20, 188, rgb("#ffd76a"), rgb("#ff9f2e")))
    for i in range(14):
        x = 20 + i * 38
        cv.fill(polyline([(x, 188), (x + 60, 20)], 10) & banner, with_alpha(S.WHITE, 0.12))
    for cx, n in ((330, 3), (380, 5), (430, 7)):
        S.coin_stack(cv, cx, 176, 26, n)
    cv.fill(polyline([(300, 120), (360, 84), (392, 100), (470, 40)], 14).grow(4), rgb("#23701c"))
    cv.fill(Polygon([(450, 30), (486, 24), (480, 60)]).grow(6), rgb("#23701c"))
    cv.fill(polyline([(300, 120), (360, 84), (392, 100), (470, 40)], 14), S.GREEN)
    cv.fill(Polygon([(450, 30), (486, 24), (480, 60)]).grow(2), S.GREEN)
    S.gem(cv, 120, 104, 56)
    S.coin(cv, 200, 130, 40)
    S.sparkle(cv, 60, 50, 14)
    S.sparkle(cv, 250, 60, 10)


def level_badge(cv):
    """Behind a rung's level number."""
    badge = Circle(64, 64, 52)
    S.part(cv, badge, S.BLUE)
    cv.fill(Circle(64, 64, 42), vertical(22, 106, rgb("#7fb2ff"), rgb("#3a6fe0")))
    S.shine(cv, badge, 0.35, 0.4)


def claimed(cv):
    badge = Circle(64, 64, 48)
    S.part(cv, badge, S.GREEN)
    tick = polyline([(40, 64), (58, 82), (90, 46)], 14)
    cv.fill(tick.grow(3), rgb("#23701c"))
    cv.fill(tick, S.WHITE)
    S.shine(cv, badge, 0.35, 0.4)


def lock(cv):
    shackle = RoundRect(36, 14, 92, 76, 26) - RoundRect(48, 26, 80, 76, 14)
    S.part(cv, shackle, S.SILVER)
    body = RoundRect(22, 54, 106, 118, 14)
    S.part(cv, body, S.GOLD, outline=rgb("#a86500"))
    S.part(cv, Circle(64, 80, 9), S.DARK, width=2)
    cv.fill(RoundRect(60, 82, 68, 102, 3), S.DARK)
    S.shine(cv, body, 0.4, 0.4)


def sprites():
    return [
        SpriteRecipe("list_db", _row(S.CREAM, rgb("#ffb640")), size=ROW, border=ROW_BORDER, shadow=False),
        SpriteRecipe("list_db_gray", _row(rgb("#eef1f5"), rgb("#aab4c3")), size=ROW, border=ROW_BORDER, shadow=False),
        SpriteRecipe("fund_icon", fund_icon),
        SpriteRecipe("fund_banner", fund_banner, size=(512, 192), design=512),
        SpriteRecipe("fund_level", level_badge, size=(96, 96), design=128),
        SpriteRecipe("fund_claimed", claimed, size=(96, 96), design=128),
        SpriteRecipe("fund_lock", lock, size=(96, 96), design=128),
    ]
