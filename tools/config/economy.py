"""Skyhub's whole balance in one compact description.

Everything the generator writes into resources/Config/*.json is derived from the numbers in this
file; change a number here, run generate_config.py, read the progression report it prints.

Units used throughout:
  * gold: the main currency. Costs are whole numbers that must stay inside a signed 32-bit integer.
  * game hour: 30 real seconds (one game minute is 0.5 s), so the hourly income RewardGoldProp is
    paid twice per real minute. A game day is 12 real minutes.
  * "payback": real minutes of play an upgrade needs to earn its own price back through what it adds.
"""

import math
from dataclasses import dataclass, field

# --- Prop and attribute ids (GameDefine.GameProp) ---------------------------------------------
GOLD, GEMS = 10000, 10001
REWARD_GOLD, DEAL_GOLD, CONSUME_TIME, VISITORS, HOUR_EFFICIENCY = 10002, 10003, 10004, 10005, 10006
POWER_ADD, POWER_SUB, ADS_TICKET, OFFLINE_TIME, ADD_PROFIT = 10007, 10008, 10009, 10010, 10011
TRANSPORT_PEOPLE, AIRPORT_GRADE, WHITE_KEY, PURPLE_KEY, GOLD_KEY = 10012, 10013, 10014, 10015, 10016

POWER, SMOKING, RESTAURANT, SUPERMARKET, VIP, TOILET, TICKET, SQUARE, WAITING, CHECK, AIRPORT = range(11)

GAME_HOURS_PER_REAL_MINUTE = 2

# Starting amounts and the starter parts are fixed by the new-game rule; the starter parts pay their
# level-0 prices out of the starting gold, so the player begins with START_GOLD minus those prices.
START_GOLD, START_GEMS, START_OFFLINE_HOURS, START_GRADE = 6508, 10, 1, 2
STARTER_PARTS = [(0, 0, 0), (7, 0, 0), (6, 0, 0), (6, 1, 2), (9, 0, 0), (9, 1, 0), (8, 0, 0), (10, 0, 0), (10, 1, 0)]


def payback_minutes(cost):
    """How long an upgrade of this price takes to pay for itself with what it adds.

    Three minutes for the first 100-gold upgrades (the tutorial's purchases pay back before the
    player has finished reading), about 25 minutes at 10k, 4 hours at 1M. Prices grow faster than
    what they earn, so progress slows steadily; but the airport's income is the sum of dozens of
    parts, so the next purchase is usually 2 to 15 minutes of income away (see the report).
    """
    return 3.0 * (max(cost, 100.0) / 100.0) ** 0.47


# Sales: a shop is paid per customer. Sale prices are sized for its counter's pace: 60 / service
# time customers a real minute, about 18 for a restaurant or supermarket counter in mid-game (3.3 s)
# and 9 for the slower VIP reception, so a sale attribute earns back `Module.customers` times its
# value. The arrivals follow the fleet (see the terminal square), so shops see fewer customers
# than that until the fleet is large: sales are a small part of the income early and a quarter or
# so late in the game, and the hourly income and the flights carry the rest.


@dataclass(frozen=True)
class Curve:
    """An attribute whose value runs from `first` (at level 1) to `last` (at the last level).

    Geometric when both ends have the same sign and `geometric` is set (service times shrink by a
    constant factor per level), otherwise linear. Level 0 (not built) is 0.
    """
    first: float
    last: float
    geometric: bool = False
    step: float = 0.05  # values are rounded to this grain so the panel shows tidy numbers


