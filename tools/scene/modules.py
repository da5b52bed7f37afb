"""Module models per level: the room (or yard) that holds a facility's parts.

Level 0 is the empty lot or unfinished room shown before and during the first construction; every
later level adds to the one below (floor, signs, trims, lamps, plants, module-specific decor), so a
player sees the module grow. Coordinates are local to the module's origin (its room's centre).
"""

import layout as L
import style as S
from style import box, slab, cyl, cone, ball, plant, lamp_post, person_icon

# Each module's colour: floor, accent and the sign's icon.
THEMES = {
    L.POWER: ("#D8DDE2", S.GOLD),
    L.SMOKING: ("#D2C5B6", S.STEEL),
    L.RESTAURANT: ("#F6C48C", S.ORANGE),
    L.SUPERMARKET: ("#C2EBAE", S.GREEN),
    L.VIP: ("#D9C2F7", S.PURPLE),
    L.TOILET: ("#B5ECF2", S.TEAL),
    L.TICKET: ("#C6E0FA", S.BLUE),
    L.SQUARE: ("#EEE6D6", S.RED),
    L.WAITING: ("#FFE8C2", S.SKY),
    L.CHECK: ("#FFEFA8", S.NAVY),
    L.AIRPORT: ("#A9B4BE", S.GOLD),
}

# Where each room's sign stands (local x, z): beside the doorway to the hall, facing the camera.
SIGN_SPOT = {L.SMOKING: (-13.5, 0.5), L.TOILET: (-13.5, -0.5), L.VIP: (-13.5, 1.5),
             L.RESTAURANT: (13.5, -4.5), L.SUPERMARKET: (13.5, 4.0), L.TICKET: (-5.0, -7.8), L.CHECK: (-12.0, -1.0)}


def icon(module, x, y, z):
    """A pictogram of primitives that says what the room is without words (faces -Z)."""
    if module == L.RESTAURANT:   # fork, knife and a plate
        return [box(x - 0.6, y - 0.45, z, 0.1, 0.9, 0.06, S.WHITE), box(x - 0.6, y + 0.3, z, 0.3, 0.12, 0.06, S.WHITE),
                part_disc(x, y, z, 0.7, S.WHITE), box(x + 0.6, y - 0.45, z, 0.12, 0.9, 0.06, S.WHITE)]
    if module == L.SUPERMARKET:  # a trolley
        return [box(x, y - 0.1, z, 1.0, 0.5, 0.06, S.WHITE), box(x + 0.55, y + 0.15, z, 0.1, 0.35, 0.06, S.WHITE),
                part_disc(x - 0.3, y - 0.45, z, 0.22, S.WHITE), part_disc(x + 0.3, y - 0.45, z, 0.22, S.WHITE)]
    if module == L.TOILET:       # a man and a woman
        return person_icon(x - 0.35, y - 0.45, z, S.BLUE) + person_icon(x + 0.35, y - 0.45, z, S.RED, skirt=True)
    if module == L.VIP:          # a crown
        return [box(x, y - 0.3, z, 1.0, 0.3, 0.06, S.GOLD)] + [cone(x + dx, y - 0.1, z, 0.3, 0.5, S.GOLD) for dx in (-0.38, 0, 0.38)]
    if module == L.SMOKING:      # a cigarette with smoke
        return [box(x - 0.1, y - 0.1, z, 1.0, 0.18, 0.06, S.WHITE), box(x + 0.45, y - 0.1, z, 0.2, 0.18, 0.06, S.ORANGE),
                ball(x + 0.5, y + 0.35, z, 0.25, S.GREY), ball(x + 0.35, y + 0.6, z, 0.2, S.GREY)]
    if module == L.TICKET:       # a ticket
        return [box(x, y - 0.3, z, 1.1, 0.6, 0.06, S.GOLD), box(x + 0.2, y - 0.3, z, 0.06, 0.6, 0.07, S.WHITE)]
    if module == L.CHECK:        # a shield
        return [box(x, y - 0.25, z, 0.8, 0.6, 0.06, S.WHITE), cone(x, y - 0.55, z, 0.8, 0.35, S.WHITE)]
    return []


def part_disc(x, y, z, diameter, color):
    """A disc standing upright, facing -Z."""
    return S.part("cylinder", (x, y, z), (diameter, 0.06, diameter), color, (90, 0, 0))


