"""The house style and the pieces that recur across atlases.

Every piece is a flat shape with a light-to-dark vertical gradient, a darker outline of its own
hue and, where it helps, a soft white shine; the finished icon gets one soft drop shadow. All
coordinates are in the 128-unit design space of an icon.
"""

import math

from font import centred_text
from raster import (Circle, Intersect, LinearGradient, Pie, Polygon, RoundRect, Segment, Union,
                    rgb, shade, star, vertical, with_alpha)

OUTLINE = 3.0

# Palette: saturated, friendly, few hues.
GOLD = rgb("#ffc531")
ORANGE = rgb("#ff9a2e")
RED = rgb("#f2554b")
PINK = rgb("#ff6fa8")
GREEN = rgb("#5ccf4a")
TEAL = rgb("#2fc7b3")
SKY = rgb("#4fb6ff")
BLUE = rgb("#3d7bf2")
NAVY = rgb("#2c3e74")
PURPLE = rgb("#9b59f0")
VIOLET = rgb("#c17bff")
WHITE = rgb("#ffffff")
CREAM = rgb("#fff4d6")
SILVER = rgb("#dfe6f0")
STEEL = rgb("#8c9bb3")
GREY = rgb("#b7c0cc")
DARK = rgb("#3a4256")
BROWN = rgb("#b8733a")
WOOD = rgb("#d9985a")
SKIN = rgb("#ffd2a6")
GLASS = rgb("#9fe3ff")
LEAF = rgb("#46b85a")

# Plane grades (GameDefine.PlaneGrade): green, blue, purple.
GRADE_COLOURS = (rgb("#4cc94a"), rgb("#3a9bf5"), rgb("#a65cf2"))


def outline_of(colour):
    return shade(colour, -0.5)


def part(cv, shape, base, outline=None, width=OUTLINE, light=0.28, dark=-0.1, paint=None):
    """One piece of an icon: outline band, then the gradient body."""
    if width > 0:
        cv.fill(shape.grow(width), outline or outline_of(base))
    b = shape.bbox
    cv.fill(shape, paint or vertical(b[1], b[3], shade(base, light), shade(base, dark)))


def flat(cv, shape, colour, alpha=1.0):
    cv.fill(shape, colour, alpha)


def shine(cv, shape, strength=0.45, depth=0.45):
    """A soft white highlight over the upper part of a shape."""
    b = shape.bbox
    h = b[3] - b[1]
    band = Intersect(shape.grow(-2.5), RoundRect(b[0] - 10, b[1] - 10, b[2] + 10, b[1] + h * depth, 0))
    cv.fill(band, LinearGradient(0, b[1], 0, b[1] + h * depth, with_alpha(WHITE, strength), with_alpha(WHITE, 0.0)))


def label(cv, text, cx, cy, height, weight, colour=WHITE, outline=None, outline_width=3.0):
    shape = centred_text(text, cx, cy, height, weight)
    if outline is not None:
        cv.fill(shape.grow(outline_width), outline)
    cv.fill(shape, colour)


# --- Recurring objects -------------------------------------------------------------------------
def coin(cv, cx, cy, r, mark=True):
    """The gold coin: rim, face, inner ring and a stamped S."""
    part(cv, Circle(cx, cy, r), GOLD, outline=rgb("#b36b00"))
    cv.fill(Circle(cx, cy, r * 0.78), vertical(cy - r, cy + r, rgb("#ffe27a"), rgb("#ffb81f")))
    cv.fill(Circle(cx, cy, r * 0.78).stroke(r * 0.07), rgb("#e0900c"))
    if mark:
        s = centred_text("S", cx, cy, r * 0.95, r * 0.2)
        cv.fill(s.moved(0, r * 0.05), rgb("#d98600"))
        cv.fill(s, rgb("#fff3b0"))
    shine(cv, Circle(cx, cy, r), 0.5, 0.42)


def coin_stack(cv, cx, bottom, r, count):
    """Coins seen from the side, stacked."""
    h = r * 0.32
    for i in range(count):
        y = bottom - i * h
        body = RoundRect(cx - r, y - h - 2, cx + r, y, h / 2 + 1)
        part(cv, body, GOLD, outline=rgb("#b36b00"), width=2.5)
        cv.fill(RoundRect(cx - r + 3, y - h + 1, cx + r - 3, y - h + 3, 1), rgb("#ffe58a"))


