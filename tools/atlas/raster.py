"""A small anti-aliased rasteriser: shapes as signed distance fields, filled into an RGBA canvas.

Every shape answers `dist(x, y)`: negative inside, positive outside, in design units. A pixel far
from an edge is wholly in or out; a pixel near an edge is supersampled on a 3x3 grid, each sample
adding the area its own small box would cover, so edges, corners and thin strokes stay smooth.

Icons are drawn in a fixed design space (normally 128 units) and the canvas maps it onto its
pixels with `scale`, so one drawing renders at any size.
"""

import math

INF = float("inf")


# --- Colours -----------------------------------------------------------------------------------
def rgb(hex_text, alpha=1.0):
    """'#ffcc00' as an (r, g, b, a) tuple of floats in 0..1."""
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(colour, amount):
    """Darker (amount < 0, towards black) or lighter (amount > 0, towards white); alpha kept."""
    target = (0.0, 0.0, 0.0) if amount < 0 else (1.0, 1.0, 1.0)
    t = abs(amount)
    return tuple(colour[i] + (target[i] - colour[i]) * t for i in range(3)) + (colour[3],)


def with_alpha(colour, alpha):
    return colour[:3] + (alpha,)


# --- Paints: a constant colour or a function of position -----------------------------------------
class LinearGradient:
    """Colour stops along the line from (x0, y0) to (x1, y1); clamped beyond the ends."""

    def __init__(self, x0, y0, x1, y1, *stops):
        self.x0, self.y0 = x0, y0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / length2, dy / length2
        self.stops = _normalise_stops(stops)

    def at(self, x, y):
        t = (x - self.x0) * self.ux + (y - self.y0) * self.uy
        return _sample_stops(self.stops, t)


class RadialGradient:
    def __init__(self, cx, cy, radius, *stops):
        self.cx, self.cy, self.radius = cx, cy, radius
        self.stops = _normalise_stops(stops)

    def at(self, x, y):
        return _sample_stops(self.stops, math.hypot(x - self.cx, y - self.cy) / self.radius)


def vertical(y0, y1, colour_top, colour_bottom):
    """The most common paint of the style: lighter at the top, darker at the bottom."""
    return LinearGradient(0, y0, 0, y1, colour_top, colour_bottom)


def _normalise_stops(stops):
    """Stops given as colours (evenly spread) or as (t, colour) pairs."""
    if all(len(s) == 2 for s in stops):
        return [(float(t), c) for t, c in stops]
    n = len(stops)
    return [(i / (n - 1) if n > 1 else 0.0, c) for i, c in enumerate(stops)]


def _sample_stops(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return stops[-1][1]


# --- Shapes ------------------------------------------------------------------------------------
class Shape:
    """Base of all shapes: a signed distance and a bounding box (x0, y0, x1, y1)."""

    bbox = (-INF, -INF, INF, INF)

    def dist(self, x, y):
        raise NotImplementedError

    def grow(self, amount):
        return Grown(self, amount)

    def stroke(self, width):
        return Stroked(self, width)

    def moved(self, dx, dy):
        return Transformed(self, 1.0, 0.0, dx, dy)

    def rotated(self, degrees, cx, cy):
        a = math.radians(degrees)
        return Transformed(self, math.cos(a), math.sin(a), 0.0, 0.0, cx, cy)

    def scaled(self, factor, cx, cy):
        return Scaled(self, factor, cx, cy)

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def __sub__(self, other):
        return Subtract(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def dist(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.bbox = (cx - rx, cy - ry, cx + rx, cy + ry)

    def dist(self, x, y):
        # A first-order estimate (value over gradient length): exact on the curve, close near it.
        px, py = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        k0 = math.hypot(px, py)
        if k0 < 1e-9:
            return -min(self.rx, self.ry)
        k1 = math.hypot(px / self.rx, py / self.ry)
        return k0 * (k0 - 1.0) / k1


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = (x1 - x0) / 2, (y1 - y0) / 2
        self.r = min(r, self.hx, self.hy)
        self.bbox = (x0, y0, x1, y1)

    def dist(self, x, y):
        qx = abs(x - self.cx) - self.hx + self.r
        qy = abs(y - self.cy) - self.hy + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r


class Segment(Shape):
    """A line of the given width with round ends."""

    def __init__(self, x0, y0, x1, y1, width):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.half = width / 2
        self.dx, self.dy = x1 - x0, y1 - y0
        self.len2 = self.dx * self.dx + self.dy * self.dy or 1e-12
        h = self.half
        self.bbox = (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h)

    def dist(self, x, y):
        px, py = x - self.x0, y - self.y0
        t = (px * self.dx + py * self.dy) / self.len2
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return math.hypot(px - self.dx * t, py - self.dy * t) - self.half


def polyline(points, width):
    """Connected segments with round joins."""
    return Union(*[Segment(*a, *b, width) for a, b in zip(points, points[1:])])


class Polygon(Shape):
    """A closed polygon (any winding); the sign comes from the even-odd rule."""

    def __init__(self, points):
        self.points = [(float(x), float(y)) for x, y in points]
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))
        self.edges = []
        n = len(self.points)
        for i in range(n):
            ax, ay = self.points[i]
            bx, by = self.points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            self.edges.append((ax, ay, bx, by, ex, ey, ex * ex + ey * ey or 1e-12))

    def dist(self, x, y):
        best = INF
        inside = False
        for ax, ay, bx, by, ex, ey, l2 in self.edges:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) / l2
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            qx, qy = wx - ex * t, wy - ey * t
            d2 = qx * qx + qy * qy
            if d2 < best:
                best = d2
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d


