"""Part models per level: desks, lanes, seats, shelves, stalls, stands.

A recipe is a list of features in the order they appear; feature k shows from the level at which
k / (features - 1) of the part's levels are reached, so every part grows steadily to its last
level (the first feature is the part as first built). Level 0 is the unbuilt part: its ghost
(shown only while it blinks in the upgrade panel) and a floor pad that marks the free spot.
Coordinates are local to the part's slot (spots.SLOTS), facing its yaw.
"""

import math

import layout as L
import spots as P
import style as S
from style import box, slab, cyl, cone, ball, plant, chair


def to_local(point, slot):
    """World (x, z) to the slot's own space (undoing its yaw)."""
    sx, sz, yaw = slot
    dx, dz = point[0] - sx, point[1] - sz
    a = math.radians(yaw)
    # Turning by yaw maps local (x, z) to world (x cos + z sin, -x sin + z cos); undo it.
    return (dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a))


def seat_chairs(seats, slot, color, height=0.0, style="chair"):
    parts = []
    for _, pose, yaw in seats:
        x, z = to_local(pose, slot)
        facing = 1 if math.cos(math.radians(yaw - slot[2])) > 0 else -1
        if abs(math.sin(math.radians(yaw - slot[2]))) > 0.5:   # a chair turned sideways
            side = 1 if math.sin(math.radians(yaw - slot[2])) > 0 else -1
            parts += [box(x, height, z, 0.7, 0.5, 0.8, color), box(x - side * 0.32, height + 0.5, z, 0.14, 0.6, 0.8, color)]
        elif style == "sofa":
            parts += [box(x, height, z, 1.0, 0.5, 0.9, color), box(x, height + 0.5, z - facing * 0.38, 1.0, 0.55, 0.16, color)]
        else:
            parts += chair(x, z, facing, color, height)
    return parts


# --- Recipes: each returns the list of features (lists of parts) --------------------------------------

def generator():
    return [
        [box(0, 0, 0, 6.5, 0.3, 4.5, S.GREY), box(0, 0.3, 0, 4.6, 2.0, 2.6, S.GOLD), box(-1.6, 2.3, 0, 0.5, 1.2, 0.5, S.DARK)],
        [box(2.55, 0.6, 0, 0.1, 1.4, 2.2, S.STEEL), box(0, 2.3, 0.6, 2.0, 0.3, 1.0, S.ORANGE)],
        [box(1.2, 0.4, -1.35, 1.2, 0.8, 0.1, S.DARK, glow=S.GLOW_SCREEN)],
        [S.part("cylinder", (0, 1.6, 0), (2.4, 4.8, 2.4), S.SILVER, (0, 0, 90)), cyl(-1.6, 3.5, 0, 0.5, 1.4, S.DARK)],
        [box(0, 3.1, 0, 4.8, 0.15, 0.3, S.GOLD), ball(2.8, 2.6, 0, 0.4, S.GREEN, S.GLOW_LAMP)],
        [box(0, 0, 2.0, 6.5, 0.4, 0.3, S.GOLD), box(0, 0, -2.0, 6.5, 0.4, 0.3, S.GOLD)],
    ]


def ashtray_bench(index):
    slot = P.SLOTS[(L.SMOKING, 1, index)]
    seats = P.smoking_seats(index)
    return [
        [box(0, 0, 0, 5.2, 0.45, 0.8, S.WOOD), box(0, 0.45, -0.36, 5.2, 0.5, 0.12, S.WOOD), cyl(0, 0, 1.0, 0.5, 0.9, S.STEEL)],
        [cyl(0, 0.9, 1.0, 0.6, 0.08, S.DARK), ball(0, 1.05, 1.0, 0.18, S.ORANGE, S.GLOW_RED)],
        [box(x, 0.45, 0, 1.1, 0.1, 0.7, S.RED) for x in (-2.1, -0.7, 0.7, 2.1)],
        plant(2.9, 0.0, scale=0.8),
        [box(0, 1.0, -0.4, 5.4, 0.1, 0.2, S.GOLD)],
    ]


