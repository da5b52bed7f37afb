"""The progression report printed after every generation."""

import economy as E


def hours(minutes):
    return f"{int(minutes // 60):3d}h{int(minutes % 60):02d}"


def starting_state(upgrade):
    rows = {(r["Module"], r["Id"], r["Index"]): r for r in upgrade}
    gold = E.START_GOLD
    power_supply = power_used = 0.0
    grade = E.START_GRADE
    for key in E.STARTER_PARTS:
        row = rows[key]
        gold -= sum(p["Count"] for p in row["LevelUpConsumeList"][0]["IdCountList"] if p["Id"] == E.GOLD)
        grade += row["AirportExp"][0]
        for attr in row["LevelUpValueList"][0]["LevelUpAttrList"]:
            if attr["Id"] == E.POWER_ADD:
                power_supply += attr["AddCount"]
            if attr["Id"] == E.POWER_SUB:
                power_used += attr["AddCount"]
    return gold, grade, power_supply, power_used


def print_report(tables, playthrough, task_minutes):
    print("Tables written:")
    for name, rows in tables.items():
        print(f"  {name:24s} {len(rows):5d} rows")
    gold, grade, supply, used = starting_state(tables["Config_UpGrade"])
    print(f"New game: {gold} gold after the starter parts, grade {grade}, power {used:.0f}/{supply:.0f} in use")
    print("Progression of a greedy player (active play; offline profit and boosts come on top):")
    print("   grade    time    income/min   hourly%  sales%  flights%  planes  routes   last price  = minutes of income")
    for milestone, snap in sorted(playthrough.snapshots.items()):
        minute, _, income, price, income_before, hourly, sales, flights, planes, routes = snap
        share = lambda part: 100.0 * part / income if income else 0.0
        print(f"  {milestone:6d} {hours(minute)} {income:13,.0f} {share(hourly):8.0f} {share(sales):7.0f}"
              f" {share(flights):9.0f} {planes:7.1f} {routes:7d} {price:12,d}  = {price / max(income_before, 1):6.1f}")
    print("Chapters:")
    for minute, what in playthrough.events:
        print(f"  {hours(minute)}  {what}")
    gaps = sorted(((b[0] - a[0], a[0], b[1]) for a, b in zip(playthrough.log, playthrough.log[1:])), reverse=True)[:3]
    print("Longest waits between two purchases: " +
          ", ".join(f"{wait:.0f} min before {key} at {hours(at)}" for wait, at, key in gaps))
    print(f"Everything bought after {hours(playthrough.airport.minutes)} of play, grade {playthrough.airport.grade}")
    print(f"Tasks reached from {hours(task_minutes[0])} to {hours(task_minutes[-1])}; "
          f"median gap {sorted(b - a for a, b in zip(task_minutes, task_minutes[1:]))[len(task_minutes) // 2]:.0f} min")