def star(cx, cy, outer, inner, points=5, rotation=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


class Arc(Shape):
    """A circular arc of the given line width with round ends; angles in degrees, clockwise on
    screen (y down) from the +x axis, from `start` sweeping `sweep` degrees."""

    def __init__(self, cx, cy, r, width, start, sweep):
        self.cx, self.cy, self.r, self.half = cx, cy, r, width / 2
        self.start, self.sweep = start % 360.0, sweep
        a0, a1 = math.radians(start), math.radians(start + sweep)
        self.p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        self.p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        e = r + self.half
        self.bbox = (cx - e, cy - e, cx + e, cy + e)

    def dist(self, x, y):
        angle = math.degrees(math.atan2(y - self.cy, x - self.cx)) % 360.0
        if (angle - self.start) % 360.0 <= self.sweep:
            return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.half
        return min(math.hypot(x - self.p0[0], y - self.p0[1]),
                   math.hypot(x - self.p1[0], y - self.p1[1])) - self.half


class Pie(Shape):
    """A filled sector of a circle (for clock hands' sweep, gauges)."""

    def __init__(self, cx, cy, r, start, sweep):
        self.circle = Circle(cx, cy, r)
        a0, a1 = math.radians(start), math.radians(start + sweep)
        steps = max(2, int(abs(sweep) / 10) + 1)
        pts = [(cx, cy)] + [(cx + r * 1.5 * math.cos(a0 + (a1 - a0) * i / steps),
                             cy + r * 1.5 * math.sin(a0 + (a1 - a0) * i / steps)) for i in range(steps + 1)]
        self.wedge = Polygon(pts)
        self.bbox = self.circle.bbox

    def dist(self, x, y):
        return max(self.circle.dist(x, y), self.wedge.dist(x, y))


# --- Combinations ------------------------------------------------------------------------------
class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        self.bbox = (min(s.bbox[0] for s in shapes), min(s.bbox[1] for s in shapes),
                     max(s.bbox[2] for s in shapes), max(s.bbox[3] for s in shapes))

    def dist(self, x, y):
        return min(s.dist(x, y) for s in self.shapes)


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
                     min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3]))

    def dist(self, x, y):
        return max(self.a.dist(x, y), self.b.dist(x, y))


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = a.bbox

    def dist(self, x, y):
        return max(self.a.dist(x, y), -self.b.dist(x, y))


class Grown(Shape):
    """The shape made fatter (or thinner, when negative) by `amount`; corners round off."""

    def __init__(self, shape, amount):
        self.shape, self.amount = shape, amount
        b = shape.bbox
        self.bbox = (b[0] - amount, b[1] - amount, b[2] + amount, b[3] + amount)

    def dist(self, x, y):
        return self.shape.dist(x, y) - self.amount


class Stroked(Shape):
    """The outline of the shape as a band of the given width centred on its edge."""

    def __init__(self, shape, width):
        self.shape, self.half = shape, width / 2
        b = shape.bbox
        self.bbox = (b[0] - self.half, b[1] - self.half, b[2] + self.half, b[3] + self.half)

    def dist(self, x, y):
        return abs(self.shape.dist(x, y)) - self.half


