"""Where every facility part stands and every point the passengers use, in world units.

Part models (parts.py) and the scene's service points (scene.py) both read these numbers, so a
seat in the scene is always on a chair of the model. Seats are (PointA, PointB, yaw): the floor
point the passenger walks to, the pose it sits in, and the pose's turn in degrees.
"""

import layout as L
import style as S

# --- Part slots: (module, id, index) -> (x, z, yaw) ------------------------------------------------
SLOTS = {}


def _slot(module, pid, index, x, z, yaw=0.0):
    SLOTS[(module, pid, index)] = (x, z, yaw)


# Power plant: four generator pads in two rows, the control house behind them.
for i, (x, z) in enumerate(((39, 52), (53, 52), (39, 63.5), (53, 63.5))):
    _slot(L.POWER, 1, i, x, z)

# Smoking room: ashtray benches along the south wall, sofas along the north wall.
SMOKING_X = (39.0, 47.5, 56.0)
for i, x in enumerate(SMOKING_X):
    _slot(L.SMOKING, 1, i, x, 82.2)
    _slot(L.SMOKING, 2, i, x, 91.6, 180)

# Restaurant: the order counter by the kitchen, five long tables.
RESTAURANT_COUNTER = (-37.0, 119.6)
RESTAURANT_TABLES = ((-55.5, 105.0), (-45.5, 105.0), (-55.5, 111.8), (-45.5, 111.8), (-55.5, 118.6))
_slot(L.RESTAURANT, 1, 0, *RESTAURANT_COUNTER)
for i, (x, z) in enumerate(RESTAURANT_TABLES):
    _slot(L.RESTAURANT, 2, i, x, z)

# Supermarket: the checkout by the door, six shelves in two columns.
SUPERMARKET_CHECKOUT = (-37.5, 97.6)
SUPERMARKET_SHELVES = ((-56.0, 84.5), (-46.5, 84.5), (-56.0, 90.5), (-46.5, 90.5), (-56.0, 96.5), (-46.5, 96.5))
_slot(L.SUPERMARKET, 1, 0, *SUPERMARKET_CHECKOUT)
for i, (x, z) in enumerate(SUPERMARKET_SHELVES):
    _slot(L.SUPERMARKET, i + 2, 0, x, z)

# VIP lounge: the reception by the door, four armchair corners.
VIP_RECEPTION = (36.0, 120.2)
VIP_CORNERS = ((44.0, 112.0), (54.5, 112.0), (44.0, 118.2), (54.5, 118.2))
_slot(L.VIP, 1, 0, *VIP_RECEPTION)
for i, (x, z) in enumerate(VIP_CORNERS):
    _slot(L.VIP, 2, i, x, z)

# Toilets: four blocks of three stalls along the north wall, doors facing the room.
STALL_WIDTH = 2.2
STALL_DEPTH = 2.4
TOILET_BLOCK_X = tuple(31.6 + 3 * STALL_WIDTH / 2 + k * (3 * STALL_WIDTH + 1.0) for k in range(4))
TOILET_BLOCK_Z = L.TOILET_ROOM.z1 - S.WALL_THICKNESS / 2 - STALL_DEPTH / 2
for k, x in enumerate(TOILET_BLOCK_X):
    _slot(L.TOILET, 1, k, x, TOILET_BLOCK_Z)

# Ticket counters along the backdrops, security lanes in front of the hall.
TICKET_DESK_Z = 56.5
for i, x in enumerate(L.TICKET_COUNTER_X):
    _slot(L.TICKET, 1, i, x, TICKET_DESK_Z)
CHECK_ARCH_Z = 76.0
for i, x in enumerate(L.CHECK_LANE_X):
    _slot(L.CHECK, 1, i, x, CHECK_ARCH_Z)

# Square: the bus stop and taxi rank at the curb, the walkway across the roads.
_slot(L.SQUARE, 1, 0, -35.0, 31.2)
_slot(L.SQUARE, 2, 0, 39.0, 32.9)
_slot(L.SQUARE, 3, 0, 0.0, 15.0)