@dataclass(frozen=True)
class PartKind:
    """One kind of facility part with `copies` indexes (a row of desks, seats, shelves).

    Requirements: copy number r opens at main tier `unlock[r]` (default: spread evenly over the
    main part's tiers, in `build_order`) and its levels spread evenly over the tiers from there to
    the top, so a newly opened part starts cheap and grows with its module.
    Prices follow the tiers: a level costs the module's price of the tier it belongs to, times
    `scale` (a later copy costs more only because it opens at a later tier).
    Earnings: `income` is the share of its price a level earns back as hourly income within its
    payback time, `deal` the share it earns back as sale income per customer; `curves` are the
    fixed-shape attributes (capacity, visitors, power supply, service time).
    Power: building draws `power`, and every `power_step` levels one more.
    """
    id: int
    name: str
    copies: int = 1
    max_level: int = 20
    scale: float = 1.0
    income: float = 0.0
    deal: float = 0.0
    curves: dict = field(default_factory=dict)
    power: int = 1
    power_step: int = 5
    build_order: tuple = ()
    unlock: tuple = ()
    free_first_level: bool = False  # arrives with another upgrade (the airport's gate stands)

    def order(self):
        return self.build_order or tuple(range(self.copies))


# Every module's tiers climb from the price at which it opens (`start`) to the same top price, so
# the late game keeps every facility in play: early modules climb steeply (×4.8 a tier), the VIP
# lounge, opened late, gently (×1.9 a tier).
TOP_PRICE = 4.0e8
TIERS = 10  # main levels of every module but the airport
# Reaching tier t of any module needs the airport at level 1 (tiers 1-3), 2 (4-6), 3 (7-9), 4 (10).
def airport_level_for_tier(tier):
    return 1 + sum(1 for first in (4, 7, 10) if tier >= first)


@dataclass(frozen=True)
class Module:
    """A facility module: its main part (id 0) and its part kinds.

    The main part's levels are the module's tiers: they open part levels and copies. A tier costs
    MAIN_TIER_FACTOR times the dearest part upgrade the tier below already allows, so raising the
    main part is the big purchase of each stage. Level 0 is the first construction: it costs
    FIRST_BUILD_FACTOR × `start`, takes `first_build_seconds` and needs `first_demand`; a new game
    builds the starter modules at once. Timed main parts take `main_seconds` for their first
    upgrade and twice as long for each next one (seconds early, hours late); instant main parts
    (`timed` False) upgrade at once and may carry airport-wide income, while timed ones carry only
    values the game reads from the part's current level (capacity, visitors, sale price).
    """
    id: int
    name: str
    start: float
    parts: tuple
    main_curves: dict = field(default_factory=dict)
    starter: bool = False
    timed: bool = True
    first_demand: tuple = (AIRPORT, 0)
    first_build_seconds: int = 0
    main_seconds: int = 30
    main_income: float = 0.0
    main_deal: float = 0.0
    main_power: int = 2
    main_max: int = TIERS
    customers: float = 18.0  # customers per real minute a shop's sale price is designed for

    def tier_growth(self):
        return (TOP_PRICE / self.start) ** (1.0 / TIERS)

    def tier_price(self, tier):
        """Price of a scale-1 part upgrade at (fractional) tier `tier`, tier 1 being `start`."""
        return self.start * self.tier_growth() ** (tier - 1)


MAIN_TIER_FACTOR = 1.2
FIRST_BUILD_FACTOR = 2.0

