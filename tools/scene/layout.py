"""The airport on paper: every footprint, opening, spot and road in world units.

X runs left to right across the screen, Z away from the viewer (towards the runway), Y up. The
camera looks down at +Z, so the road is at the bottom of the screen and the runway at the top.
PLAN.md beside this file draws the same plan; keep both in step.

Everything else (models, the scene, the checks) is computed from these numbers.
"""

from dataclasses import dataclass

# Module numbers (GameDefine.AirportModule).
POWER, SMOKING, RESTAURANT, SUPERMARKET, VIP, TOILET, TICKET, SQUARE, WAITING, CHECK, AIRPORT = range(11)


@dataclass(frozen=True)
class Rect:
    x0: float
    x1: float
    z0: float
    z1: float

    @property
    def cx(self):
        return (self.x0 + self.x1) / 2

    @property
    def cz(self):
        return (self.z0 + self.z1) / 2

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def d(self):
        return self.z1 - self.z0

    def contains(self, x, z, margin=0.0):
        return self.x0 + margin <= x <= self.x1 - margin and self.z0 + margin <= z <= self.z1 - margin


# --- Roads in front ------------------------------------------------------------------------------
CITY_PAVEMENT = Rect(-170, 170, -8, 2)
MAIN_ROAD = Rect(-170, 170, 2, 14)        # decorative traffic, two lanes
MAIN_LANE_WEST, MAIN_LANE_EAST = 5.0, 11.0
MEDIAN = Rect(-170, 170, 14, 16)
DRIVE = Rect(-170, 170, 16, 28)           # the airport drive: buses on the curb lane
DRIVE_OUTER_LANE, DRIVE_CURB_LANE = 19.5, 25.0
SIDEWALK = Rect(-112, 112, 28, 34)
TAXI_BAY = Rect(28, 50, 28, 31.5)         # lay-by cut into the sidewalk
CHARTER_BAY = Rect(-92, -68, 28, 31.5)    # the extra-passenger bus stops here
CROSSING = Rect(-2.5, 2.5, 2, 28)         # zebra crossing of the walk-in passage

# --- Terminal ------------------------------------------------------------------------------------
TERMINAL = Rect(-70, 62, 44, 132)
SQUARE_AREA = Rect(-70, 62, 34, 44)
TICKET_ROOM = Rect(-30, 30, 44, 62)
CHECK_ROOM = Rect(-30, 30, 62, 80)
HALL_ROOM = Rect(-30, 30, 80, 122)
ARRIVALS_ROOM = Rect(-70, -30, 44, 80)
ARRIVALS_CORRIDOR = Rect(-70, -62, 80, 122)
SUPERMARKET_ROOM = Rect(-62, -30, 80, 101)
RESTAURANT_ROOM = Rect(-62, -30, 101, 122)
SMOKING_ROOM = Rect(30, 62, 80, 94)
TOILET_ROOM = Rect(30, 62, 94, 108)
VIP_ROOM = Rect(30, 62, 108, 122)
CONCOURSE = Rect(-70, 62, 122, 132)

# --- Airside -------------------------------------------------------------------------------------
APRON = Rect(-78, 70, 132, 186)
TAXIWAY_Z = 180.0
RUNWAY = Rect(-175, 175, 190, 204)
RUNWAY_Z = 197.0
LINE_X = {1: -45.0, 2: -15.0, 3: 15.0, 4: 45.0}   # stand of route line L
STAND_Z = 151.0                                    # a parked plane's centre
BRIDGE_OFFSET = -4.0                                # jet bridge runs at x_L + this
BRIDGE_END_Z = 142.0

# --- Power plant: the fenced yard beside the ticket hall, in the terminal's front-right corner --------
POWER_YARD = Rect(30, 62, 44, 80)
CONTROL_TOWER = (-72.0, 140.0)

# Module origins: the controller objects stand here and their models are built around them.
MODULE_ROOMS = {
    POWER: POWER_YARD,
    SMOKING: SMOKING_ROOM,
    RESTAURANT: RESTAURANT_ROOM,
    SUPERMARKET: SUPERMARKET_ROOM,
    VIP: VIP_ROOM,
    TOILET: TOILET_ROOM,
    TICKET: TICKET_ROOM,
    SQUARE: SQUARE_AREA,
    WAITING: HALL_ROOM,
    CHECK: CHECK_ROOM,
    AIRPORT: Rect(-78, 70, 122, 186),
}

