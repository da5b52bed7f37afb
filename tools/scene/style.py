"""The house style of the 3D airport and the small builders every recipe uses.

Models are lists of lit primitives (box, cylinder, cone, sphere, plane) in the model's own space,
forward = +Z, Y up, one unit about half a passenger's height. The palette is the sprite atlases'
(tools/atlas/style.py): saturated, friendly, few hues, so icons and buildings match.
"""

GOLD = "#FFC531"
ORANGE = "#FF9A2E"
RED = "#F2554B"
PINK = "#FF6FA8"
GREEN = "#5CCF4A"
TEAL = "#2FC7B3"
SKY = "#4FB6FF"
BLUE = "#3D7BF2"
NAVY = "#2C3E74"
PURPLE = "#9B59F0"
VIOLET = "#C17BFF"
WHITE = "#FFFFFF"
CREAM = "#FFF4D6"
SILVER = "#DFE6F0"
STEEL = "#8C9BB3"
GREY = "#B7C0CC"
DARK = "#3A4256"
BROWN = "#B8733A"
WOOD = "#D9985A"
LEAF = "#46B85A"
GLASS = "#9FE3FF"
GRASS = "#8CCB5E"
ASPHALT = "#6F7C88"
PAVING = "#E3E7EA"
SAND = "#E9C98B"
SOIL = "#C79A62"

# Glows: windows, screens and lamps carry a little light of their own.
GLOW_GLASS = "#0D2633"
GLOW_SCREEN = "#1E4A66"
GLOW_LAMP = "#664F1A"
GLOW_RED = "#5A1010"
NO_GLOW = None

# Walls of the cut-away terminal: low enough to look into every room from above.
WALL_HEIGHT = 2.4
WALL_THICKNESS = 0.6


def _r(value):
    return round(float(value), 3)


def part(shape, position, size, color, rotation=None, emission=None):
    entry = {"shape": shape, "position": [_r(v) for v in position]}
    if rotation and any(rotation):
        entry["rotation"] = [_r(v) for v in rotation]
    entry["size"] = [_r(v) for v in size] if isinstance(size, (list, tuple)) else _r(size)
    entry["color"] = color
    if emission:
        entry["emission"] = emission
    return entry


def box(x, y, z, sx, sy, sz, color, rot=None, glow=None):
    """A box standing with its bottom at height `y` (easier to stack than centred boxes)."""
    return part("box", (x, y + sy / 2, z), (sx, sy, sz), color, rot, glow)


def slab(x, z, sx, sz, color, y=0.0, thickness=0.06):
    """A thin floor tile lying on height `y`."""
    return box(x, y, z, sx, thickness, sz, color)


def cyl(x, y, z, diameter, height, color, rot=None, glow=None):
    return part("cylinder", (x, y + height / 2, z), (diameter, height, diameter), color, rot, glow)


def cone(x, y, z, diameter, height, color, glow=None):
    return part("cone", (x, y + height / 2, z), (diameter, height, diameter), color, None, glow)


def ball(x, y, z, diameter, color, glow=None):
    return part("sphere", (x, y, z), (diameter, diameter, diameter), color, None, glow)


def tree(x, z, scale=1.0, leaf=LEAF):
    """A round tree: trunk and two leaf balls."""
    return [cyl(x, 0, z, 0.35 * scale, 1.4 * scale, BROWN),
            ball(x, 2.0 * scale, z, 2.0 * scale, leaf),
            ball(x + 0.35 * scale, 2.7 * scale, z - 0.2 * scale, 1.3 * scale, GREEN)]


def plant(x, z, y=0.0, scale=1.0):
    """A pot plant."""
    return [cyl(x, y, z, 0.6 * scale, 0.5 * scale, ORANGE),
            ball(x, y + 0.85 * scale, z, 0.9 * scale, LEAF)]


def lamp_post(x, z, height=3.2):
    return [cyl(x, 0, z, 0.15, height, DARK), ball(x, height + 0.1, z, 0.45, CREAM, GLOW_LAMP)]


def chair(x, z, facing, color, y=0.0):
    """A seat whose sitter looks along `facing` (+1: +Z, -1: -Z)."""
    back = -0.28 * facing
    return [box(x, y, z, 0.7, 0.45, 0.6, color),
            box(x, y + 0.45, z + back, 0.7, 0.55, 0.12, color)]


def sign_board(x, y, z, width, color, icon=(), facing=-1):
    """A board on a post with an icon of primitives in front of it (towards `facing` z)."""
    parts = [cyl(x, 0, z, 0.16, y, DARK),
             box(x, y, z, width, 1.1, 0.18, color)]
    for icon_part in icon:
        parts.append(icon_part)
    return parts


def person_icon(x, y, z, color, skirt=False):
    """A flat pictogram of a person (toilet signs), facing -Z."""
    body = (part("cone", (x, y + 0.3, z), (0.45, 0.6, 0.08), color) if skirt
            else box(x, y, z, 0.32, 0.6, 0.08, color))
    return [body, part("sphere", (x, y + 0.78, z), (0.26, 0.26, 0.08), color)]


def crowd_barrier(x0, z0, x1, z1, color=STEEL, belt=RED):
    """Stanchions with a belt between two points (queues)."""
    parts = []
    steps = max(1, int(max(abs(x1 - x0), abs(z1 - z0)) / 1.5))
    for i in range(steps + 1):
        t = i / steps
        parts.append(cyl(x0 + (x1 - x0) * t, 0, z0 + (z1 - z0) * t, 0.12, 0.9, color))
    length = max(abs(x1 - x0), abs(z1 - z0))
    if abs(x1 - x0) > abs(z1 - z0):
        parts.append(box((x0 + x1) / 2, 0.8, (z0 + z1) / 2, length, 0.08, 0.05, belt))
    else:
        parts.append(box((x0 + x1) / 2, 0.8, (z0 + z1) / 2, 0.05, 0.08, length, belt))
    return parts


def flatten(*groups):
    out = []
    for group in groups:
        if isinstance(group, dict):
            out.append(group)
        else:
            out.extend(flatten(*group))
    return out
