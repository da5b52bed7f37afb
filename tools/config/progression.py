"""A greedy player who plays the generated facility table, for the progression report.

The player always buys the upgrade that adds the most income per gold; when that upgrade waits for
a requirement or for power, they buy what unlocks it. Income is estimated from the tables the way
the game pays it: hourly income twice a real minute, shop sales per customer (customers limited by
the counter's service time and by arrivals), flights by the timetable rule (passengers per game
hour limited by the ticket desks and the security check, 40 seats a plane, one slot per plane type).
Time counts active play only; offline profit and video boosts come on top.
"""

import math

import economy as E

# Plane draws per hour of play: the five free chests of a day and the hourly video chest spread
# over about an hour and a half of daily play.
DRAWS_PER_PLAY_HOUR = 3.5
# Average plane addition and mastery bonus of a typical fleet (some planes match their route).
FLEET_ADDITION, FLEET_MASTERY = 1.12, 1.25
# Share of arriving passengers an open shop can expect to see (the hall offers each service in turn).
SHOP_SHARE = 0.25
SOURCES = ((E.SQUARE, 1, 0), (E.SQUARE, 2, 0), (E.SQUARE, 3, 0))
SHOP_COUNTERS = {E.RESTAURANT: (2, 1, 0), E.SUPERMARKET: (3, 1, 0), E.VIP: (4, 1, 0)}
COMPANIONS = {E.RESTAURANT: [(2, 1, 0)], E.VIP: [(4, 1, 0)], E.SUPERMARKET: [(3, 1, 0), (3, 2, 0)]}