MODULE_FOLDERS = {
    POWER: "Power", SMOKING: "Smoking", RESTAURANT: "Restaurant", SUPERMARKET: "Supermarket",
    VIP: "VipLounge", TOILET: "Toilet", TICKET: "Ticket", SQUARE: "Square", WAITING: "Waiting",
    CHECK: "Check", AIRPORT: "Airport",
}

# GameMap's field per module, in the order the walkable map starts them.
MODULE_FIELDS = {
    POWER: "m_PowerModule", SMOKING: "m_SmokingModule", RESTAURANT: "m_RestaurantModule",
    SUPERMARKET: "m_SupermarketModule", VIP: "m_VipLoungeModule", TOILET: "m_ToiletModule",
    TICKET: "m_TicketModule", SQUARE: "m_SquareModule", WAITING: "m_WaitingModule",
    CHECK: "m_CheckModule", AIRPORT: "m_AirportModule",
}


def module_origin(module):
    room = MODULE_ROOMS[module]
    return (room.cx, 0.0, room.cz)


# --- Doorways in the terminal's walls --------------------------------------------------------------
# A wall runs along one axis at a fixed coordinate, from `a` to `b`, minus the openings (a, b) on it.
@dataclass(frozen=True)
class Wall:
    axis: str          # "x": the wall runs along X at z = at; "z": along Z at x = at
    at: float
    a: float
    b: float
    openings: tuple = ()


TICKET_COUNTER_X = (-24.0, -12.0, 0.0, 12.0, 24.0)
CHECK_LANE_X = (-18.0, -6.0, 6.0, 18.0)
FRONT_DOORS_X = (-20.0, 0.0, 20.0)
ARRIVALS_DOOR_X = -50.0

WALLS = (
    # Front of the terminal: three doors into the ticket hall, one out of the arrivals hall.
    Wall("x", 44, -70, 30, tuple((x - 2.5, x + 2.5) for x in FRONT_DOORS_X) + ((ARRIVALS_DOOR_X - 3, ARRIVALS_DOOR_X + 3),)),
    # Ticket hall to security: the counters' backdrops with walkways between them.
    Wall("x", 62, -30, 30, ((-20, -16), (-8, -4), (4, 8), (16, 20))),
    # Security to the waiting hall: one passage behind every lane.
    Wall("x", 80, -30, 30, tuple((x - 2.2, x + 2.2) for x in CHECK_LANE_X)),
    # Arrivals hall to the supermarket.
    Wall("x", 80, -62, -30),
    # Waiting hall to the concourse: three wide passages to the gates.
    Wall("x", 122, -30, 30, ((-27, -17), (-5, 5), (17, 27))),
    Wall("x", 122, -62, -30),
    Wall("x", 122, 30, 62),
    # Back of the concourse: one jet bridge per stand.
    Wall("x", 132, -70, 62, tuple((LINE_X[l] + BRIDGE_OFFSET - 1.5, LINE_X[l] + BRIDGE_OFFSET + 1.5) for l in LINE_X)),
    # West: arrivals hall side, the corridor, the shops' doors to the hall.
    Wall("z", -70, 44, 132),
    Wall("z", -62, 80, 122),
    Wall("z", -30, 44, 80),
    Wall("z", -30, 80, 122, ((86, 93), (106, 113))),
    # East: the power yard's side, then smoking room, toilets and VIP lounge off the hall.
    Wall("z", 30, 44, 80),
    Wall("x", 80, 30, 62),
    Wall("z", 30, 80, 122, ((84, 90), (96, 100.5), (111, 116))),
    Wall("z", 62, 80, 132),
    # Between the shops on either side.
    Wall("x", 101, -62, -30),
    Wall("x", 94, 30, 62),
    Wall("x", 108, 30, 62),
)


def wall_segments(wall):
    """The solid pieces of a wall as (start, end) along its axis."""
    pieces, start = [], wall.a
    for lo, hi in sorted(wall.openings):
        if lo > start:
            pieces.append((start, lo))
        start = max(start, hi)
    if start < wall.b:
        pieces.append((start, wall.b))
    return pieces