def room_floor(room, color, level, accent):
    w, d = room.w - S.WALL_THICKNESS, room.d - S.WALL_THICKNESS
    parts = [slab(0, 0, w, d, color, thickness=0.05)]
    if level >= 5:   # a border inlay
        parts.append(slab(0, 0, w - 1.6, d - 1.6, shade(color), y=0.05, thickness=0.02))
        parts.append(slab(0, 0, w - 2.4, d - 2.4, color, y=0.07, thickness=0.02))
    if level >= 8:   # a second, finer inlay
        parts.append(slab(0, 0, w - 3.2, d - 3.2, shade(color, 0.94), y=0.09, thickness=0.02))
        parts.append(slab(0, 0, w - 3.6, d - 3.6, color, y=0.11, thickness=0.02))
    return parts


def shade(color, factor=0.88):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * factor), int(g * factor), int(b * factor))


def wall_dressing(room, accent, level):
    """Trim along the walls, wall lamps and corner plants: the generic part of every level."""
    w, d = room.w / 2 - 0.7, room.d / 2 - 0.7
    parts = []
    if level >= 3:   # a coloured band on the inside of the walls
        for x0, z0, sx, sz in ((0, -d, 2 * w, 0.1), (0, d, 2 * w, 0.1), (-w, 0, 0.1, 2 * d), (w, 0, 0.1, 2 * d)):
            parts.append(box(x0, 1.6, z0, sx, 0.3, sz, accent))
    if level >= 2:
        for cx, cz in ((-w + 0.4, -d + 0.4), (w - 0.4, d - 0.4)):
            parts += plant(cx, cz, scale=1.1)
    if level >= 4:
        for cx, cz in ((-w + 0.4, d - 0.4), (w - 0.4, -d + 0.4)):
            parts += plant(cx, cz, scale=1.1)
    if level >= 6:   # wall lamps
        for i in range(4):
            x = -w + (i + 0.5) * (2 * w / 4)
            parts.append(ball(x, 2.2, d, 0.4, S.CREAM, S.GLOW_LAMP))
    if level >= 9:   # gold trim on the top of the walls
        for x0, z0, sx, sz in ((0, -d - 0.4, 2 * w + 1.2, 0.15), (0, d + 0.4, 2 * w + 1.2, 0.15)):
            parts.append(box(x0, S.WALL_HEIGHT, z0, sx, 0.12, sz, S.GOLD))
    return parts


def room_sign(module, room, accent, level):
    spot = SIGN_SPOT.get(module)
    if spot is None:
        return []
    x, z = spot
    width = 2.6 if level < 7 else 3.4
    parts = [cyl(x, 0, z + 0.15, 0.15, 3.0, S.DARK), box(x, 2.9, z, width, 1.4, 0.2, accent)]
    parts += [shift(p, x, 0, z - 0.15) for p in icon(module, 0, 3.6, 0)]
    if level >= 10:
        parts.append(ball(x, 4.6, z, 0.5, S.GOLD, S.GLOW_LAMP))
    return parts


def shift(p, dx, dy, dz):
    q = dict(p)
    q["position"] = [round(p["position"][0] + dx, 3), round(p["position"][1] + dy, 3), round(p["position"][2] + dz, 3)]
    return q


def empty_lot(room):
    """Level 0 of a room: bare concrete, tape across the doorway side, crates and cones."""
    w, d = room.w - S.WALL_THICKNESS, room.d - S.WALL_THICKNESS
    parts = [slab(0, 0, w, d, "#C9C3B8", thickness=0.05)]
    for i in range(5):
        parts.append(slab(-w / 2 + (i + 0.5) * w / 5, 0, 0.08, d - 1, "#B9B2A6", y=0.05, thickness=0.01))
    parts += [box(-w / 4, 0, d / 5, 1.4, 1.0, 1.4, S.WOOD), box(-w / 4 + 1.6, 0, d / 5 + 0.3, 1.0, 0.8, 1.0, S.WOOD),
              box(w / 5, 0, -d / 5, 2.2, 0.4, 1.2, S.GREY), box(w / 5, 0.4, -d / 5, 2.0, 0.4, 1.0, S.SILVER)]
    for i in range(4):
        parts.append(cone(-w / 3 + i * 2.2, 0, -d / 3, 0.5, 0.8, S.ORANGE))
    parts.append(box(0, 0.7, -d / 3, w * 0.6, 0.12, 0.06, S.GOLD))
    return parts