def smoking_sofa(index):
    slot = P.SLOTS[(L.SMOKING, 2, index)]
    seats = P.smoking_seats(index + 3)
    return [
        seat_chairs(seats, slot, S.STEEL, style="sofa"),
        [box(2.8, 0, 0, 0.8, 0.6, 0.8, S.WOOD), cyl(2.8, 0.6, 0, 0.4, 0.1, S.DARK)],
        [box(x, 0.5, 0.05, 0.7, 0.35, 0.3, S.PINK) for x in (-1.6, 1.6)],
        [cyl(-2.9, 0, 0, 0.1, 1.8, S.DARK), cone(-2.9, 1.8, 0, 0.7, 0.5, S.CREAM, S.GLOW_LAMP)],
        [box(0, 0.16, 0, 5.4, 0.02, 1.6, S.NAVY)],
    ]


def order_counter():
    return [
        [box(0, 0, 0, 3.6, 1.1, 1.0, S.ORANGE), box(0, 1.1, 0, 3.8, 0.1, 1.2, S.WHITE), box(-1.1, 1.2, 0, 0.5, 0.4, 0.4, S.DARK)],
        [box(0.8, 1.2, 0, 1.4, 0.5, 0.8, S.GLASS, glow=S.GLOW_GLASS), ball(0.5, 1.4, 0, 0.3, S.GOLD), ball(1.1, 1.4, 0, 0.3, S.RED)],
        [box(0, 0, 1.2, 3.6, 2.2, 0.2, S.WHITE), box(0, 2.3, 1.2, 3.0, 0.6, 0.15, S.RED, glow=S.GLOW_RED)],
        [box(-1.5, 1.2, 0.3, 0.5, 0.7, 0.5, S.SILVER), cyl(-1.5, 1.9, 0.3, 0.3, 0.1, S.DARK)],
        [box(0, 2.95, 1.2, 3.2, 0.5, 0.15, S.GOLD, glow=S.GLOW_LAMP)],
        [ball(x, 1.45, -0.3, 0.35, c) for x, c in ((-0.3, S.PINK), (0.3, S.GREEN))],
        [box(0, 0.16, -1.0, 3.8, 0.02, 1.0, S.RED)],
        [box(-1.8, 0, 0, 0.1, 1.1, 1.0, S.GOLD), box(1.8, 0, 0, 0.1, 1.1, 1.0, S.GOLD)],
    ]


def dining_table(index):
    slot = P.SLOTS[(L.RESTAURANT, 2, index)]
    seats = P.restaurant_seats(index)
    return [
        [box(0, 0, 0, 6.4, 0.75, 1.3, S.WOOD)] + seat_chairs(seats, slot, S.ORANGE),
        [box(0, 0.75, 0, 6.5, 0.04, 1.4, S.WHITE)],
        [cyl(x, 0.79, z, 0.5, 0.04, S.SILVER) for x in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5) for z in (-0.35, 0.35)],
        [cyl(0, 0.79, 0, 0.3, 0.5, S.SKY), ball(0, 1.4, 0, 0.45, S.PINK)],
        [cyl(x, 0.79, 0, 0.12, 0.35, S.CREAM, glow=S.GLOW_LAMP) for x in (-2.0, 2.0)],
        [box(0, 0.8, 0, 6.5, 0.02, 0.4, S.RED)],
    ]