class Airport:
    def __init__(self, rows, chest_weights):
        self.rows = {(r["Module"], r["Id"], r["Index"]): r for r in rows}
        self.by_module = {}
        for key in self.rows:
            self.by_module.setdefault(key[0], []).append(key)
        self.now = {}
        for key, row in self.rows.items():
            table = {}
            for entry in row["LevelUpValueList"]:
                for a in entry["LevelUpAttrList"]:
                    table.setdefault(a["Id"], {})[entry["Level"]] = a["NowCount"]
            self.now[key] = table
        self.level = {key: 0 for key in self.rows}
        self.creating = {}  # module -> minute the running construction ends
        self.gold, self.grade = float(E.START_GOLD), E.START_GRADE
        self.power_add = self.power_sub = self.reward_gold = 0.0
        self.lines = {1}
        self.minutes = 0.0
        self.flown = 0.0
        weights = [w for w in chest_weights.values()]
        total = float(sum(weights))
        self.draw_chances = [w / total for w in weights]
        for key in E.STARTER_PARTS:
            self.apply_instant(key)

    # --- table look-ups --------------------------------------------------------------------
    def value(self, key, attr, level=None):
        level = self.level[key] if level is None else level
        return self.now[key].get(attr, {}).get(level, 0.0)

    def module_value(self, module, attr):
        return sum(self.value(key, attr) for key in self.by_module[module])

    def price(self, key):
        entry = self.rows[key]["LevelUpConsumeList"][self.level[key]]["IdCountList"]
        gold = sum(e["Count"] for e in entry if e["Id"] == E.GOLD)
        power = sum(e["Count"] for e in entry if e["Id"] == E.POWER_ADD)
        return gold, power

    def built(self, module):
        return self.level[(module, 0, 0)] > 0 and module not in self.creating

    # --- income ------------------------------------------------------------------------------
    def planes_owned(self):
        draws = 1 + DRAWS_PER_PLAY_HOUR * self.minutes / 60
        return sum(1 - (1 - p) ** draws for p in self.draw_chances)

    def arrivals_per_minute(self):
        main = self.value((E.SQUARE, 0, 0), E.VISITORS)
        per_hour = sum(main + self.value(src, E.VISITORS) for src in SOURCES if self.level[src] > 0)
        return per_hour * E.GAME_HOURS_PER_REAL_MINUTE

    def flight_income(self):
        rate = min(self.module_value(E.TICKET, E.HOUR_EFFICIENCY), self.module_value(E.CHECK, E.HOUR_EFFICIENCY))
        planes = min(self.planes_owned(), 24 * len(self.lines))
        if planes <= 0 or rate <= 0:
            return 0.0
        per_flight = min(40.0, 24 * rate / planes)
        day, left = 0.0, planes
        for line in sorted((l for l in E.LINES if l.id in self.lines), key=lambda l: -l.ticket):
            flights = min(24.0, left)
            day += flights * per_flight * line.ticket * FLEET_ADDITION * FLEET_MASTERY
            left -= flights
        return day / 12.0  # a game day is 12 real minutes

    def sales_income(self):
        arrivals = self.arrivals_per_minute()
        total = 0.0
        for module, counter in SHOP_COUNTERS.items():
            if not self.built(module) or self.level[counter] == 0:
                continue
            service = self.value(counter, E.CONSUME_TIME)
            customers = min(60.0 / service if service > 0 else 0.0, SHOP_SHARE * arrivals)
            total += customers * self.module_value(module, E.DEAL_GOLD)
        return total

    def passengers_per_minute(self):
        rate = min(self.module_value(E.TICKET, E.HOUR_EFFICIENCY), self.module_value(E.CHECK, E.HOUR_EFFICIENCY))
        return min(24 * rate, 40 * min(self.planes_owned(), 24 * len(self.lines))) / 12.0

    def advance(self, minutes):
        self.gold += self.income() * minutes
        self.flown += self.passengers_per_minute() * minutes
        self.minutes += minutes

    def income(self):
        return self.reward_gold * E.GAME_HOURS_PER_REAL_MINUTE + self.sales_income() + self.flight_income()

    # --- buying ------------------------------------------------------------------------------
    def apply_instant(self, key):
        level = self.level[key]
        gold, _ = self.price(key)
        self.gold -= gold
        self.add_level_gains(key, level, skip_power=False)
        self.grade += self.rows[key]["AirportExp"][level]
        self.level[key] = level + 1

    def add_level_gains(self, key, level, skip_power):
        for attr, table in self.now[key].items():
            gain = table.get(level + 1, 0.0) - table.get(level, 0.0)
            if attr == E.REWARD_GOLD:
                self.reward_gold += gain
            elif attr == E.POWER_ADD:
                self.power_add += gain
            elif attr == E.POWER_SUB and not skip_power:
                self.power_sub += gain

    def is_timed(self, key):
        module, part, index = key
        row = self.rows[key]
        return part == 0 and index == 0 and (self.level[key] == 0 or row["BuildTime"][self.level[key]] > 0)

    def start_construction(self, key):
        gold, power = self.price(key)
        self.gold -= gold
        self.power_sub += power
        seconds = self.rows[key]["BuildTime"][self.level[key]]
        self.creating[key[0]] = self.minutes + seconds / 60.0

    def finish_construction(self, module):
        key = (module, 0, 0)
        del self.creating[module]
        if self.level[key] == 0:
            for companion in COMPANIONS.get(module, []):
                self.add_level_gains(companion, 0, skip_power=False)
                self.grade += self.rows[companion]["AirportExp"][0]
                self.level[companion] = 1
            self.add_level_gains(key, 0, skip_power=True)
        # A main part's later timed levels raise only the values read from its current level.
        self.level[key] += 1

    def buy(self, key):
        if self.is_timed(key):
            self.start_construction(key)
        else:
            self.apply_instant(key)
            if key == (E.AIRPORT, 0, 0):
                stand = (E.AIRPORT, 1, self.level[key] - 1)
                if stand in self.rows:
                    self.apply_instant(stand)

    def blocker(self, key, depth=0):
        """The purchase that must come first for `key`, or `key` itself; None when nothing can be done now."""
        if depth > 12 or self.level[key] >= self.rows[key]["MaxLevel"]:
            return None
        module = key[0]
        if module in self.creating:
            return None
        if key[1] != 0 and not self.built(module):
            return self.blocker((module, 0, 0), depth + 1)
        if key == (E.AIRPORT, 1, key[2]) and self.level[key] == 0:
            return self.blocker((E.AIRPORT, 0, 0), depth + 1)
        demand = self.rows[key]["LevelUpDemand"][self.level[key]]
        needed = (demand["Module"], 0, 0)
        if self.level[needed] < demand["TargetLevel"]:
            return self.blocker(needed, depth + 1)
        _, power = self.price(key)
        if power and self.power_add < self.power_sub + power:
            best = None
            for source in [k for k in self.by_module[E.POWER]]:
                step = self.blocker(source, depth + 1)
                if step and (best is None or self.price(step)[0] < self.price(best)[0]):
                    best = step
            return best
        return key

    def gain_of(self, key):
        """Income per minute the purchase adds once done, tried on the levels and undone."""
        before = self.income()
        changed = [key]
        if key[1] == 0 and self.level[key] == 0:
            changed += COMPANIONS.get(key[0], [])
        totals = (self.reward_gold, self.power_add, self.power_sub)
        saved = {k: self.level[k] for k in changed}
        for k in changed:
            self.add_level_gains(k, self.level[k], skip_power=True)
            self.level[k] += 1
        after = self.income()
        self.level.update(saved)
        self.reward_gold, self.power_add, self.power_sub = totals
        return after - before

    def line_gain(self, line):
        before = self.flight_income()
        self.lines.add(line.id)
        after = self.flight_income()
        self.lines.discard(line.id)
        return after - before

    def next_purchase(self):
        options = []
        for key, row in self.rows.items():
            if self.level[key] >= row["MaxLevel"] or (key[0] == E.AIRPORT and key[1] == 1 and self.level[key] == 0):
                continue
            gold, _ = self.price(key)
            gain = self.gain_of(key)
            options.append((gain / max(gold, 1), key))
        options.sort(reverse=True)
        for score, key in options:
            step = self.blocker(key)
            if step is not None:
                return ("part", step)
        return None

    def next_line(self):
        for line in E.LINES:
            if line.id in self.lines:
                continue
            if self.grade >= line.lock_level and self.level[(E.AIRPORT, 0, 0)] >= line.id:
                return line
            return None
        return None

    def wait_for(self, gold):
        """Advance time until `gold` is held; finish constructions on the way."""
        while self.gold < gold:
            rate = self.income()
            ends = sorted(self.creating.items(), key=lambda kv: kv[1])
            need = (gold - self.gold) / rate if rate > 0 else math.inf
            if ends and ends[0][1] - self.minutes < need:
                module, end = ends[0]
                self.advance(end - self.minutes)
                self.finish_construction(module)
                continue
            if need == math.inf:
                return False
            self.advance(need)
            self.gold = max(self.gold, gold)
        return True

    def idle_until_construction(self):
        if not self.creating:
            return False
        module, end = min(self.creating.items(), key=lambda kv: kv[1])
        self.advance(end - self.minutes)
        self.finish_construction(module)
        return True


