"""Turns the module descriptions of economy.py into the rows of Config_UpGrade."""

import math

import economy as E


def nice(value):
    """Round an earned amount to a grain a player reads easily (0.1 below 10, 3 digits above 1000)."""
    if value <= 0:
        return 0.0
    if value < 1:
        return round(value, 2)
    if value < 10:
        return round(value, 1)
    if value < 1000:
        return float(round(value))
    digits = int(math.floor(math.log10(value))) - 2
    return float(round(value / 10 ** digits) * 10 ** digits)


def nice_price(value):
    """Prices: two significant digits below 10000, three above; always a whole number."""
    digits = max(0, int(math.floor(math.log10(value))) - (1 if value < 10000 else 2))
    return int(round(value / 10 ** digits) * 10 ** digits)


def curve_value(curve, level, max_level):
    if level == 0:
        return 0.0
    t = 0.0 if max_level == 1 else (level - 1) / (max_level - 1)
    if curve.geometric:
        raw = curve.first * (curve.last / curve.first) ** t
    else:
        raw = curve.first + (curve.last - curve.first) * t
    return round(round(raw / curve.step) * curve.step, 4)


def earned_per_level(cost, share, per_unit):
    """What one level adds so that `share` of its price comes back within its payback time."""
    return nice(share * cost / E.payback_minutes(cost) / per_unit)


class LevelPlan:
    """Everything that varies by level for one part: prices, power, requirement, grade points, attributes."""

    def __init__(self, max_level):
        self.max_level = max_level
        self.gold = {}        # level -> gold to leave it (absent: free)
        self.power = {}       # level -> power the upgrade draws
        self.demand = {}      # level -> (module, main level needed)
        self.exp = {}         # level -> grade points
        self.curves = {}      # attribute id -> Curve
        self.earned = {}      # attribute id -> {level: amount added by leaving it}
        self.build_time = None

    def attribute_values(self):
        """NowCount at every level and AddCount when leaving it, per attribute id."""
        values = {}
        for attr, curve in self.curves.items():
            now = [curve_value(curve, level, self.max_level) for level in range(self.max_level + 1)]
            values[attr] = now
        for attr, adds in self.earned.items():
            now, total = [], 0.0
            for level in range(self.max_level + 1):
                now.append(round(total, 4))
                total += adds.get(level, 0.0)
            values[attr] = now
        if any(self.power.values()):
            now, total = [], 0
            for level in range(self.max_level + 1):
                now.append(float(total))
                total += self.power.get(level, 0)
            values[E.POWER_SUB] = now
        return values


def dearest_part_price(module, main_level):
    """The highest price among the part upgrades that the main part at `main_level` allows."""
    dearest = 0
    for kind in module.parts:
        for rank in range(kind.copies):
            plan = part_plan(module, kind, rank)
            allowed = [plan.gold[level] for level in plan.gold if plan.demand[level][1] <= main_level]
            dearest = max([dearest] + allowed)
    return dearest


def main_plan(module):
    plan = LevelPlan(module.main_max)
    plan.curves = dict(module.main_curves)
    earned = {}
    for level in range(module.main_max):
        if module.id == E.AIRPORT:
            gold = E.AIRPORT_LEVEL_COST[level]
            plan.demand[level] = E.AIRPORT_LEVEL_DEMAND[level]
        elif level == 0:
            gold = nice_price(E.FIRST_BUILD_FACTOR * module.start)
            plan.demand[level] = (E.AIRPORT, 0) if module.starter else module.first_demand
        else:
            # Never cheaper than the tier below: a tier is always the bigger step.
            gold = max(nice_price(E.MAIN_TIER_FACTOR * dearest_part_price(module, level)),
                       nice_price(1.3 * plan.gold[level - 1]))
            plan.demand[level] = (E.AIRPORT, E.airport_level_for_tier(level + 1))
        plan.gold[level] = gold
        plan.power[level] = module.main_power + level // 3 if module.main_power else 0
        plan.exp[level] = E.main_exp(level)
        for share, attr, unit in ((module.main_income, E.REWARD_GOLD, E.GAME_HOURS_PER_REAL_MINUTE),
                                  (module.main_deal, E.DEAL_GOLD, module.customers)):
            if share:
                earned.setdefault(attr, {})[level] = earned_per_level(gold, share, unit)
    plan.earned = earned
    times = []
    for level in range(module.main_max + 1):
        if level == module.main_max:
            times.append(0)
        elif level == 0:
            times.append(0 if module.starter else module.first_build_seconds)
        else:
            times.append(module.main_seconds * 2 ** (level - 1) if module.timed else 0)
    plan.build_time = times
    return plan