def checkout():
    # The belt runs along Z; shoppers queue on the +X side.
    return [
        [box(0, 0, 0, 1.2, 0.9, 3.2, S.GREEN), box(0, 0.9, 0.2, 0.9, 0.05, 2.6, S.DARK), box(0, 0.9, -1.3, 0.6, 0.5, 0.5, S.WHITE)],
        [box(-1.2, 0, 0, 0.8, 1.1, 0.8, S.STEEL)],
        [box(0, 1.4, -1.3, 0.5, 0.4, 0.06, S.DARK, glow=S.GLOW_SCREEN)],
        [box(0.8, 0, 1.2, 0.4, 1.2, 0.8, S.RED)] + [ball(0.8, 1.3, 1.2 + dz, 0.22, c) for dz, c in ((-0.2, S.GOLD), (0.2, S.PINK))],
        [cyl(0, 0, -2.0, 0.1, 2.5, S.STEEL), box(0, 2.5, -2.0, 0.6, 0.6, 0.1, S.GREEN, glow=S.GLOW_LAMP)],
        [box(0, 0.05, 0, 1.4, 0.05, 3.4, S.GOLD)],
    ]


SHELF_GOODS = {  # id: (shelf colour, goods colours, goods shape)
    2: (S.WHITE, (S.ORANGE, S.GOLD, S.RED), "box"),         # snacks
    3: (S.SILVER, (S.SKY, S.GREEN, S.RED), "bottle"),       # drinks fridge
    4: (S.WOOD, (S.PINK, S.SKY, S.GOLD), "ball"),           # souvenirs
    5: (S.BROWN, (S.BLUE, S.RED, S.GREEN, S.GOLD), "book"),  # books
    6: (S.WHITE, (S.RED, S.GOLD, S.BLUE, S.GREEN), "ball"),  # toys
    7: (S.NAVY, (S.VIOLET, S.GOLD, S.PINK), "bottle"),      # duty-free
}


def shelf(pid):
    colour, goods, shape = SHELF_GOODS[pid]

    def row(height, count, offset=0):
        items = []
        for i in range(count):
            x = -2.9 + (i + 0.5) * 5.8 / count
            c = goods[(i + offset) % len(goods)]
            if shape == "box":
                items.append(box(x, height, -0.15, 0.5, 0.45, 0.45, c))
            elif shape == "bottle":
                items.append(cyl(x, height, -0.15, 0.28, 0.5, c))
            elif shape == "book":
                items.append(box(x, height, -0.15, 0.2, 0.5, 0.4, c))
            else:
                items.append(ball(x, height + 0.22, -0.15, 0.42, c))
        return items

    features = [[box(0, 0, 0, 6.4, 0.3, 1.1, colour), box(0, 0, 0.45, 6.4, 1.6, 0.15, colour),
                 box(0, 0.8, 0, 6.4, 0.06, 1.1, colour)] + row(0.3, 6)]
    features.append(row(0.86, 6, 1))
    if pid == 3:   # the fridge's glass
        features.append([box(0, 0.3, -0.55, 6.2, 1.5, 0.04, S.GLASS, glow=S.GLOW_GLASS)])
    features.append([box(0, 1.6, 0.45, 6.4, 0.8, 0.15, colour), box(0, 1.6, 0, 6.4, 0.06, 1.1, colour)] + row(1.66, 7, 2))
    features.append([box(0, 2.5, 0.4, 3.0, 0.6, 0.1, goods[0], glow=S.GLOW_LAMP)])
    features.append([box(0, 0.16, -1.0, 6.4, 0.02, 0.8, goods[1])])
    if pid == 7:
        features.append([box(0, 2.4, 0.45, 6.6, 0.12, 0.2, S.GOLD)])
    return features


def vip_reception():
    return [
        [box(0, 0, 0, 3.8, 1.1, 1.0, S.PURPLE), box(0, 1.1, 0, 4.0, 0.1, 1.2, S.GOLD), box(1.2, 1.2, 0.1, 0.5, 0.4, 0.06, S.DARK, glow=S.GLOW_SCREEN)],
        [box(0, 0, 1.3, 4.0, 2.4, 0.2, S.NAVY), box(0, 1.4, 1.18, 1.0, 0.8, 0.05, S.GOLD)],
        [cyl(-1.4, 1.2, 0, 0.3, 0.4, S.SKY), ball(-1.4, 1.75, 0, 0.5, S.PINK)],
        [box(0, 0.16, -1.1, 4.2, 0.02, 1.2, S.RED)],
        [cyl(x, 0, -1.2, 0.15, 1.0, S.GOLD) for x in (-2.2, 2.2)],
        [ball(0, 3.0, 1.2, 0.5, S.GOLD, S.GLOW_LAMP)],
        [box(0, 2.5, 1.3, 4.2, 0.15, 0.3, S.GOLD)],
    ]