# --- The eleven modules ------------------------------------------------------------------------
# `start` says when a module comes into play: the first five are there from the first minute, the
# restrooms open with the waiting hall's second tier, the restaurant with the ticket hall's second,
# the smoking room with the waiting hall's third, the supermarket with the restaurant's fourth and
# the VIP lounge with the airport's third level; each starts at about the price level the early
# modules have reached by then.
# Desk capacity totals (HourEfficiency, which sizes the flights' loads) reach 120.8 per game hour at
# the ticket desks and 64.95 at security; the statistics bars are full at whatever the tables' top
# levels give. What the desks really serve
# is counters / service time (a counter at 4 s serves 7.5 a game hour), always ahead of arrivals.
#
# Arrivals follow what the planes take away, not the desks: a plane flies one slot a game day and
# boards at most 40 of the passengers seated when it lands (seat groups of 16/16/16/10/10, only
# where built), and a passenger who is not boarded soon gives up in the hall. A new airport has
# about six planes and one seat row (about 4 boardings a game hour); forty planes carry ~67 an
# hour. So the terminal square brings 3 x main + bus + taxi + walkway visitors (the main value
# counts once per built source): about 1-2 a game hour at first, 62 at the top; its parts pay no
# hourly income of their own, only through the passengers they bring, so a player adds arrivals
# when the planes and seats can take them.
MODULES = (
    Module(POWER, "Power Plant", start=150, starter=True, timed=False, main_power=0,
           main_curves={POWER_ADD: Curve(24, 120, step=1)},
           # Generators are the power the rest of the airport draws; they pay nothing themselves.
           parts=(PartKind(1, "Generator", copies=4, max_level=15, curves={POWER_ADD: Curve(14, 90, step=1)},
                           power=0),)),
    Module(SMOKING, "Smoking Room", start=5000, timed=False, first_demand=(WAITING, 3),
           first_build_seconds=120, main_income=0.8, parts=(
               PartKind(1, "Ashtray Bench", copies=3, max_level=10, income=0.8),
               PartKind(2, "Smoking Sofa", copies=3, max_level=10, scale=2.0, income=0.8, unlock=(3, 5, 7)),
           )),
    Module(RESTAURANT, "Restaurant", start=2000, first_demand=(TICKET, 2), first_build_seconds=60,
           main_seconds=40, main_deal=0.45, parts=(
               PartKind(1, "Order Counter", max_level=20, deal=0.5,
                        curves={CONSUME_TIME: Curve(6.0, 2.0, geometric=True, step=0.1)}),
               PartKind(2, "Dining Table", copies=5, max_level=10, scale=0.8, deal=0.65),
           )),
    Module(SUPERMARKET, "Supermarket", start=200000, first_demand=(RESTAURANT, 5), first_build_seconds=300,
           main_seconds=60, main_deal=0.45, parts=(
               PartKind(1, "Checkout", max_level=20, deal=0.5,
                        curves={CONSUME_TIME: Curve(5.0, 1.5, geometric=True, step=0.1)}),
               PartKind(2, "Snack Shelf", max_level=10, scale=0.8, deal=0.65),
               PartKind(3, "Drinks Fridge", max_level=10, deal=0.65, unlock=(2,)),
               PartKind(4, "Souvenir Shelf", max_level=10, deal=0.65, unlock=(3,)),
               PartKind(5, "Book Stand", max_level=10, deal=0.65, unlock=(5,)),
               PartKind(6, "Toy Shelf", max_level=10, deal=0.65, unlock=(7,)),
               PartKind(7, "Duty-Free Display", max_level=10, scale=1.5, deal=0.65, unlock=(9,)),
           )),
    Module(VIP, "VIP Lounge", start=1500000, first_demand=(AIRPORT, 3), first_build_seconds=600,
           main_seconds=90, main_deal=0.45, customers=9.0, parts=(
               PartKind(1, "Reception Desk", max_level=20, deal=0.5,
                        curves={CONSUME_TIME: Curve(8.0, 3.0, geometric=True, step=0.1)}),
               PartKind(2, "Lounge Armchair", copies=4, max_level=10, scale=0.8, deal=0.65),
           )),
    Module(TOILET, "Restrooms", start=600, timed=False, first_demand=(WAITING, 2), first_build_seconds=30,
           main_income=0.8, parts=(
               PartKind(1, "Restroom Block", copies=4, max_level=10, income=0.85),
           )),
    Module(TICKET, "Ticket Hall", start=60, starter=True,
           main_curves={HOUR_EFFICIENCY: Curve(3, 20.8)}, parts=(
               # The middle desk (index 2) is the one a new airport opens with; the others are
               # added outwards from it.
               PartKind(1, "Ticket Counter", copies=5, max_level=20, build_order=(2, 1, 3, 0, 4), income=0.6,
                        curves={HOUR_EFFICIENCY: Curve(2, 20), CONSUME_TIME: Curve(4.0, 1.2, geometric=True, step=0.1)}),
           )),
    Module(SQUARE, "Terminal Square", start=90, starter=True,
           main_curves={VISITORS: Curve(0.2, 5)}, parts=(
               PartKind(1, "Bus Stop", max_level=20, curves={VISITORS: Curve(1, 20)}),
               PartKind(2, "Taxi Rank", max_level=20, unlock=(2,), curves={VISITORS: Curve(1, 14)}),
               PartKind(3, "Walkway", max_level=20, unlock=(4,), curves={VISITORS: Curve(1, 13)}),
           )),
    Module(WAITING, "Waiting Hall", start=70, starter=True, timed=False, main_income=0.8, parts=(
               PartKind(1, "Seat Row", copies=3, max_level=10, income=0.9),
               PartKind(2, "Departure Board", max_level=15, income=0.9, unlock=(2,)),
               PartKind(3, "Charging Station", max_level=15, income=0.9, unlock=(3,)),
               PartKind(4, "Vending Machine", max_level=15, income=0.9, unlock=(5,)),
               PartKind(5, "Indoor Garden", max_level=15, income=0.9, unlock=(7,)),
               PartKind(6, "Comfort Seats", max_level=10, scale=1.5, income=0.9, unlock=(6,)),
               PartKind(7, "Sofa Corner", max_level=10, scale=2.0, income=0.9, unlock=(8,)),
           )),
    Module(CHECK, "Security Check", start=70, starter=True,
           main_curves={HOUR_EFFICIENCY: Curve(3, 14.95)}, parts=(
               PartKind(1, "Screening Lane", copies=4, max_level=20, income=0.6,
                        curves={HOUR_EFFICIENCY: Curve(2, 12.5), CONSUME_TIME: Curve(5.0, 1.5, geometric=True, step=0.1)}),
           )),
    # The airport's main part upgrades at once (its gate stands must arrive with it); each level
    # opens one more gate stand, and route L needs the airport at level L. Its gate stands are
    # priced on the tiers the airport level opens (level 2 opens tier 4 of every module, ...).
    Module(AIRPORT, "Airport", start=2000, starter=True, timed=False, main_income=0.8, main_power=5,
           main_max=4, parts=(
               PartKind(1, "Gate Stand", copies=4, max_level=10, income=0.9, free_first_level=True, power=0,
                        unlock=(1, 4, 7, 10)),
           )),
)