def part_plan(module, kind, rank):
    plan = LevelPlan(kind.max_level)
    plan.curves = dict(kind.curves)
    unlock = kind.unlock[rank] if rank < len(kind.unlock) else 1 + rank * E.TIERS // kind.copies
    earned = {}
    for level in range(kind.max_level):
        # The copy's levels spread over the tiers from the one that opens it to the top.
        tier = unlock + level * (E.TIERS + 1 - unlock) / kind.max_level
        whole_tier = min(E.TIERS, int(tier))
        if module.id == E.AIRPORT:
            plan.demand[level] = (E.AIRPORT, E.airport_level_for_tier(whole_tier))
        else:
            plan.demand[level] = (module.id, whole_tier)
        plan.exp[level] = E.part_exp(level)
        if kind.free_first_level and level == 0:
            continue
        gold = nice_price(kind.scale * module.tier_price(tier))
        plan.gold[level] = gold
        if kind.power:
            plan.power[level] = kind.power if level == 0 else (1 if level % kind.power_step == 0 else 0)
        for share, attr, unit in ((kind.income, E.REWARD_GOLD, E.GAME_HOURS_PER_REAL_MINUTE),
                                  (kind.deal, E.DEAL_GOLD, module.customers)):
            if share:
                earned.setdefault(attr, {})[level] = earned_per_level(gold, share, unit)
    plan.earned = earned
    return plan


def as_row(module, part_id, index, name_key, describe_key, icon, plan):
    values = plan.attribute_values()
    attr_ids = sorted(values)
    value_list = []
    for level in range(plan.max_level + 1):
        attrs = []
        for attr in attr_ids:
            now = values[attr]
            add = round(now[level + 1] - now[level], 4) if level < plan.max_level else 0.0
            attrs.append({"Id": attr, "NowCount": float(now[level]), "AddCount": float(add)})
        value_list.append({"Level": level, "LevelUpAttrList": attrs})
    consume = []
    for level in range(plan.max_level):
        prices = []
        if level in plan.gold:
            prices.append({"Id": E.GOLD, "Count": plan.gold[level]})
        if plan.power.get(level):
            prices.append({"Id": E.POWER_ADD, "Count": plan.power[level]})
        consume.append({"Level": level, "IdCountList": prices})
    build_time = plan.build_time or []
    return {
        "Module": module.id,
        "Id": part_id,
        "Index": index,
        "TitleKey": f"UpgradeName_{module.id}",
        "MaxLevel": plan.max_level,
        "BuildTime": build_time,
        "QuickBuildConsume": [E.quick_gems(s) if s else 0 for s in build_time],
        "LevelUpAttrList": attr_ids,
        "LevelUpValueList": value_list,
        "LevelUpDemand": [{"Level": level, "Module": m, "TargetLevel": t} for level, (m, t) in sorted(plan.demand.items())],
        "LevelUpConsumeList": consume,
        "Icon": icon,
        "NameKey": name_key,
        "DescribeKey": describe_key,
        # One entry per level the part can have; the last level is never left and earns nothing.
        "AirportExp": [plan.exp.get(level, 0) for level in range(plan.max_level + 1)],
    }


def upgrade_rows():
    rows = []
    for module in E.MODULES:
        rows.append(as_row(module, 0, 0, f"PartName_{module.id}_0", f"PartDescribe_{module.id}_0",
                           f"{module.id}_0", main_plan(module)))
        for kind in module.parts:
            for rank, index in enumerate(kind.order()):
                rows.append(as_row(module, kind.id, index, f"PartName_{module.id}_{kind.id}",
                                   f"PartDescribe_{module.id}_{kind.id}", f"{module.id}_{kind.id}",
                                   part_plan(module, kind, rank)))
    # Table order is the order of the upgrade panel's part list: by module, then part, then index.
    rows.sort(key=lambda r: (r["Module"], r["Id"], r["Index"]))
    return rows