def armchair_corner(index):
    slot = P.SLOTS[(L.VIP, 2, index)]
    seats = P.vip_seats(index)
    return [
        [cyl(0, 0, 0, 1.4, 0.5, S.WOOD)] + seat_chairs(seats, slot, S.VIOLET, style="sofa"),
        [cyl(0, 0.5, 0, 0.3, 0.3, S.WHITE), ball(0, 0.95, 0, 0.45, S.GOLD)],
        [cyl(0, 0.16, 0, 4.6, 0.02, S.PINK)],
        [cyl(2.3, 0, 2.3, 0.1, 1.8, S.GOLD), cone(2.3, 1.8, 2.3, 0.8, 0.5, S.CREAM, S.GLOW_LAMP)],
        plant(-2.3, -2.3),
        [cyl(0, 0.5, 0, 1.5, 0.04, S.GOLD)],
    ]


def restroom_block():
    """Three stalls side by side along X, doors facing -Z; each door is a ToiletDoor (see prefabs)."""
    w, d = P.STALL_WIDTH, P.STALL_DEPTH
    base = [box(0, 0, d / 2 - 0.1, 3 * w, 2.2, 0.2, S.WHITE)]
    for i in range(4):
        base.append(box((i - 1.5) * w, 0, 0, 0.12, 2.2, d, S.WHITE))
    for j in range(3):
        x = (j - 1) * w
        base += [cyl(x, 0, 0.5, 0.6, 0.45, S.WHITE), box(x, 0.45, 0.85, 0.5, 0.5, 0.2, S.WHITE)]
    return [
        base,
        [box(0, 2.2, 0, 3 * w + 0.1, 0.15, d + 0.1, S.TEAL)],
        [ball((j - 1) * w, 2.55, -d / 2, 0.3, S.GREEN if j % 2 else S.SKY, S.GLOW_LAMP) for j in range(3)],
        [box((j - 1) * w + 0.6, 0.4, 0.6, 0.4, 0.4, 0.4, S.SILVER) for j in range(3)],
        [box(0, 0.16, -d / 2 - 0.8, 3 * w, 0.02, 1.2, S.TEAL)],
        [plant(1.5 * w + 0.45, -d / 2 - 0.4, scale=0.7)],
    ]


DOOR_COLOURS = [S.SKY, S.TEAL, S.BLUE]


def ticket_counter():
    return [
        [box(0, 0, 0, 4.0, 1.1, 1.2, S.BLUE), box(0, 1.1, 0, 4.2, 0.1, 1.4, S.WHITE), box(0.9, 1.2, 0.1, 0.9, 0.6, 0.08, S.DARK, glow=S.GLOW_SCREEN)],
        [box(-1.4, 0, -0.9, 1.0, 0.35, 0.8, S.STEEL)],                                   # baggage scale
        [box(0, 0, 2.2, 5.0, 2.4, 0.3, S.SKY), box(0, 1.6, 2.05, 2.4, 0.6, 0.05, S.WHITE)],  # backdrop
        [cyl(0, 2.9, 2.1, 1.0, 0.12, S.GOLD, rot=(90, 0, 0))],
        [box(-1.4, 1.2, 0.1, 0.8, 0.5, 0.08, S.DARK, glow=S.GLOW_SCREEN)],
        S.crowd_barrier(-1.0, -1.0, -1.0, -6.0) + S.crowd_barrier(1.0, -1.0, 1.0, -6.0),
        plant(2.6, 1.4, scale=0.9),
        [box(0, 2.6, 2.2, 5.2, 0.15, 0.35, S.GOLD)],
        [box(0, 0.16, -3.5, 2.0, 0.02, 6.0, S.SKY)],
    ]