# --- Module-specific decor per level -----------------------------------------------------------------

def ticket_decor(level):
    parts = []
    if level >= 1:   # airline logo stripes on the backdrop wall
        parts += [box(x, 0, 8.2, 5.6, 2.2, 0.3, S.WHITE) for x in L.TICKET_COUNTER_X]
    if level >= 2:   # departure screens at the doors
        parts += [box(x, 2.2, -7.6, 2.4, 1.2, 0.15, S.DARK, glow=S.GLOW_SCREEN) for x in (-10, 10)]
        parts += [cyl(x, 0, -7.6, 0.12, 2.2, S.STEEL) for x in (-10, 10)]
    if level >= 4:   # a trolley rack
        parts += [box(-27, 0, -6, 1.2, 0.9, 3, S.STEEL), box(27, 0, -6, 1.2, 0.9, 3, S.STEEL)]
    if level >= 6:   # a gold-lined queue area for the middle desk
        parts += S.crowd_barrier(-2.0, -2.0, -2.0, -6.8, S.GOLD) + S.crowd_barrier(2.0, -2.0, 2.0, -6.8, S.GOLD)
    if level >= 7:   # hanging banners
        parts += [box(x, 3.0, 0, 0.1, 2.0, 1.2, c) for x, c in ((-18, S.SKY), (-6, S.GOLD), (6, S.PINK), (18, S.GREEN))]
    return parts


def check_decor(level):
    parts = []
    if level >= 1:   # yellow lane markings on the floor
        for x in L.CHECK_LANE_X:
            parts.append(slab(x, 0, 3.2, 9.0, "#FFD54F", y=0.13, thickness=0.02))
            parts.append(slab(x, 0, 2.6, 8.4, "#FFF3C4", y=0.15, thickness=0.02))
    if level >= 2:   # a guard booth
        parts += [box(-27, 0, 5, 2.2, 2.0, 2.2, S.NAVY), box(-27, 2.0, 5, 2.6, 0.2, 2.6, S.WHITE),
                  box(-25.9, 0.9, 5, 0.05, 0.8, 1.6, S.GLASS, glow=S.GLOW_GLASS)]
    if level >= 4:   # tray stacks at the lanes
        parts += [box(x - 2.6, 0, 0, 0.9, 0.8, 0.7, S.GREY) for x in L.CHECK_LANE_X]
    if level >= 7:   # a body scanner for the busy days
        parts += [cyl(27, 0, -3, 2.2, 2.4, S.SILVER), cyl(27, 2.4, -3, 2.3, 0.2, S.NAVY)]
    return parts


def waiting_decor(level):
    parts = []
    room = L.HALL_ROOM
    if level >= 1:   # tall windows towards the planes
        parts += [box(x, 0.3, room.d / 2 - 0.45, 10.0, 2.0, 0.12, S.GLASS, glow=S.GLOW_GLASS) for x in (-11, 11)]
    if level >= 2:   # columns
        parts += [cyl(x, 0, z, 0.7, 3.0, S.WHITE) for x in (-23, 23) for z in (-8, 6)]
    if level >= 3:   # carpets under the seats
        parts += [slab(x, 3.0, 9.5, 5.4, "#BFE3FF", y=0.13, thickness=0.02) for x in (-16, 0, 16)]
    if level >= 5:   # a clock tower in the middle
        parts += [box(0, 0, -13.5, 0.8, 3.2, 0.8, S.WHITE), cyl(0, 3.2, -13.5, 1.4, 0.3, S.SKY),
                  S.part("cylinder", (0, 3.8, -13.5), (1.2, 0.1, 1.2), S.WHITE, (90, 0, 0))]
    if level >= 7:   # hanging mobiles of little planes
        parts += [box(x, 3.4, z, 1.6, 0.15, 0.4, c) for x, z, c in ((-10, -4, S.RED), (10, -4, S.BLUE), (0, 2, S.GOLD))]
    return parts