def play(rows, chest_weights, milestones, limit_minutes=60 * 400):
    """Plays until everything is bought; returns the purchase log and the milestone snapshots."""
    airport = Airport(rows, chest_weights)
    log, snapshots, events = [], {}, []
    history = []  # (minute, grade, passengers flown, income, levels) after every purchase
    pending = sorted(milestones)
    while airport.minutes < limit_minutes:
        line = airport.next_line()
        if line and airport.line_gain(line) > 0:
            if not airport.wait_for(line.lock_gold):
                break
            airport.gold -= line.lock_gold
            airport.lines.add(line.id)
            events.append((airport.minutes, f"route {line.id} opened ({line.name})"))
            continue
        choice = airport.next_purchase()
        if choice is None:
            if airport.idle_until_construction():
                continue
            break
        key = choice[1]
        gold, _ = airport.price(key)
        income = airport.income()
        if not airport.wait_for(gold):
            break
        if key[0] in airport.creating:  # a construction finished meanwhile and changed the plan
            continue
        first_build = key[1] == 0 and airport.level[key] == 0
        airport.buy(key)
        log.append((airport.minutes, key, gold, income, airport.grade))
        history.append((airport.minutes, airport.grade, airport.flown, airport.income(), dict(airport.level)))
        if first_build:
            events.append((airport.minutes, f"{E.MODULES[key[0]].name} construction ordered"))
        if key == (E.AIRPORT, 0, 0):
            events.append((airport.minutes, f"airport raised to level {airport.level[key]}"))
        while pending and airport.grade >= pending[0]:
            snapshots[pending.pop(0)] = (airport.minutes, airport.grade, airport.income(), gold, income,
                                         airport.reward_gold * 2, airport.sales_income(), airport.flight_income(),
                                         airport.planes_owned(), len(airport.lines))
    remaining = [k for k, r in airport.rows.items() if airport.level[k] < r["MaxLevel"]]
    return Playthrough(airport, log, snapshots, events, remaining, history)


class Playthrough:
    def __init__(self, airport, log, snapshots, events, remaining, history):
        self.airport, self.log, self.snapshots = airport, log, snapshots
        self.events, self.remaining, self.history = events, remaining, history

    def first_moment(self, reached):
        """(minute, income) of the first purchase after which `reached(grade, flown, levels)` holds."""
        for minute, grade, flown, income, levels in self.history:
            if reached(grade, flown, levels):
                return minute, income
        return None