def screening_lane():
    # Walk-through arch at the origin, the x-ray tunnel beside it on +X.
    return [
        [box(-0.95, 0, 0, 0.25, 2.3, 0.6, S.GREY), box(0.95, 0, 0, 0.25, 2.3, 0.6, S.GREY), box(0, 2.3, 0, 2.15, 0.3, 0.6, S.GREY),
         box(2.1, 0, 0, 1.4, 0.8, 4.4, S.DARK), box(2.1, 0.8, 0, 1.2, 0.9, 1.6, S.SILVER)],
        [box(2.1, 0.8, 1.6, 1.2, 0.05, 1.6, S.STEEL), box(2.1, 0.8, -1.6, 1.2, 0.05, 1.6, S.STEEL)],
        [box(0, 2.3, 0, 2.2, 0.1, 0.65, S.GREEN, glow=S.GLOW_LAMP)],
        [box(3.2, 0.8, -0.5, 0.6, 0.5, 0.06, S.DARK, glow=S.GLOW_SCREEN), box(3.3, 0, -0.5, 0.5, 0.8, 0.5, S.NAVY)],
        S.crowd_barrier(-1.0, -2.0, -1.0, -5.6) + S.crowd_barrier(1.0, -2.0, 1.0, -5.6),
        [box(-0.95, 0, 0, 0.3, 2.35, 0.65, S.NAVY), box(0.95, 0, 0, 0.3, 2.35, 0.65, S.NAVY)],
        [box(2.1, 1.7, 0, 1.0, 0.3, 1.2, S.SKY)],
        [box(0, 0.16, 2.2, 2.0, 0.02, 2.8, S.GREEN)],
    ]


def bus_stop():
    return [
        [box(0, 2.4, 0.3, 6.0, 0.2, 2.0, S.SKY), box(-2.8, 0, 1.1, 0.15, 2.4, 0.15, S.WHITE), box(2.8, 0, 1.1, 0.15, 2.4, 0.15, S.WHITE),
         box(0, 0.45, 0.9, 4.0, 0.12, 0.6, S.ORANGE), cyl(3.6, 0, -0.2, 0.14, 3.0, S.DARK), box(3.6, 2.8, -0.2, 0.9, 0.9, 0.1, S.BLUE)],
        [box(0, 0.3, 1.3, 5.4, 1.9, 0.08, S.GLASS, glow=S.GLOW_GLASS)],
        [box(-2.8, 0.6, 0.3, 0.1, 1.6, 1.2, S.WHITE, glow=S.GLOW_SCREEN)],
        [box(0, 2.6, 0.3, 6.4, 0.15, 2.3, S.BLUE)],
        [ball(x, 2.3, 0.3, 0.25, S.CREAM, S.GLOW_LAMP) for x in (-2, 0, 2)],
        [box(0, 0.16, -1.0, 9.0, 0.02, 0.3, S.GOLD)],
        [box(0, 2.75, 0.3, 7.0, 0.2, 2.6, S.GOLD)],
    ]


def taxi_rank():
    return [
        [cyl(-4, 0, 0, 0.14, 3.0, S.DARK), box(-4, 2.6, 0, 1.4, 0.6, 0.4, S.GOLD), box(-4, 2.75, -0.21, 1.0, 0.25, 0.02, S.DARK),
         slab(0, -1.8, 10, 0.25, S.GOLD, thickness=0.02)],
        [box(0, 2.4, 0.6, 5.0, 0.2, 1.8, S.GOLD), box(-2.3, 0, 1.2, 0.12, 2.4, 0.12, S.WHITE), box(2.3, 0, 1.2, 0.12, 2.4, 0.12, S.WHITE)],
        [box(0, 0.45, 1.0, 3.0, 0.12, 0.5, S.WOOD)],
        [box(-4, 2.6, 0, 1.5, 0.65, 0.45, S.GOLD, glow=S.GLOW_LAMP)],
        [box(0, 2.6, 0.6, 5.4, 0.15, 2.1, S.DARK)],
        [ball(x, 2.3, 0.6, 0.25, S.CREAM, S.GLOW_LAMP) for x in (-1.5, 1.5)],
    ]