def restaurant_decor(level):
    parts = []
    if level >= 1:   # the kitchen: stove, hood, fridge behind the counter
        parts += [box(0, 0, 8.6, 6.0, 1.0, 1.4, S.SILVER), box(-1.5, 1.0, 8.6, 1.6, 0.1, 1.0, S.DARK),
                  box(0, 2.2, 8.7, 3.2, 0.6, 1.2, S.STEEL), box(2.6, 0, 8.7, 1.2, 2.2, 1.2, S.WHITE)]
        parts.append(box(0.6, 1.0, 8.6, 0.8, 0.4, 0.8, S.RED))   # a pot
    if level >= 2:   # menu board
        parts += [box(10.5, 1.6, 10.0, 3.0, 1.4, 0.15, S.DARK, glow=S.GLOW_SCREEN),
                  box(10.5, 2.0, 9.9, 2.4, 0.15, 0.05, S.GOLD), box(10.5, 1.7, 9.9, 2.4, 0.1, 0.05, S.WHITE)]
    if level >= 4:   # pendant lamps over the tables
        parts += [ball(x - L.RESTAURANT_ROOM.cx, 3.0, z - L.RESTAURANT_ROOM.cz, 0.6, S.ORANGE, S.GLOW_LAMP)
                  for x, z in ((-55.5, 105), (-45.5, 105), (-55.5, 111.8), (-45.5, 111.8))]
    if level >= 6:   # a dessert fridge
        parts += [box(13.2, 0, 4.0, 1.4, 1.8, 2.4, S.WHITE), box(12.5, 0.3, 4.0, 0.05, 1.3, 2.0, S.GLASS, glow=S.GLOW_GLASS),
                  ball(12.7, 1.2, 3.5, 0.4, S.PINK), ball(12.7, 1.2, 4.5, 0.4, S.GOLD)]
    if level >= 8:   # a terrace of umbrellas by the window
        parts += [cyl(-13, 0, -6, 0.1, 2.4, S.WHITE), cone(-13, 2.2, -6, 2.6, 0.7, S.RED)]
    return parts


def supermarket_decor(level):
    parts = []
    if level >= 1:   # entrance gates and basket stack
        parts += [box(14.4, 0, -6, 0.2, 1.2, 0.8, S.STEEL), box(14.4, 0, -3, 0.2, 1.2, 0.8, S.STEEL),
                  box(12.5, 0, -8.8, 1.0, 0.6, 0.8, S.RED), box(12.5, 0.6, -8.8, 0.9, 0.1, 0.7, S.RED)]
    if level >= 2:   # fruit stand
        parts += [box(-13.5, 0, 8.6, 3.0, 0.9, 1.2, S.WOOD)] + [ball(-14.6 + i * 0.75, 1.1, 8.6, 0.55, c)
                                                            for i, c in enumerate((S.RED, S.GOLD, S.GREEN, S.ORANGE))]
    if level >= 4:   # price banners
        parts += [box(x, 3.0, 0, 2.0, 0.8, 0.1, S.GOLD) for x in (-9.5, 0.0)]
    if level >= 6:   # trolleys lined up
        parts += [box(13.0, 0.2, 8.8 - i * 0.6, 0.9, 0.6, 0.5, S.STEEL) for i in range(3)]
    return parts


def vip_decor(level):
    parts = []
    if level >= 1:   # a bar counter with bottles
        parts += [box(12.5, 0, 4.5, 1.2, 1.1, 4.0, S.NAVY), box(12.5, 1.1, 4.5, 1.4, 0.1, 4.2, S.GOLD)]
        parts += [cyl(13.7, 1.0, 3.2 + i * 0.8, 0.25, 0.6, c) for i, c in enumerate((S.GREEN, S.RED, S.GOLD))]
    if level >= 2:   # a thick purple rug
        parts.append(slab(3.5, 0, 18.0, 11.0, "#CBB2F2", y=0.13, thickness=0.03))
    if level >= 4:   # a chandelier
        parts += [ball(3.5, 3.4, 0.0, 1.0, S.GOLD, S.GLOW_LAMP), cyl(3.5, 3.9, 0.0, 0.05, 0.8, S.GOLD)]
    if level >= 6:   # a piano
        parts += [box(12.4, 0, -5.6, 2.0, 1.0, 1.4, S.DARK), box(11.6, 1.0, -5.6, 0.4, 0.1, 1.4, S.WHITE)]
    if level >= 8:   # an aquarium wall
        parts += [box(-3, 0, 6.6, 6.0, 2.0, 0.6, S.SKY, glow=S.GLOW_SCREEN)]
        parts += [ball(-3 + dx, 1.0, 6.2, 0.3, c) for dx, c in ((-1.5, S.ORANGE), (0.5, S.GOLD), (2.0, S.PINK))]
    return parts