# Waiting hall: three seat rows, comfort seats and a sofa corner; four amenities.
HALL_SEAT_GROUPS = ((-16.0, 104.0), (0.0, 104.0), (16.0, 104.0), (-12.0, 113.0), (12.0, 113.0))
for i in range(3):
    _slot(L.WAITING, 1, i, *HALL_SEAT_GROUPS[i])
_slot(L.WAITING, 6, 0, *HALL_SEAT_GROUPS[3])
_slot(L.WAITING, 7, 0, *HALL_SEAT_GROUPS[4])
_slot(L.WAITING, 2, 0, 0.0, 82.2)        # departure board facing the lanes' exits
_slot(L.WAITING, 3, 0, -27.8, 92.0, 90)  # charging station on the west wall
_slot(L.WAITING, 4, 0, 27.8, 106.0, -90)  # vending machines on the east wall
_slot(L.WAITING, 5, 0, 0.0, 119.0)       # indoor garden before the gates

# Gate stands, one per route line.
for line, x in L.LINE_X.items():
    _slot(L.AIRPORT, 1, line - 1, x, L.STAND_Z)


# --- Queues: head point, step between places, number of places ---------------------------------------
def ticket_queue(i):
    return {"head": (L.TICKET_COUNTER_X[i], TICKET_DESK_Z - 1.9), "space": (0, 0, -1.1), "count": 6}


def check_queue(i):
    return {"head": (L.CHECK_LANE_X[i], CHECK_ARCH_Z - 2.4), "space": (0, 0, -1.0), "count": 4}


RESTAURANT_QUEUE = {"head": (RESTAURANT_COUNTER[0], RESTAURANT_COUNTER[1] - 1.8), "space": (0, 0, -1.0), "count": 6}
SUPERMARKET_QUEUE = {"head": (SUPERMARKET_CHECKOUT[0] + 2.2, SUPERMARKET_CHECKOUT[1] - 0.4), "space": (0, 0, -1.0), "count": 5}
VIP_QUEUE = {"head": (VIP_RECEPTION[0], VIP_RECEPTION[1] - 1.8), "space": (0, 0, -1.0), "count": 4}


def stall_x(s):
    block, door = divmod(s, 3)
    return TOILET_BLOCK_X[block] + (door - 1) * STALL_WIDTH


def toilet_queue(s):
    front = TOILET_BLOCK_Z - STALL_DEPTH / 2
    return {"head": (stall_x(s), front - 1.0), "space": (0, 0, -0.9), "count": 3}


def toilet_stall(s):
    return (stall_x(s), TOILET_BLOCK_Z + 0.2)


# --- Seats --------------------------------------------------------------------------------------------
HALL_PAIRS = 8          # seat pairs per hall group: chairs 1.5 either side of the aisle point
HALL_PITCH = 1.0


def hall_seats(group):
    """Seat k: pairs (2j, 2j+1) share an aisle point; even seats sit north facing -Z, odd south."""
    gx, gz = HALL_SEAT_GROUPS[group]
    pitch = 1.5 if group >= 3 else HALL_PITCH
    pairs = 5 if group >= 3 else HALL_PAIRS
    seats = []
    for j in range(pairs):
        x = gx + (j - (pairs - 1) / 2) * pitch
        seats.append(((x, gz), (x, gz + 1.5), 180.0))
        seats.append(((x, gz), (x, gz - 1.5), 0.0))
    return seats


def restaurant_seats(group):
    """Seats 0-5 on the south side facing the table, 6-11 on the north side turned round."""
    tx, tz = RESTAURANT_TABLES[group]
    seats = []
    for side, (sit, walk, yaw) in enumerate(((tz - 1.0, tz - 1.9, 0.0), (tz + 1.0, tz + 1.9, 180.0))):
        for j in range(6):
            x = tx + (j - 2.5) * 1.0
            seats.append(((x, walk), (x, sit), yaw))
    return seats