def walkway():
    """The zebra crossing over the roads and the passage's signal posts (slot in the main road)."""
    stripes = [slab(0, z - 15, 4.4, 0.8, S.WHITE, y=0.05, thickness=0.02) for z in [3 + 1.6 * i for i in range(16)] if not 14 <= z <= 16]
    return [
        stripes + [cyl(x, 0, z - 15, 0.15, 2.6, S.DARK) for x, z in ((-3.2, 1.5), (3.2, 28.5))]
        + [box(x, 2.3, z - 15, 0.35, 0.6, 0.3, S.GREEN, glow=S.GLOW_LAMP) for x, z in ((-3.2, 1.5), (3.2, 28.5))],
        [slab(0, 0, 4.8, 26, "#C9D1D8", y=0.03, thickness=0.02)],
        [cyl(x, 0, z - 15, 0.2, 3.4, S.WHITE) for x in (-3.4, 3.4) for z in (-4, 0)]
        + [box(0, 3.4, -17, 7.4, 0.2, 5.0, S.RED)],
        [ball(x, 3.1, z - 15, 0.3, S.CREAM, S.GLOW_LAMP) for x in (-3.4, 3.4) for z in (-4, 0)],
        [box(0, 3.6, -17, 7.6, 0.15, 5.2, S.GOLD)],
    ]


def seat_row(group, pid):
    slot = P.SLOTS[(L.WAITING, pid, 0 if pid != 1 else group)]
    seats = P.hall_seats(group)
    colour = {1: S.SKY, 6: S.ORANGE, 7: S.VIOLET}[pid]
    style = "sofa" if group >= 3 else "chair"
    pairs = len(seats) // 2
    length = pairs * (1.5 if group >= 3 else 1.0) + 0.6
    return [
        seat_chairs(seats, slot, colour, style=style) + [box(0, 0, z, length, 0.12, 0.3, S.STEEL) for z in (1.5, -1.5)],
        [box(x, 0, z, 0.12, 0.7, 0.7, S.STEEL) for x in (-length / 2, length / 2) for z in (1.5, -1.5)],
        [box(0, 0.45, z, length, 0.06, 0.7, S.WHITE) for z in (1.5, -1.5)] if group < 3 else [box(0, 0.16, 0, length, 0.02, 4.2, S.CREAM)],
        plant(length / 2 + 0.6, 0, scale=0.9) + plant(-length / 2 - 0.6, 0, scale=0.9),
        [box(0, 0, 0, length - 1.0, 0.4, 0.5, S.WOOD)] if group >= 3 else [cyl(length / 2 + 0.6, 0, 1.6, 0.5, 0.8, S.DARK)],
        [box(0, 0.16, z, length, 0.02, 1.2, colour) for z in (1.5, -1.5)],
    ]


def departure_board():
    return [
        [box(0, 0, 0, 0.3, 2.0, 0.3, S.STEEL), box(0, 2.0, 0, 3.6, 1.6, 0.2, S.DARK, glow=S.GLOW_SCREEN)],
        [box(0, 2.3 + 0.3 * i, -0.12, 3.2, 0.12, 0.02, c, glow=S.GLOW_LAMP) for i, c in enumerate((S.GOLD, S.WHITE, S.GREEN, S.WHITE))],
        [box(0, 3.7, 0, 3.8, 0.3, 0.25, S.SKY)],
        [box(x, 0, 0, 0.3, 2.0, 0.3, S.STEEL) for x in (-1.6, 1.6)] + [box(0, 2.0, 0, 6.0, 1.6, 0.2, S.DARK, glow=S.GLOW_SCREEN)],
        [ball(-2.7, 3.2, -0.15, 0.35, S.GOLD, S.GLOW_LAMP), box(0, 0.16, -0.8, 6.0, 0.02, 1.0, S.SKY)],
    ]