def toilet_decor(level):
    parts = []
    if level >= 1:   # washbasins and mirrors along the south wall
        for x in (4, 8, 12):
            parts += [box(x, 0, -4.6, 1.4, 0.9, 0.8, S.WHITE), cyl(x, 0.9, -4.6, 0.6, 0.1, S.SILVER),
                      box(x, 0, -4.1, 1.4, 2.0, 0.15, S.TEAL), box(x, 1.1, -4.2, 1.2, 0.8, 0.05, S.GLASS, glow=S.GLOW_GLASS)]
    if level >= 3:   # hand dryers and a changing table
        parts += [box(14.5, 1.2, -4.2, 0.6, 0.6, 0.3, S.SILVER), box(0.5, 0, -4.6, 1.6, 0.9, 0.8, S.PINK)]
    if level >= 6:   # a baby-care corner
        parts += [box(14.8, 0, -2.5, 1.2, 1.0, 2.4, S.TEAL)]
    return parts


def smoking_decor(level):
    parts = []
    if level >= 1:   # glass front and air purifiers
        parts += [box(15.4, 0.3, -3, 0.08, 2.0, 6.0, S.GLASS, glow=S.GLOW_GLASS)]
        parts += [cyl(x, 0, 0, 0.9, 1.6, S.SILVER) for x in (-4, 8)]
    if level >= 3:   # ceiling fans (hovering)
        parts += [box(x, 3.1, 0, 2.4, 0.05, 0.3, S.STEEL) for x in (-4, 6)]
    if level >= 6:   # a little indoor palm
        parts += S.tree(13, 4.5, 0.7)
    return parts


def square_decor(level):
    """Drawn in world X (the square's centre is off the terminal's axis), shifted at the end."""
    parts = []
    if level >= 1:   # paving pattern, benches, planters
        for x in range(-60, 61, 12):
            parts.append(slab(x, 0, 5.0, 5.0, "#E8D9BF", y=0.06, thickness=0.02))
        for x in (-30, -10, 10, 30):
            parts += [box(x, 0, -2.5, 2.4, 0.45, 0.7, S.WOOD), box(x, 0.45, -2.8, 2.4, 0.5, 0.12, S.WOOD)]
        for x in (-38, 38):
            parts += [box(x, 0, 0, 4.0, 0.6, 2.0, S.WHITE), ball(x - 1, 0.9, 0, 1.2, S.PINK), ball(x + 1, 0.9, 0, 1.2, S.GOLD)]
    if level >= 2:   # lamp posts
        for x in (-56, -34, 34, 56):
            parts += lamp_post(x, 2.5)
    if level >= 3:   # flag poles
        for i, c in enumerate((S.RED, S.BLUE, S.GREEN, S.GOLD)):
            x = 6 + i * 3
            parts += [cyl(x, 0, 3.5, 0.12, 6.0, S.SILVER), box(x + 0.7, 5.0, 3.5, 1.4, 0.9, 0.05, c)]
    if level >= 4:   # a fountain off the walkers' lines
        parts += [cyl(-10, 0, -0.5, 6.0, 0.6, S.WHITE), cyl(-10, 0.6, -0.5, 5.2, 0.02, S.SKY, glow=S.GLOW_SCREEN),
                  cyl(-10, 0, -0.5, 0.7, 1.8, S.WHITE), ball(-10, 2.1, -0.5, 0.9, S.SKY, S.GLOW_SCREEN)]
    if level >= 6:   # flower beds along the front wall
        for x in (-38, -29, 29, 38):
            parts += [box(x, 0, 4.2, 5.0, 0.5, 1.0, S.BROWN)] + [ball(x + dx, 0.7, 4.2, 0.6, c)
                                                             for dx, c in ((-1.6, S.RED), (0, S.GOLD), (1.6, S.PINK))]
    if level >= 8:   # a statue of a plane
        parts += [box(-14, 0, 2.0, 1.2, 2.0, 1.2, S.WHITE), box(-14, 2.6, 2.0, 0.6, 0.6, 3.0, S.SILVER),
                  box(-14, 2.75, 2.2, 3.4, 0.12, 0.9, S.SILVER)]
    if level >= 10:
        parts += [cyl(26, 0, 2.0, 1.6, 0.8, S.GOLD), ball(26, 1.6, 2.0, 1.4, S.GOLD, S.GLOW_LAMP)]
    return [shift(p, -L.SQUARE_AREA.cx, 0, 0) for p in parts]