# The airport's own levels are the chapters of the game, priced by hand: level 2 stays cheap
# because it is the first thing the route tutorial hint asks for; later levels cost about four
# times the ticket hall's price of the tier they open. Level 1 is the new game's own airport,
# paid from the starting gold, so a new game keeps only a few hundred gold after the tutorial's
# purchases and the first upgrades come one by one as income arrives rather than all at once.
AIRPORT_LEVEL_COST = {0: 4950, 1: 10000, 2: 1_100_000, 3: 120_000_000}
# What each airport level needs first; level 1 needs nothing so the route-2 hint always works.
AIRPORT_LEVEL_DEMAND = {0: (AIRPORT, 0), 1: (AIRPORT, 1), 2: (CHECK, 5), 3: (WAITING, 7)}


def part_exp(level):
    """Airport grade points for leaving `level` of an ordinary part."""
    return 1


def main_exp(level):
    """Grade points for leaving `level` of a main part: a new tier is worth several upgrades.

    Only instant main levels pay them (the power plant, waiting hall, restrooms, smoking room and
    airport, and the starter modules' first level, raised by the new game). A level finished by a
    countdown adds its attributes (a paid level that added nothing would be lost gold) but no grade
    points of its own; the parts the first construction brings along add theirs. That is how the
    game is described, and the grade curve here is built on it: counting the timed levels too
    gave about 27% more grade than these tables, which opened the routes and raised the grocery
    stall's takings well ahead of the income they were priced against. The table still lists the
    points of the timed levels (every level lists some); the game does not pay them.
    """
    return 2 + level


# Gem price of finishing a construction at once: one gem per three minutes left, at least one.
def quick_gems(seconds):
    return max(1, math.ceil(seconds / 180))


# --- Routes ------------------------------------------------------------------------------------
# Each route multiplies the value of a passenger; it opens at an airport grade and a gold price
# that arrive around the same time as the airport level it needs. Route 2's price plus the airport's
# level-2 price stay below the 21000 gold at which the game offers the route tutorial hint.
# A flight earns mastery bonus x ticket x addition x its load, the load being the desks' hourly
# capacity times the hours since the previous departure (at most 40), whoever boards. The fleet
# grows slowly (chests), so the tickets climb ten-fold a route to keep the flights at a quarter or
# more of the income once route 2 is open, against hourly income that grows with every purchase.
@dataclass(frozen=True)
class Line:
    id: int
    name: str
    mastery: int
    ticket: int
    lock_level: int
    lock_gold: int