class Transformed(Shape):
    """Rotation (cos, sin) about (cx, cy) followed by a move of (dx, dy)."""

    def __init__(self, shape, cos, sin, dx, dy, cx=0.0, cy=0.0):
        self.shape, self.cos, self.sin, self.dx, self.dy, self.cx, self.cy = shape, cos, sin, dx, dy, cx, cy
        b = shape.bbox
        corners = [self._forward(px, py) for px in (b[0], b[2]) for py in (b[1], b[3])]
        self.bbox = (min(c[0] for c in corners), min(c[1] for c in corners),
                     max(c[0] for c in corners), max(c[1] for c in corners))

    def _forward(self, x, y):
        rx, ry = x - self.cx, y - self.cy
        return (self.cx + rx * self.cos - ry * self.sin + self.dx, self.cy + rx * self.sin + ry * self.cos + self.dy)

    def dist(self, x, y):
        rx, ry = x - self.dx - self.cx, y - self.dy - self.cy
        return self.shape.dist(self.cx + rx * self.cos + ry * self.sin, self.cy - rx * self.sin + ry * self.cos)


class Scaled(Shape):
    def __init__(self, shape, factor, cx, cy):
        self.shape, self.f, self.cx, self.cy = shape, factor, cx, cy
        b = shape.bbox
        self.bbox = (cx + (b[0] - cx) * factor, cy + (b[1] - cy) * factor,
                     cx + (b[2] - cx) * factor, cy + (b[3] - cy) * factor)

    def dist(self, x, y):
        return self.shape.dist(self.cx + (x - self.cx) / self.f, self.cy + (y - self.cy) / self.f) * self.f


# --- Canvas ------------------------------------------------------------------------------------
_SUB = (-1.0 / 3.0, 0.0, 1.0 / 3.0)


class Canvas:
    """Premultiplied RGBA floats, rows from the top. `scale` pixels per design unit."""

    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        self.px = [0.0] * (width * height * 4)

    def _pixel_range(self, bbox, margin):
        x0 = max(0, int(math.floor(bbox[0] * self.scale - margin)))
        y0 = max(0, int(math.floor(bbox[1] * self.scale - margin)))
        x1 = min(self.width, int(math.ceil(bbox[2] * self.scale + margin)))
        y1 = min(self.height, int(math.ceil(bbox[3] * self.scale + margin)))
        return x0, y0, x1, y1

    def fill(self, shape, paint, alpha=1.0, soft=0.0):
        """Paint the shape. `soft` > 0 (design units) feathers its edge instead (glows, shadows)."""
        unit = 1.0 / self.scale
        sub = unit / 3.0
        x0, y0, x1, y1 = self._pixel_range(shape.bbox, 2 + soft * self.scale)
        dist = shape.dist
        constant = None if hasattr(paint, "at") else paint
        px = self.px
        for py in range(y0, y1):
            yc = (py + 0.5) * unit
            row = py * self.width
            for pxx in range(x0, x1):
                xc = (pxx + 0.5) * unit
                d = dist(xc, yc)
                if soft > 0.0:
                    t = 0.5 - d / (2.0 * soft)
                    if t <= 0.0:
                        continue
                    cover = 1.0 if t >= 1.0 else t * t * (3.0 - 2.0 * t)
                elif d >= 0.75 * unit:
                    continue
                elif d <= -0.75 * unit:
                    cover = 1.0
                else:
                    cover = 0.0
                    for oy in _SUB:
                        for ox in _SUB:
                            c = 0.5 - dist(xc + ox * unit, yc + oy * unit) / sub
                            cover += 0.0 if c <= 0.0 else 1.0 if c >= 1.0 else c
                    cover /= 9.0
                    if cover <= 0.0:
                        continue
                colour = constant or paint.at(xc, yc)
                a = colour[3] * cover * alpha
                keep = 1.0 - a
                i = (row + pxx) * 4
                px[i] = colour[0] * a + px[i] * keep
                px[i + 1] = colour[1] * a + px[i + 1] * keep
                px[i + 2] = colour[2] * a + px[i + 2] * keep
                px[i + 3] = a + px[i + 3] * keep

    def alpha_plane(self):
        return self.px[3::4]

    def add_drop_shadow(self, dx, dy, blur, opacity, colour=(0.05, 0.08, 0.2)):
        """Put a soft shadow of everything drawn so far beneath it (offset in pixels)."""
        w, h = self.width, self.height
        alpha = self.alpha_plane()
        shadow = [0.0] * (w * h)
        for y in range(h):
            sy = y - dy
            if sy < 0 or sy >= h:
                continue
            for x in range(w):
                sx = x - dx
                if 0 <= sx < w:
                    shadow[y * w + x] = alpha[sy * w + sx]
        radius = max(1, int(round(blur)))
        for _ in range(2):
            shadow = _box_blur(shadow, w, h, radius)
        px = self.px
        for i in range(w * h):
            sa = shadow[i] * opacity
            if sa <= 0.0:
                continue
            j = i * 4
            keep = 1.0 - px[j + 3]
            add = sa * keep
            px[j] += colour[0] * add
            px[j + 1] += colour[1] * add
            px[j + 2] += colour[2] * add
            px[j + 3] += add

    def to_rgba8(self):
        """Straight-alpha bytes; fully transparent pixels take their neighbours' colour so that
        linear filtering at the edges does not pull in black."""
        w, h = self.width, self.height
        n = w * h
        colour = [None] * n
        alpha8 = bytearray(n)
        px = self.px
        for i in range(n):
            a = px[i * 4 + 3]
            a8 = int(a * 255.0 + 0.5)
            if a8 > 255:
                a8 = 255
            alpha8[i] = a8
            if a8 > 0:
                colour[i] = (px[i * 4] / a, px[i * 4 + 1] / a, px[i * 4 + 2] / a)
        _bleed(colour, w, h, passes=3)
        out = bytearray(n * 4)
        for i in range(n):
            c = colour[i]
            if c is not None:
                for k in range(3):
                    v = int(c[k] * 255.0 + 0.5)
                    out[i * 4 + k] = 0 if v < 0 else 255 if v > 255 else v
            out[i * 4 + 3] = alpha8[i]
        return bytes(out)


