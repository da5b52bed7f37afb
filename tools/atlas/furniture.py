"""Furniture and fittings shared by the facility part icons."""

import style as S
from raster import Circle, Polygon, RoundRect, Segment, rgb, shade, vertical


def sofa(cv, x0, y0, x1, y1, colour, arms=True):
    """A sofa seen from the front: back, seat cushion and two arms."""
    h = y1 - y0
    S.part(cv, RoundRect(x0 + 8, y0, x1 - 8, y0 + h * 0.62, 12), colour)
    S.part(cv, RoundRect(x0 + 10, y0 + h * 0.5, x1 - 10, y0 + h * 0.8, 8), shade(colour, 0.15))
    if arms:
        S.part(cv, RoundRect(x0, y0 + h * 0.3, x0 + 18, y1 - 6, 8), shade(colour, -0.05))
        S.part(cv, RoundRect(x1 - 18, y0 + h * 0.3, x1, y1 - 6, 8), shade(colour, -0.05))
    for fx in (x0 + 12, x1 - 16):
        S.part(cv, RoundRect(fx, y1 - 8, fx + 4, y1, 1), S.DARK, width=1.5)


def armchair(cv, cx, top, width, height, colour):
    sofa(cv, cx - width / 2, top, cx + width / 2, top + height, colour)


def chair(cv, x, bottom, colour, facing=1):
    """A side-view chair facing right (facing=1) or left (-1)."""
    back_x = x - 14 * facing
    S.part(cv, RoundRect(min(back_x, back_x + 6 * facing), bottom - 52, max(back_x, back_x + 6 * facing), bottom - 18, 3),
           colour, width=2.5)
    S.part(cv, RoundRect(min(x - 16 * facing, x + 10 * facing), bottom - 24, max(x - 16 * facing, x + 10 * facing),
                         bottom - 17, 3), colour, width=2.5)
    for lx in (x - 13 * facing, x + 7 * facing):
        S.part(cv, RoundRect(lx - 2, bottom - 18, lx + 2, bottom, 1), S.DARK, width=1.5)


def table(cv, cx, top, half_width, bottom, colour=S.WOOD):
    S.part(cv, RoundRect(cx - half_width, top, cx + half_width, top + 9, 4), colour)
    S.part(cv, RoundRect(cx - 4, top + 8, cx + 4, bottom - 5, 2), shade(colour, -0.2), width=2.5)
    S.part(cv, RoundRect(cx - 18, bottom - 6, cx + 18, bottom, 3), shade(colour, -0.2), width=2.5)


def counter(cv, x0, top, x1, bottom, colour):
    """A service counter: worktop and front panel."""
    S.part(cv, RoundRect(x0, top + 8, x1, bottom, 4), colour)
    S.part(cv, RoundRect(x0 - 4, top, x1 + 4, top + 10, 4), S.SILVER)
    cv.fill(RoundRect(x0 + 6, top + 18, x1 - 6, top + 22, 2), shade(colour, 0.3))


def shelf(cv, x0, y0, x1, y1, colour=S.WOOD, boards=3):
    """An open shelf unit; returns the y of each board's top, upper first."""
    S.part(cv, RoundRect(x0, y0, x1, y1, 4), colour)
    cv.fill(RoundRect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, 2), shade(colour, -0.35))
    tops = []
    step = (y1 - y0 - 10) / boards
    for i in range(boards):
        y = y0 + 5 + step * (i + 1)
        cv.fill(RoundRect(x0 + 3, y - 4, x1 - 3, y + 1, 1), shade(colour, 0.2))
        tops.append(y - 4)
    return tops, step


def register(cv, cx, bottom, colour=S.BLUE):
    """A cash register with its display and drawer."""
    S.part(cv, RoundRect(cx - 30, bottom - 26, cx + 30, bottom, 5), colour)
    S.part(cv, Polygon([(cx - 24, bottom - 26), (cx + 24, bottom - 26), (cx + 18, bottom - 46), (cx - 18, bottom - 46)]),
           shade(colour, 0.1))
    for r in range(2):
        for c in range(4):
            cv.fill(RoundRect(cx - 16 + c * 9, bottom - 42 + r * 8, cx - 10 + c * 9, bottom - 37 + r * 8, 1.5), S.WHITE)
    S.part(cv, RoundRect(cx - 10, bottom - 62, cx + 14, bottom - 48, 3), S.DARK, width=2.5)
    cv.fill(RoundRect(cx - 7, bottom - 59, cx + 11, bottom - 51, 2), rgb("#7dffb0"))
    cv.fill(RoundRect(cx - 22, bottom - 16, cx + 22, bottom - 12, 2), shade(colour, -0.3))


def bottle(cv, cx, bottom, h, colour):
    S.part(cv, RoundRect(cx - 6, bottom - h * 0.7, cx + 6, bottom, 4), colour, width=2)
    S.part(cv, RoundRect(cx - 2.5, bottom - h, cx + 2.5, bottom - h * 0.6, 1.5), colour, width=2)


def smoke(cv, x, y, scale=1.0, alpha=0.85):
    """Curling smoke rising from (x, y)."""
    pts = [(x, y), (x - 6 * scale, y - 10 * scale), (x + 2 * scale, y - 20 * scale), (x - 4 * scale, y - 30 * scale),
           (x + 4 * scale, y - 40 * scale)]
    for a, b in zip(pts, pts[1:]):
        cv.fill(Segment(*a, *b, 7 * scale), rgb("#c9d2de"), alpha)
    cv.fill(Circle(x + 4 * scale, y - 42 * scale, 6 * scale), rgb("#c9d2de"), alpha)


def pot_plant(cv, cx, bottom, size=1.0, pot=S.ORANGE):
    for dx, dy, r in ((0, -58, 20), (-16, -44, 16), (16, -44, 16), (0, -38, 16)):
        S.part(cv, Circle(cx + dx * size, bottom + dy * size, r * size), S.LEAF)
    S.part(cv, Polygon([(cx - 18 * size, bottom - 26 * size), (cx + 18 * size, bottom - 26 * size),
                        (cx + 13 * size, bottom), (cx - 13 * size, bottom)]), pot)


def screen(cv, x0, y0, x1, y1, frame=S.DARK, glass=rgb("#2a3b6a")):
    S.part(cv, RoundRect(x0, y0, x1, y1, 5), frame)
    cv.fill(RoundRect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, 3), vertical(y0, y1, shade(glass, 0.2), glass))