LINES = (
    Line(1, "Coastal Hop", 4, 10, 0, 0),
    Line(2, "Sunny Isles", 2, 1500, 80, 10000),
    Line(3, "Capital Express", 1, 10000, 300, 3_000_000),
    Line(4, "Ocean Crossing", 3, 100000, 620, 400_000_000),
)


# --- Planes --------------------------------------------------------------------------------------
# A plane type flies one timetable slot, so the number of distinct types owned is the fleet's
# size; 40 types carry up to 1600 passengers a game day (the arrivals at the top, see the
# terminal square). Grades: green earns its ticket price (addition ~100%), blue ~125%,
# purple ~160%. Spare copies buy stars (shown on the details panel). Specialties cycle through
# business, sightseeing, long-distance and intercity so every route has matching planes of every
# grade. Names are a family word (translated) plus a model code (kept as is).
GREEN, BLUE, PURPLE = 0, 1, 2
PLANE_FAMILIES = {
    GREEN: ("Sparrow", "Robin", "Finch", "Swallow", "Wren", "Lark"),
    BLUE: ("Falcon", "Heron", "Kestrel", "Pelican", "Osprey"),
    PURPLE: ("Albatross", "Condor", "Phoenix", "Thunderbird"),
}
PLANES_PER_GRADE = {GREEN: 18, BLUE: 14, PURPLE: 8}
PLANE_ADDITION = {GREEN: (90, 110), BLUE: (120, 135), PURPLE: (150, 175)}
# Copies spent per star step (1st to 5th star); rarer planes need fewer.
STAR_COPIES = {GREEN: [1, 2, 3, 5, 8], BLUE: [1, 2, 3, 4, 6], PURPLE: [1, 1, 2, 3, 4]}


@dataclass(frozen=True)
class Plane:
    id: int
    family: str
    model: str
    grade: int
    mastery: int
    addition: int


def planes():
    result = []
    for grade, count in PLANES_PER_GRADE.items():
        families = PLANE_FAMILIES[grade]
        low, high = PLANE_ADDITION[grade]
        for n in range(count):
            family = families[n % len(families)]
            generation = n // len(families)
            model = ("100", "200", "300")[generation] if grade == GREEN else \
                    ("X1", "X2", "X3")[generation] if grade == BLUE else ("Prime", "Royal")[generation]
            # Later models of a family earn a little more; the spread stays inside the grade's band.
            addition = low + round((high - low) * n / max(1, count - 1))
            result.append(Plane(100 * (grade + 1) + n + 1, family, model, grade, n % 4 + 1, addition))
    return result


# --- Chests ------------------------------------------------------------------------------------
# Percent of draws by grade; each grade's share is split evenly over its planes. The weights are
# written as whole numbers per plane (PlaneChanceList beside ChestPlaneList): a plane with weight
# 12 is 12 times as likely as a plane with weight 1. The free and video chests are basic chests.
CHEST_GRADE_SHARE = {
    0: {GREEN: 85, BLUE: 14, PURPLE: 1},    # basic: free, video and white-key chest
    1: {GREEN: 35, BLUE: 55, PURPLE: 10},   # senior: purple key or gems
    2: {GREEN: 0, BLUE: 55, PURPLE: 45},    # boutique: gold key or gems
}
# The plain list of a chest (used by the plane package: two from chest 1, one from chest 2).
CHEST_PLAIN_GRADE = {0: GREEN, 1: BLUE, 2: PURPLE}
CHEST_WEIGHT_TOTAL = 1000

# --- Offline managers and shop buildings ---------------------------------------------------------
# Managers each add offline hours (the shop item carries the same hours as WorkTime here).
MANAGERS = ((1, "Night Clerk", 2), (2, "Shift Supervisor", 4), (3, "Operations Chief", 8), (4, "Airport Director", 12))
# Building 0 is the grocery stall (pays 5 × grade every 30 s); 1 and 2 are landmarks that raise
# the income bonus by the percent their shop item carries.
BUILDINGS = ((0, "Grocery Stall"), (1, "Observation Tower"), (2, "Aviation Museum"))