def charging_station():
    return [
        [box(0, 0, 0, 0.6, 1.4, 0.6, S.GREEN), box(0, 1.4, 0, 0.8, 0.3, 0.8, S.WHITE)],
        [box(0, 0.9, -0.31, 0.4, 0.3, 0.02, S.DARK, glow=S.GLOW_SCREEN), ball(0, 1.85, 0, 0.3, S.GREEN, S.GLOW_LAMP)],
        [box(0, 0, -1.4, 2.4, 0.45, 0.6, S.WOOD), box(0, 0, 1.4, 2.4, 0.45, 0.6, S.WOOD)],
        [box(x, 0, 0, 0.6, 1.4, 0.6, S.GREEN) for x in (-1.6, 1.6)],
        [box(0, 2.4, 0, 4.0, 0.5, 0.2, S.GREEN, glow=S.GLOW_LAMP)],
    ]


def vending_machines():
    def machine(x, colour):
        return [box(x, 0, 0, 1.2, 2.2, 0.9, colour), box(x - 0.15, 0.6, -0.46, 0.7, 1.3, 0.03, S.GLASS, glow=S.GLOW_GLASS),
                box(x + 0.4, 0.9, -0.46, 0.2, 0.5, 0.03, S.DARK)]
    return [machine(0, S.RED), [ball(-0.15, 1.2, -0.5, 0.2, S.GOLD)], machine(1.4, S.BLUE), machine(-1.4, S.GREEN),
            [box(0, 2.2, 0, 4.4, 0.25, 1.0, S.WHITE, glow=S.GLOW_LAMP)], machine(2.8, S.ORANGE)]


def indoor_garden():
    return [
        [box(0, 0, 0, 8.0, 0.6, 2.4, S.BROWN), box(0, 0.6, 0, 7.6, 0.05, 2.0, S.LEAF)] + [ball(x, 0.9, 0, 0.8, S.GREEN) for x in (-3, -1, 1, 3)],
        S.tree(-2.5, 0, 0.9) + S.tree(2.5, 0, 0.9),
        [ball(x, 0.8, z, 0.35, c) for x, z, c in ((-1.5, 0.7, S.PINK), (0, -0.7, S.GOLD), (1.5, 0.7, S.RED), (0.5, 0.6, S.VIOLET))],
        [cyl(0, 0.6, 0, 1.4, 0.5, S.WHITE), cyl(0, 1.1, 0, 1.0, 0.4, S.SKY, glow=S.GLOW_SCREEN)],
        S.tree(0, 0.2, 1.3),
        [box(0, 0, z, 8.4, 0.65, 0.15, S.WOOD) for z in (-1.25, 1.25)],
    ]