def gem(cv, cx, cy, s):
    """A cut gem, `s` about its half-width."""
    top, girdle, bottom = cy - s * 0.62, cy - s * 0.18, cy + s * 0.9
    outline = Polygon([(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, girdle), (cx, bottom), (cx - s, girdle)])
    cv.fill(outline.grow(OUTLINE), rgb("#17508f"))
    base = rgb("#34c6ff")
    facets = [
        ([(cx - s * 0.55, top), (cx - s * 0.2, top), (cx - s * 0.35, girdle), (cx - s, girdle)], 0.35),
        ([(cx - s * 0.2, top), (cx + s * 0.2, top), (cx + s * 0.35, girdle), (cx - s * 0.35, girdle)], 0.55),
        ([(cx + s * 0.2, top), (cx + s * 0.55, top), (cx + s, girdle), (cx + s * 0.35, girdle)], 0.15),
        ([(cx - s, girdle), (cx - s * 0.35, girdle), (cx, bottom)], 0.1),
        ([(cx - s * 0.35, girdle), (cx + s * 0.35, girdle), (cx, bottom)], 0.3),
        ([(cx + s * 0.35, girdle), (cx + s, girdle), (cx, bottom)], -0.25),
    ]
    for pts, light in facets:
        cv.fill(Polygon(pts), shade(base, light) if light >= 0 else shade(base, light))
    cv.fill(Polygon([(cx - s * 0.5, top + s * 0.12), (cx - s * 0.25, top + s * 0.12), (cx - s * 0.55, girdle - 2)]),
            with_alpha(WHITE, 0.8))


def clock_face(cv, cx, cy, r, hour_angle=-60.0, minute_angle=-90.0, rim=BLUE):
    part(cv, Circle(cx, cy, r), rim)
    cv.fill(Circle(cx, cy, r * 0.78), vertical(cy - r, cy + r, WHITE, rgb("#e3ecf7")))
    for i in range(12):
        a = math.radians(i * 30)
        long = i % 3 == 0
        r0 = r * (0.58 if long else 0.64)
        cv.fill(Segment(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r * 0.7 * math.cos(a),
                        cy + r * 0.7 * math.sin(a), r * (0.08 if long else 0.05)), rgb("#8ea3c2"))
    for angle, length, width in ((hour_angle, 0.38, 0.13), (minute_angle, 0.55, 0.1)):
        a = math.radians(angle)
        cv.fill(Segment(cx, cy, cx + r * length * math.cos(a), cy + r * length * math.sin(a), r * width), DARK)
    cv.fill(Circle(cx, cy, r * 0.1), RED)


def person(cv, cx, top, s, shirt, hair=rgb("#5a3b24")):
    """A friendly bust: head and shoulders; `s` is the head radius."""
    body = Union(RoundRect(cx - s * 1.6, top + s * 2.3, cx + s * 1.6, top + s * 4.6, s * 1.2))
    part(cv, body, shirt)
    head = Circle(cx, top + s, s)
    part(cv, head, SKIN, outline=rgb("#b9825a"))
    cv.fill(Intersect(head, Union(Circle(cx, top + s * 0.2, s * 1.05), RoundRect(cx - s, top - 2, cx + s, top + s * 0.55, 0))),
            hair)


def bolt(cx, cy, s):
    """A lightning bolt shape, about 2s tall."""
    pts = [(-0.05, -1), (0.62, -1), (0.22, -0.22), (0.68, -0.22), (-0.3, 1), (-0.02, 0.12), (-0.58, 0.12)]
    return Polygon([(cx + x * s, cy + y * s) for x, y in pts])


def arrow_up(cx, cy, w, h):
    """A fat upward arrow centred on (cx, cy), w wide and h tall."""
    head = h * 0.5
    stem = w * 0.42
    return Polygon([(cx, cy - h / 2), (cx + w / 2, cy - h / 2 + head), (cx + stem / 2, cy - h / 2 + head),
                    (cx + stem / 2, cy + h / 2), (cx - stem / 2, cy + h / 2), (cx - stem / 2, cy - h / 2 + head),
                    (cx - w / 2, cy - h / 2 + head)]).grow(2.0)


def key(cv, colour, cx=64, cy=64):
    """A chunky key pointing down-right; white, purple and gold keys share it."""
    bow = Circle(36, 64, 26)
    blade = RoundRect(52, 57, 122, 71, 4)
    teeth = Union(RoundRect(92, 64, 104, 88, 3), RoundRect(108, 64, 120, 82, 3))
    whole = Union(bow, blade, teeth) - Circle(36, 64, 10)
    turned = whole.rotated(40, 64, 64).moved(cx - 64 - 4, cy - 64 - 4)
    part(cv, turned, colour)
    cv.fill(Circle(36, 64, 10).stroke(3.5).rotated(40, 64, 64).moved(cx - 68, cy - 68), shade(colour, -0.3))
    shine(cv, turned, 0.5, 0.45)