def shelf_spots(group):
    """Where shoppers stand in front of shelf `group` (floor points only)."""
    sx, sz = SUPERMARKET_SHELVES[group]
    return [((sx + dx, sz - 1.5), None, 0.0) for dx in (-2.4, -0.8, 0.8, 2.4)]


def smoking_seats(group):
    """Groups 0-2: benches along the south wall (4 seats); 3-5: sofas along the north wall (3)."""
    if group < 3:
        x, z = SMOKING_X[group], 82.2
        return [((x + dx, z + 1.4), (x + dx, z + 0.1), 0.0) for dx in (-2.1, -0.7, 0.7, 2.1)]
    x, z = SMOKING_X[group - 3], 91.6
    return [((x + dx, z - 1.5), (x + dx, z - 0.2), 180.0) for dx in (-1.6, 0.0, 1.6)]


def vip_seats(group):
    """Four armchairs round a coffee table, each facing the table."""
    cx, cz = VIP_CORNERS[group]
    seats = []
    for dx, dz, yaw in ((-1.6, 0.0, 90.0), (1.6, 0.0, -90.0), (0.0, -1.6, 0.0), (0.0, 1.6, 180.0)):
        ax, az = cx + dx * 1.8, cz + dz * 1.8
        seats.append(((ax, az), (cx + dx, cz + dz), yaw))
    return seats


# --- Stand areas and single points ------------------------------------------------------------------
# The check's 4 x 20 and the hall's 7 x 30 grids grow from their corner towards +X and -Z.
CHECK_STAND_CORNER = (-11.875, 69.5)
HALL_STAND_CORNER = (-18.125, 97.0)
GRID = 1.25

TICKET_ENTRIES = tuple((x, 46.6) for x in L.FRONT_DOORS_X)
RESTAURANT_STAND = (-36.5, 106.8)       # 7 in a row, 0.5 apart towards +X
SUPERMARKET_STAND = (-37.0, 83.2)
SMOKING_STAND = (33.6, 88.6)            # 7 in a column, 0.2 apart towards -Z
VIP_STAND = (34.6, 113.0)               # 3 in a row, 0.5 apart towards -X
TOILET_STAND = (32.6, 100.8)            # 5 in a row, 0.5 apart towards +X
TOILET_EXIT_AREA = ((32.8, 96.2), (33.8, 96.2), (34.8, 96.2), (33.3, 95.4), (34.3, 95.4))


def gate_point(line):
    return (L.LINE_X[line] + L.BRIDGE_OFFSET, 131.0)


def plane_door(line):
    """Where passengers leaving a plane step out: the jet bridge's far end."""
    return (L.LINE_X[line] + L.BRIDGE_OFFSET, L.BRIDGE_END_Z - 0.8)


ARRIVAL_POINTS = tuple((L.LINE_X[l] + L.BRIDGE_OFFSET + dx, 127.5) for l in L.LINE_X for dx in (-2.0, 2.0))

# Walk-out: concourse west end, down the arrivals corridor, through the arrivals hall.
WALK_OUT_STEPS = (
    ((-60.0, 125.5), (-58.0, 128.5), (-63.0, 127.0)),
    ((-66.0, 110.0), (-66.0, 100.0), (-66.0, 90.0)),
    ((-55.0, 62.0), (-48.0, 56.0), (-58.0, 52.0)),
)
EXIT_POINTS = ((-56.0, 31.0), (-50.0, 31.6), (-44.0, 31.0), (-10.0, 31.2), (10.0, 31.2), (0.0, 30.5))

# Arrivals: where each source lets its passengers out.
BUS_DOOR = (-35.0, 29.6)
TAXI_DOOR = (39.0, 32.6)
CHARTER_DOOR = (-80.0, 32.6)
WALK_IN_START = (0.0, -3.0)
