"""Checks that the generated tables make a sound game; each failure names the row at fault."""

import economy as E

INT32_MAX = 2_147_483_647
# Floats hold whole numbers exactly only up to 2^24; attribute values above it would drift.
FLOAT_EXACT = 16_777_216


class TableError(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise TableError(message)


def part_name(row):
    return f"part ({row['Module']},{row['Id']},{row['Index']})"


def check_upgrade_rows(rows):
    keys = {(r["Module"], r["Id"], r["Index"]) for r in rows}
    check(len(keys) == len(rows), "two facility rows share a key")
    main_max = {r["Module"]: r["MaxLevel"] for r in rows if r["Id"] == 0 and r["Index"] == 0}
    check(sorted(main_max) == list(range(11)), "every module 0..10 needs a main part")
    for row in rows:
        name, top = part_name(row), row["MaxLevel"]
        check(top >= 1, f"{name}: no levels")
        check([v["Level"] for v in row["LevelUpValueList"]] == list(range(top + 1)), f"{name}: value per level")
        check([c["Level"] for c in row["LevelUpConsumeList"]] == list(range(top)), f"{name}: price per level")
        check([d["Level"] for d in row["LevelUpDemand"]] == list(range(top)), f"{name}: requirement per level")
        check(len(row["AirportExp"]) == top + 1, f"{name}: grade points per level")
        check(all(e > 0 for e in row["AirportExp"][:top]), f"{name}: every upgrade earns grade points")
        if row["Id"] == 0:
            check(len(row["BuildTime"]) == top + 1 and len(row["QuickBuildConsume"]) == top + 1,
                  f"{name}: build time and gem price per level")
            check(all(t >= 0 for t in row["BuildTime"]), f"{name}: negative build time")
            check(all(q > 0 for t, q in zip(row["BuildTime"], row["QuickBuildConsume"]) if t > 0),
                  f"{name}: a timed construction needs a gem price")
            if row["Module"] == E.AIRPORT:
                check(not any(row["BuildTime"]), "the airport's main part must upgrade at once")
        gold = []
        for entry in row["LevelUpConsumeList"]:
            for price in entry["IdCountList"]:
                check(0 < price["Count"] <= INT32_MAX, f"{name}: price {price} at level {entry['Level']}")
            gold.append(sum(p["Count"] for p in entry["IdCountList"] if p["Id"] == E.GOLD))
        priced = [g for g in gold if g > 0]
        free = row["Module"] == E.AIRPORT and row["Id"] == 1
        check(len(priced) == top - (1 if free else 0), f"{name}: every upgrade costs gold")
        check(all(a < b for a, b in zip(priced, priced[1:])), f"{name}: gold prices must rise: {priced}")
        for demand in row["LevelUpDemand"]:
            check(demand["Module"] in main_max and 0 <= demand["TargetLevel"] <= main_max[demand["Module"]],
                  f"{name}: requirement {demand} names no reachable level")
        attr_ids = set(row["LevelUpAttrList"])
        for value in row["LevelUpValueList"]:
            for attr in value["LevelUpAttrList"]:
                check(attr["Id"] in attr_ids, f"{name}: attribute {attr['Id']} missing from LevelUpAttrList")
                check(attr["NowCount"] >= 0, f"{name}: negative value {attr}")
                check(abs(attr["NowCount"]) < FLOAT_EXACT, f"{name}: value too large for a float {attr}")
                if attr["Id"] == E.CONSUME_TIME and value["Level"] > 0:
                    check(attr["NowCount"] > 0, f"{name}: a built counter needs a service time")
    # A main part at a level asks for another module's level; make sure no requirement loops back.
    check_no_requirement_cycle(rows)


def check_no_requirement_cycle(rows):
    """Replays raising every main part one level at a time: it must be possible to max them all."""
    mains = {r["Module"]: r for r in rows if r["Id"] == 0 and r["Index"] == 0}
    level = {m: 0 for m in mains}
    progress = True
    while progress:
        progress = False
        for module, row in mains.items():
            if level[module] < row["MaxLevel"]:
                demand = row["LevelUpDemand"][level[module]]
                if level[demand["Module"]] >= demand["TargetLevel"]:
                    level[module] += 1
                    progress = True
    stuck = [m for m, row in mains.items() if level[m] < row["MaxLevel"]]
    check(not stuck, f"main parts that can never be raised to the top: {stuck}")


def check_catalog(planes, lines, boxes, managers, buildings):
    plane_ids = [p["PlaneId"] for p in planes]
    check(len(set(plane_ids)) == len(plane_ids), "two planes share an id")
    for plane in planes:
        check(plane["PlaneGrade"] in (0, 1, 2) and 1 <= plane["PlaneMastery"] <= 4, f"plane {plane['PlaneId']}")
        check(len(plane["LevelUpConsume"]) == 5 and all(c > 0 for c in plane["LevelUpConsume"]),
              f"plane {plane['PlaneId']}: five star steps")
        check(plane["PlaneAddition"] > 0, f"plane {plane['PlaneId']}: addition")
    check([l["LineId"] for l in lines] == [1, 2, 3, 4], "routes 1 to 4")
    check(lines[0]["LockLevel"] == 0 and lines[0]["LockGold"] == 0, "route 1 is open from the start")
    for a, b in zip(lines, lines[1:]):
        check(a["LockLevel"] < b["LockLevel"] and a["LockGold"] < b["LockGold"] and a["LinesTicket"] < b["LinesTicket"],
              f"route {b['LineId']} must cost, need and pay more than route {a['LineId']}")
    check(sorted({l["LineMastery"] for l in lines}) == [1, 2, 3, 4], "each route favours a different specialty")
    check([b["BoxId"] for b in boxes] == [0, 1, 2], "chests 0, 1 and 2")
    for box in boxes:
        check(box["PlaneList"] and box["ChestPlaneList"], f"chest {box['BoxId']}: empty draw")
        check(len(box["ChestPlaneList"]) == len(box["PlaneChanceList"]), f"chest {box['BoxId']}: one weight per plane")
        check(all(w > 0 for w in box["PlaneChanceList"]), f"chest {box['BoxId']}: weights must be positive")
        for plane in box["PlaneList"] + box["ChestPlaneList"]:
            check(plane in plane_ids, f"chest {box['BoxId']} names unknown plane {plane}")
    check(all(m["WorkTime"] > 0 for m in managers), "offline managers work some hours")
    check([b["BulidId"] for b in buildings] == [0, 1, 2], "shop buildings 0, 1 and 2")


def check_progress(tasks, funds, upgrade_rows, max_grade):
    parts = {(r["Module"], r["Id"], r["Index"]): r for r in upgrade_rows}
    check([t["TaskId"] for t in tasks] == list(range(1, len(tasks) + 1)), "task ids run from 1")
    for task in tasks:
        conditions = [k for k in ("TaskDataA", "TaskDataB", "TaskDataC", "TaskDataD") if k in task]
        check(len(conditions) == 1, f"task {task['TaskId']}: exactly one condition")
        reward = task["TaskReward"]
        check(0 < reward["Count"] <= INT32_MAX, f"task {task['TaskId']}: reward {reward}")
        if "TaskDataB" in task:
            b = task["TaskDataB"]
            row = parts.get((b["Module"], b["Id"], b["Index"]))
            check(row is not None and 0 < b["Level"] <= row["MaxLevel"], f"task {task['TaskId']}: {b}")
        for key in ("TaskDataC", "TaskDataD"):
            if key in task:
                c = task[key]
                kinds = {c["Id"], 6, 7} if (c["Module"], c["Id"]) == (E.WAITING, 1) else {c["Id"]}
                same = [r for k, r in parts.items() if k[0] == c["Module"] and k[1] in kinds]
                check(len(same) >= c["Count"], f"task {task['TaskId']}: only {len(same)} such parts")
                check(all(c.get("Level", 1) <= r["MaxLevel"] for r in same), f"task {task['TaskId']}: level")
        if "TaskDataA" in task and task["TaskDataA"]["Id"] == E.AIRPORT_GRADE:
            check(task["TaskDataA"]["Count"] <= max_grade, f"task {task['TaskId']}: grade beyond the top")
    levels = [f["Level"] for f in funds]
    check([f["Index"] for f in funds] == list(range(len(funds))), "fund rungs are numbered from 0")
    check(all(a < b for a, b in zip(levels, levels[1:])), "fund rungs climb")
    check(levels[-1] <= max_grade, "the last fund rung must be reachable")
    check(all(f["Reward"]["Count"] > 0 for f in funds), "every fund rung pays")


# What the tutorial buys from the starting gold, as (part, level): bus stop, seat row, the first
# ticket counter's second level and a generator.
TUTORIAL_PURCHASES = (((7, 1, 0), 0), ((8, 1, 0), 0), ((6, 1, 2), 1), ((0, 1, 0), 0))
# The route hint is offered with this much gold and this much spare power (upgrade panel rule).
HINT_GOLD, HINT_POWER = 21000, 5


def check_first_minutes(upgrade_rows, lines, start_gold, start_power_spare):
    rows = {(r["Module"], r["Id"], r["Index"]): r for r in upgrade_rows}

    def price(key, level, prop):
        return sum(p["Count"] for p in rows[key]["LevelUpConsumeList"][level]["IdCountList"] if p["Id"] == prop)

    gold = sum(price(key, level, E.GOLD) for key, level in TUTORIAL_PURCHASES)
    power = sum(price(key, level, E.POWER_ADD) for key, level in TUTORIAL_PURCHASES)
    check(gold <= start_gold, f"the tutorial's purchases cost {gold} gold, more than the {start_gold} a new game has")
    check(power <= start_power_spare, f"the tutorial's purchases need {power} power, only {start_power_spare} is spare")
    for key, level in TUTORIAL_PURCHASES:
        demand = rows[key]["LevelUpDemand"][level]
        check(demand["TargetLevel"] <= 1, f"tutorial purchase {key} needs a module the new game has not raised")
    airport = price((E.AIRPORT, 0, 0), 1, E.GOLD) + lines[1]["LockGold"]
    check(airport <= HINT_GOLD and price((E.AIRPORT, 0, 0), 1, E.POWER_ADD) <= HINT_POWER,
          "the route hint's airport level and route 2 must be affordable with the hint's gold and power")