def plane_top(cx, cy, s, heading=-45.0):
    """A plane silhouette seen from above, nose towards `heading` (degrees, 0 = right, y down)."""
    body = RoundRect(cx - 40 * s, cy - 6 * s, cx + 40 * s, cy + 6 * s, 6 * s)
    wings = Polygon([(cx + 8 * s, cy - 4 * s), (cx - 14 * s, cy - 40 * s), (cx - 24 * s, cy - 40 * s), (cx - 12 * s, cy),
                     (cx - 24 * s, cy + 40 * s), (cx - 14 * s, cy + 40 * s), (cx + 8 * s, cy + 4 * s)])
    tail = Polygon([(cx - 26 * s, cy), (cx - 38 * s, cy - 16 * s), (cx - 44 * s, cy - 16 * s), (cx - 38 * s, cy),
                    (cx - 44 * s, cy + 16 * s), (cx - 38 * s, cy + 16 * s)])
    return Union(body, wings.grow(1.5 * s), tail.grow(1.0 * s)).rotated(heading, cx, cy)


def stopwatch(cv, cx, cy, r, rim=TEAL):
    part(cv, RoundRect(cx - r * 0.22, cy - r * 1.32, cx + r * 0.22, cy - r * 0.95, 3), STEEL)
    part(cv, RoundRect(cx - r * 0.38, cy - r * 1.45, cx + r * 0.38, cy - r * 1.22, 4), rim)
    part(cv, RoundRect(cx + r * 0.62, cy - r * 0.98, cx + r * 0.9, cy - r * 0.72, 3).rotated(45, cx + r * 0.76, cy - r * 0.85),
         STEEL)
    part(cv, Circle(cx, cy, r), rim)
    cv.fill(Circle(cx, cy, r * 0.8), vertical(cy - r, cy + r, WHITE, rgb("#e3f3f0")))
    cv.fill(Pie(cx, cy, r * 0.66, -90, 110), with_alpha(rgb("#ff8a5c"), 0.55))
    for i in range(12):
        a = math.radians(i * 30)
        cv.fill(Segment(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * 0.72 * math.cos(a),
                        cy + r * 0.72 * math.sin(a), r * 0.06), rgb("#8ea3c2"))
    cv.fill(Segment(cx, cy, cx + r * 0.5 * math.cos(math.radians(20)), cy + r * 0.5 * math.sin(math.radians(20)), r * 0.11),
            DARK)
    cv.fill(Circle(cx, cy, r * 0.1), RED)


def badge_circle(cv, cx, cy, r, colour):
    part(cv, Circle(cx, cy, r), colour)
    shine(cv, Circle(cx, cy, r), 0.4, 0.45)


def moon(cx, cy, r):
    return Circle(cx, cy, r) - Circle(cx + r * 0.55, cy - r * 0.35, r * 0.82)


def sparkle(cv, cx, cy, s, colour=WHITE, alpha=1.0):
    cv.fill(star(cx, cy, s, s * 0.25, 4, -90), colour, alpha)


def house(cv, x0, y0, x1, y1, wall, roof, roof_height=None):
    """A simple building: wall block and a pitched roof."""
    rh = roof_height if roof_height is not None else (y1 - y0) * 0.35
    part(cv, RoundRect(x0, y0 + rh * 0.6, x1, y1, 3), wall)
    part(cv, Polygon([(x0 - 6, y0 + rh), ((x0 + x1) / 2, y0), (x1 + 6, y0 + rh)]).grow(2), roof)


def window_grid(cv, x0, y0, x1, y1, cols, rows, gap=4, colour=GLASS):
    w = (x1 - x0 - gap * (cols + 1)) / cols
    h = (y1 - y0 - gap * (rows + 1)) / rows
    for r in range(rows):
        for c in range(cols):
            wx = x0 + gap + c * (w + gap)
            wy = y0 + gap + r * (h + gap)
            cv.fill(RoundRect(wx, wy, wx + w, wy + h, 2), vertical(wy, wy + h, shade(colour, 0.35), colour))


def speed_gauge(cv, cx, cy, r):
    """The efficiency gauge: coloured dial and a needle near the top of the scale."""
    part(cv, Union(Pie(cx, cy, r, 180, 180), RoundRect(cx - r, cy - 2, cx + r, cy + r * 0.28, r * 0.2)), NAVY)
    for start, colour in ((180, GREEN), (240, GOLD), (300, RED)):
        cv.fill(Intersect(Pie(cx, cy, r * 0.8, start, 60), Circle(cx, cy, r * 0.8) - Circle(cx, cy, r * 0.55)), colour)
    for i in range(7):
        a = math.radians(180 + i * 30)
        cv.fill(Segment(cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), cx + r * 0.5 * math.cos(a),
                        cy + r * 0.5 * math.sin(a), 2.5), WHITE)
    a = math.radians(-50)
    cv.fill(Segment(cx, cy, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), 7), rgb("#ffffff"))
    cv.fill(Circle(cx, cy, r * 0.14), GOLD)