def _box_blur(values, w, h, r):
    out = [0.0] * (w * h)
    size = 2 * r + 1
    for y in range(h):
        row = y * w
        acc = 0.0
        for x in range(-r, r + 1):
            if 0 <= x < w:
                acc += values[row + x]
        for x in range(w):
            out[row + x] = acc / size
            xo, xi = x - r, x + r + 1
            if 0 <= xo < w:
                acc -= values[row + xo]
            if 0 <= xi < w:
                acc += values[row + xi]
    res = [0.0] * (w * h)
    for x in range(w):
        acc = 0.0
        for y in range(-r, r + 1):
            if 0 <= y < h:
                acc += out[y * w + x]
        for y in range(h):
            res[y * w + x] = acc / size
            yo, yi = y - r, y + r + 1
            if 0 <= yo < h:
                acc -= out[yo * w + x]
            if 0 <= yi < h:
                acc += out[yi * w + x]
    return res


def _bleed(colour, w, h, passes):
    for _ in range(passes):
        updates = []
        for y in range(h):
            for x in range(w):
                i = y * w + x
                if colour[i] is not None:
                    continue
                r = g = b = 0.0
                count = 0
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < w and 0 <= ny < h:
                        c = colour[ny * w + nx]
                        if c is not None:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            count += 1
                if count:
                    updates.append((i, (r / count, g / count, b / count)))
        if not updates:
            break
        for i, c in updates:
            colour[i] = c


def downsample(rgba, w, h, factor):
    """Box-filter an RGBA8 image down by an integer factor (alpha-weighted colour)."""
    nw, nh = w // factor, h // factor
    out = bytearray(nw * nh * 4)
    area = factor * factor
    for y in range(nh):
        for x in range(nw):
            r = g = b = a = 0
            for sy in range(y * factor, y * factor + factor):
                base = (sy * w + x * factor) * 4
                for k in range(factor):
                    j = base + k * 4
                    pa = rgba[j + 3]
                    r += rgba[j] * pa
                    g += rgba[j + 1] * pa
                    b += rgba[j + 2] * pa
                    a += pa
            o = (y * nw + x) * 4
            if a:
                out[o], out[o + 1], out[o + 2] = r // a, g // a, b // a
            out[o + 3] = (a + area // 2) // area
    return bytes(out), nw, nh