# --- Tasks ---------------------------------------------------------------------------------------
# A steady ladder of permanent goals. The table lists them in the order a typical player reaches
# them (the generator orders them by the progression playthrough), so the task panel always offers
# the next few. Rewards: gems and keys (the long-term currencies), ad tickets, or gold worth
# GOLD_MINUTES of the income a player typically has when the task is done: a purchase or two,
# not a cascade of them.
GOLD_MINUTES = 2
GRADE_TASKS = (25, 50, 80, 120, 160, 200, 250, 300, 400, 500, 600, 700, 800, 900, 1000)
# Passengers flown (the flights' loads): the fleet flies about 20000 in the first 8 hours.
PEOPLE_TASKS = (200, 1000, 5000, 20000, 50000, 100000, 200000, 300000)
MAIN_TASKS = ((TICKET, 3), (CHECK, 3), (SQUARE, 3), (WAITING, 3), (POWER, 3), (AIRPORT, 2), (TOILET, 3),
              (RESTAURANT, 3), (TICKET, 6), (CHECK, 6), (WAITING, 6), (AIRPORT, 3), (SMOKING, 3),
              (SUPERMARKET, 3), (VIP, 3), (AIRPORT, 4), (TICKET, 10), (CHECK, 10), (WAITING, 10),
              (RESTAURANT, 10), (SUPERMARKET, 10), (VIP, 10), (TOILET, 10), (SMOKING, 10))
PART_TASKS = (((SQUARE, 1, 0), 5), ((SQUARE, 1, 0), 10), ((SQUARE, 1, 0), 20), ((RESTAURANT, 1, 0), 10),
              ((SUPERMARKET, 1, 0), 10), ((VIP, 1, 0), 10), ((SQUARE, 2, 0), 10), ((SQUARE, 3, 0), 10))
BUILD_TASKS = (((TICKET, 1), 2), ((TICKET, 1), 3), ((TICKET, 1), 5), ((CHECK, 1), 2), ((CHECK, 1), 4),
               ((WAITING, 1), 3), ((WAITING, 1), 5), ((TOILET, 1), 2), ((TOILET, 1), 4), ((POWER, 1), 2),
               ((POWER, 1), 4), ((RESTAURANT, 2), 3), ((RESTAURANT, 2), 5), ((VIP, 2), 4), ((AIRPORT, 1), 2),
               ((AIRPORT, 1), 4), ((SMOKING, 1), 3))
LEVEL_TASKS = (((TICKET, 1), 5, 10), ((CHECK, 1), 4, 15), ((WAITING, 1), 3, 10), ((POWER, 1), 4, 10),
               ((RESTAURANT, 2), 5, 10), ((TOILET, 1), 4, 10), ((TICKET, 1), 5, 20), ((CHECK, 1), 4, 20))
# Reward by position in the ladder: every task gives one of these, in turn, growing with the ladder;
# the first task (reached within the first minute) pays gems.
def task_reward(position):
    turn = (position + 1) % 5
    if turn in (0, 3):
        return ("gold",)
    if turn == 1:
        return (GEMS, 5 + 5 * (position // 10))
    if turn == 2:
        return (ADS_TICKET, 1 + position // 30) if position % 10 == 2 else (WHITE_KEY, 1)
    return (PURPLE_KEY, 1) if position % 20 != 19 else (GOLD_KEY, 1)


# --- Fund --------------------------------------------------------------------------------------
# The fund is bought once and pays a rung at each airport grade; the first rungs are already
# reached by a new airport, so a purchase pays something at once.
FUND_GRADES = (5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450,
               500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000)


def fund_reward(rung, grade):
    if grade % 200 == 0:
        return (GOLD_KEY, 1 + grade // 400)
    if grade % 100 == 0:
        return (PURPLE_KEY, 1 + grade // 300)
    return (GEMS, 20 + 10 * (rung // 3))