def power_decor(level):
    parts = []
    room = L.POWER_YARD
    if level >= 1:   # control house and pylons
        parts += [box(-8, 0, 13, 12.0, 3.0, 6.0, S.CREAM), box(-8, 3.0, 13, 12.6, 0.3, 6.6, S.GOLD),
                  box(-8, 1.0, 9.95, 8.0, 1.0, 0.1, S.GLASS, glow=S.GLOW_GLASS)]
        parts += [box(x, 0, 14, 0.4, 9.0, 0.4, S.STEEL) for x in (8, 13)] + [box(10.5, 8.0, 14, 6.5, 0.25, 0.3, S.STEEL)]
    if level >= 3:   # transformers
        parts += [box(x, 0, 5.5, 2.0, 2.0, 1.6, S.GREY) for x in (-14, -11)]
    if level >= 5:   # a cooling tower
        parts += [cyl(12.5, 0, -15, 5.0, 6.0, S.SILVER), cyl(12.5, 6, -15, 4.2, 0.4, S.WHITE)]
    if level >= 7:   # solar panels
        parts += [S.part("box", (x, 0.9, -14.5), (2.6, 0.1, 1.8), S.NAVY, (-25, 0, 0), S.GLOW_SCREEN) for x in (-14, -10.5, -7, -3.5)]
    if level >= 9:   # a wind turbine
        parts += [cyl(-14.5, 0, 1.0, 0.5, 12.0, S.WHITE), ball(-14.5, 12.0, 1.0, 0.8, S.WHITE)]
        parts += [S.part("box", (-14.5, 12.0, 0.6), (0.4, 7.0, 0.1), S.WHITE, (0, 0, a)) for a in (0, 60, 120)]
    return parts


def power_yard(level):
    room = L.POWER_YARD
    w, d = room.w, room.d
    if level == 0:
        return [slab(0, 0, w, d, S.SOIL, thickness=0.05)] + fence(w, d, S.ORANGE) + \
               [box(-6, 0, 6, 2.0, 1.0, 2.0, S.WOOD), cone(4, 0, -4, 0.6, 0.9, S.ORANGE)]
    parts = [slab(0, 0, w, d, "#C3CAD1", thickness=0.05), slab(0, 0, w - 3, d - 3, "#D8DDE2", y=0.05, thickness=0.02)]
    parts += fence(w, d, S.GOLD if level >= 6 else S.STEEL)
    parts.append(box(0, 0, -d / 2 + 0.3, 6.0, 0.3, 0.6, S.DARK))   # gate sill
    parts += power_decor(level)
    return parts


def fence(w, d, color):
    parts = []
    for x0, z0, sx, sz in ((0, -d / 2, w, 0.15), (0, d / 2, w, 0.15), (-w / 2, 0, 0.15, d), (w / 2, 0, 0.15, d)):
        parts.append(box(x0, 0.9, z0, sx, 0.12, sz, color))
        parts.append(box(x0, 0.3, z0, sx, 0.12, sz, color))
    for x in (-w / 2, w / 2):
        for z in (-d / 2, 0, d / 2):
            parts.append(box(x, 0, z, 0.3, 1.3, 0.3, S.DARK))
    return parts