def gate_stand():
    """Stand markings, the jet bridge from the concourse to the plane's door, ground equipment."""
    bx = L.BRIDGE_OFFSET
    bridge_len = L.BRIDGE_END_Z - 132.0
    bz = (132.0 + L.BRIDGE_END_Z) / 2 - L.STAND_Z
    return [
        [slab(0, 0, 0.4, 40, "#FFD54F", y=0.05, thickness=0.02), slab(0, -11.5, 6, 0.4, S.WHITE, y=0.05, thickness=0.02),
         box(bx, 0, bz, 3.0, 2.6, bridge_len, S.SILVER), box(bx, 2.6, bz, 3.2, 0.2, bridge_len, S.STEEL),
         box(bx, 0.8, bz, 3.05, 0.9, bridge_len - 0.6, S.GLASS, glow=S.GLOW_GLASS),
         cyl(-11.5, 0, -13.5, 0.2, 4.0, S.DARK), box(-11.5, 4.0, -13.5, 2.0, 1.4, 0.2, S.GOLD)],
        [box(6.5, 0, -9, 2.0, 1.2, 1.4, S.GOLD), cyl(6.0, 0, -9.6, 0.5, 0.3, S.DARK)],                     # power unit
        [box(8, 0, -4, 1.6, 0.6, 2.6, S.SILVER), box(8, 0, -1, 1.6, 0.6, 2.6, S.SILVER), box(8, 0.6, -4, 1.4, 0.6, 2.2, S.ORANGE)],  # baggage carts
        [ball(x, 0.2, -11.5, 0.35, S.GOLD, S.GLOW_LAMP) for x in (-3, -1, 1, 3)],
        [box(-9.5, 0, 2, 2.4, 2.0, 5.0, S.WHITE), box(-9.5, 0, -1.2, 2.4, 1.6, 1.6, S.RED)],              # fuel truck
        [box(bx, 2.8, bz, 1.0, 0.6, 1.0, S.GOLD, glow=S.GLOW_LAMP)],
    ]


def recipe(module, pid):
    """The feature list of one part id (the same model serves every index)."""
    if module == L.POWER:
        return generator()
    # Every index of an id shares one model, so seats are laid out from index 0's slot.
    if module == L.SMOKING:
        return ashtray_bench(0) if pid == 1 else smoking_sofa(0)
    if module == L.RESTAURANT:
        return order_counter() if pid == 1 else dining_table(0)
    if module == L.SUPERMARKET:
        return checkout() if pid == 1 else shelf(pid)
    if module == L.VIP:
        return vip_reception() if pid == 1 else armchair_corner(0)
    if module == L.TOILET:
        return restroom_block()
    if module == L.TICKET:
        return ticket_counter()
    if module == L.SQUARE:
        return {1: bus_stop, 2: taxi_rank, 3: walkway}[pid]()
    if module == L.WAITING:
        if pid == 1:
            return seat_row(0, 1)
        if pid in (6, 7):
            return seat_row(3 if pid == 6 else 4, pid)
        return {2: departure_board, 3: charging_station, 4: vending_machines, 5: indoor_garden}[pid]()
    if module == L.CHECK:
        return screening_lane()
    if module == L.AIRPORT:
        return gate_stand()
    raise ValueError((module, pid))


def features_at(features, level, max_level):
    """The features shown at `level`: the first from level 1, the last at the top level."""
    if level <= 0:
        return []
    count = len(features)
    shown = 1 + int((level - 1) * (count - 1) / max(1, max_level - 1) + 1e-9)
    return S.flatten(features[:shown])


def ghost(features):
    """The unbuilt part: its first look in pale blue, shown only while it blinks."""
    return [dict(p, color="#CFE8FF", **({} if "emission" not in p else {"emission": "#000000"})) for p in S.flatten(features[0])]


def pad(features):
    """A floor marker the size of the part's footprint: a free spot to build on."""
    xs, zs = [], []
    for p in S.flatten(features[0]):
        size = p["size"] if isinstance(p["size"], list) else [p["size"]] * 3
        xs += [p["position"][0] - size[0] / 2, p["position"][0] + size[0] / 2]
        zs += [p["position"][2] - size[2] / 2, p["position"][2] + size[2] / 2]
    x0, x1, z0, z1 = min(xs), max(xs), min(zs), max(zs)
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, min(x1 - x0, 12), min(z1 - z0, 12)
    return [slab(cx, cz, w + 0.4, d + 0.4, "#FFFFFF", y=0.16, thickness=0.03),
            slab(cx, cz, w, d, "#DCE3EA", y=0.18, thickness=0.03),
            slab(cx, cz, 1.2, 0.3, S.GREEN, y=0.21, thickness=0.03), slab(cx, cz, 0.3, 1.2, S.GREEN, y=0.21, thickness=0.03)]