def airport_field(level):
    """The airside: apron, concourse floor, taxiway and runway; each level brighter and busier."""
    room = L.MODULE_ROOMS[L.AIRPORT]
    ox, oz = room.cx, room.cz
    concourse = L.CONCOURSE
    parts = [slab(concourse.cx - ox, concourse.cz - oz, concourse.w - 0.6, concourse.d - 0.6,
                  "#E9EEF2" if level else "#C9C3B8", thickness=0.05)]
    apron = L.APRON
    parts.append(slab(apron.cx - ox, apron.cz - oz, apron.w, apron.d, "#AEB9C0" if level else "#B9B1A2", thickness=0.04))
    runway = L.RUNWAY
    parts.append(slab(-ox, L.RUNWAY_Z - oz, runway.w, runway.d, S.ASPHALT if level else S.SOIL, thickness=0.05))
    parts.append(slab(-ox, L.TAXIWAY_Z - oz, 240, 5.0, "#7E8A95" if level else S.SOIL, thickness=0.045))
    if level == 0:
        return parts + [cone(x - ox, 0, L.RUNWAY_Z - oz, 0.8, 1.0, S.ORANGE) for x in range(-120, 121, 40)]
    # Runway markings: centre dashes, thresholds, the taxiway's yellow line.
    for x in range(-160, 161, 12):
        parts.append(slab(x - ox, L.RUNWAY_Z - oz, 6.0, 0.5, S.WHITE, y=0.05, thickness=0.01))
    for end in (-168, 168):
        for dz in (-5, -3, -1, 1, 3, 5):
            parts.append(slab(end - ox, L.RUNWAY_Z + dz - oz, 5.0, 0.8, S.WHITE, y=0.05, thickness=0.01))
    parts.append(slab(-ox, L.TAXIWAY_Z - oz, 240, 0.3, "#FFD54F", y=0.05, thickness=0.01))
    for line, x in L.LINE_X.items():   # taxi lines from the runway to every stand
        parts.append(slab(x - ox, (L.RUNWAY_Z + L.STAND_Z) / 2 - oz, 0.3, L.RUNWAY_Z - L.STAND_Z, "#FFD54F", y=0.05, thickness=0.01))
    if level >= 2:   # runway edge lights
        for x in range(-170, 171, 10):
            for z in (runway.z0 + 0.4, runway.z1 - 0.4):
                parts.append(ball(x - ox, 0.15, z - oz, 0.35, S.WHITE if level < 4 else S.GOLD, S.GLOW_LAMP))
    if level >= 3:   # a hangar and fuel tanks beside the apron
        parts += [box(-92 - ox, 0, 160 - oz, 18, 7, 16, S.SILVER), S.part("cylinder", (-92 - ox, 7, 160 - oz), (18, 16, 5), S.SILVER, (90, 0, 0)),
                  box(-92 - ox, 0, 151.9 - oz, 12, 6, 0.2, S.STEEL)]
        parts += [cyl(86 - ox, 0, z - oz, 5.0, 4.0, S.WHITE) for z in (150, 160)]
    if level >= 4:   # the windsock and approach lights
        parts += [cyl(-140 - ox, 0, 185 - oz, 0.15, 4, S.WHITE), S.part("cone", (-139 - ox, 3.8, 185 - oz), (0.6, 2, 0.6), S.ORANGE, (0, 0, -90))]
        parts += [ball(x - ox, 0.2, L.RUNWAY_Z - oz, 0.5, S.RED, S.GLOW_RED) for x in (-174, -172, 172, 174)]
    return parts


DECOR = {L.TICKET: ticket_decor, L.CHECK: check_decor, L.WAITING: waiting_decor, L.RESTAURANT: restaurant_decor,
         L.SUPERMARKET: supermarket_decor, L.VIP: vip_decor, L.TOILET: toilet_decor, L.SMOKING: smoking_decor}


def module_model(module, level):
    """The parts of module `module`'s model at `level`."""
    if module == L.POWER:
        return power_yard(level)
    if module == L.AIRPORT:
        return airport_field(level)
    if module == L.SQUARE:
        room = L.SQUARE_AREA
        if level == 0:
            return [slab(0, 0, room.w, room.d, "#D6CDBE", thickness=0.04)]
        return [slab(0, 0, room.w, room.d, THEMES[module][0], thickness=0.04)] + square_decor(level)
    room = L.MODULE_ROOMS[module]
    floor, accent = THEMES[module]
    if level == 0:
        return empty_lot(room)
    return (room_floor(room, floor, level, accent) + wall_dressing(room, accent, level)
            + room_sign(module, room, accent, level) + DECOR[module](level))
