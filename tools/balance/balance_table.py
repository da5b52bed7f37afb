#!/usr/bin/env python3
"""Reads the report of an autoplayed run (skyhub --autoplay greedy --report json) and prints the
balance table: each target of the economy, what the run measured and whether it was met.

  balance_table.py REPORT.json

Exit status 0 when every target was met, 1 when one was missed, 2 when the report cannot be read.
"""
import json
import sys

PURCHASES = ("build ", "upgrade ", "unlock line ")
FIRST_MINUTES = 600.0
WAIT_LIMIT = 15 * 60.0
EARLY_GAP = (30.0, 90.0)
# Hourly income is paid once a game hour (30 s) and flights at their departures, so two cheap
# upgrades may fit one payout; three purchases inside one payout would be a cascade.
PAYOUT = 30.0
ROUTE_2_BY = 3600.0
ROUTE_4_BY = 72 * 3600.0
GAVE_UP_LIMIT = 0.10
FLIGHT_SHARE = 0.25
SOURCES = ("hourly", "shops", "grocery", "flights")


def clock(seconds):
    if seconds is None:
        return "never"
    hours, rest = divmod(int(seconds), 3600)
    return f"{hours}:{rest // 60:02d}:{rest % 60:02d}"


def purchase_times(report):
    return [e["seconds"] for e in report["timeline"] if e["action"].startswith(PURCHASES)]


def line_opened(report, line):
    for e in report["timeline"]:
        if e["action"] == f"unlock line {line}":
            return e["seconds"]
    return None


def windows(report):
    """Each sample window's own counts: (end seconds, spawned, gave up, income by source, lines open)."""
    previous = {"seconds": 0.0, "spawned": 0, "gave_up": 0, "income": {s: 0.0 for s in SOURCES}}
    for sample in report["samples"]:
        yield (sample["seconds"], sample["spawned"] - previous["spawned"], sample["gave_up"] - previous["gave_up"],
               {s: sample["income"][s] - previous["income"][s] for s in SOURCES}, sample["lines_open"])
        previous = sample


def rows(report):
    seconds = report["seconds"]
    times = purchase_times(report)
    early = [t for t in times if t <= FIRST_MINUTES]
    early_gaps = [b - a for a, b in zip(early, early[1:])]
    played = [0.0] + [t for t in times if t <= min(seconds, 8 * 3600.0)]
    waits = [b - a for a, b in zip(played, played[1:])]
    longest_wait = max(waits, default=seconds)
    if len(played) > 1 and seconds - played[-1] > longest_wait and seconds <= 8 * 3600.0:
        longest_wait = seconds - played[-1]

    mean_gap = (early[-1] - early[0]) / (len(early) - 1) if len(early) > 1 else None
    bunched = any(c - a < PAYOUT for a, c in zip(early, early[2:]))
    yield ("purchases in the first 10 minutes",
           f"{len(early)}, gaps {', '.join(f'{g:.0f}' for g in early_gaps) or '-'} s"
           + (f" (mean {mean_gap:.0f} s)" if mean_gap is not None else ""),
           len(early) >= 5 and max(early_gaps) <= EARLY_GAP[1] and not bunched and
           EARLY_GAP[0] <= mean_gap <= EARLY_GAP[1])
    yield ("longest wait between purchases (first 8 h)", clock(longest_wait), longest_wait <= WAIT_LIMIT)
    route2 = line_opened(report, 2)
    yield ("route 2 opened", clock(route2), route2 is not None and route2 <= ROUTE_2_BY)
    route4 = line_opened(report, 4)
    route4_met = route4 is not None and route4 <= ROUTE_4_BY
    yield ("route 4 opened", clock(route4), route4_met if seconds >= ROUTE_4_BY or route4 else None)

    worst_gave_up, worst_at = 0.0, None
    worst_flights, flights_at = 1.0, None
    for end, spawned, gave_up, income, lines in windows(report):
        if spawned > 0 and gave_up / spawned > worst_gave_up:
            worst_gave_up, worst_at = gave_up / spawned, end
        total = sum(income.values())
        if lines >= 2 and total > 0 and income["flights"] / total < worst_flights:
            worst_flights, flights_at = income["flights"] / total, end
    yield ("worst share giving up (10-minute windows)", f"{worst_gave_up:.0%} at {clock(worst_at)}",
           worst_gave_up < GAVE_UP_LIMIT)
    if route2 is None:
        yield ("flights' share of income once route 2 is open", "route 2 never opened", None)
    else:
        yield ("flights' least share of income once route 2 is open", f"{worst_flights:.0%} at {clock(flights_at)}",
               worst_flights >= FLIGHT_SHARE)
    share = report["income_share"]
    yield ("income over the run", ", ".join(f"{s} {share[s]:.0%}" for s in SOURCES), None)
    yield ("grade at the end", f"{report['grade']}", None)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            report = json.load(f)
        table = list(rows(report))
    except (OSError, ValueError, KeyError) as error:
        print(f"balance_table: cannot read the report {sys.argv[1]}: {error}", file=sys.stderr)
        return 2
    width = max(len(name) for name, _, _ in table)
    missed = 0
    for name, value, met in table:
        mark = "    " if met is None else ("ok  " if met else "MISS")
        missed += met is False
        print(f"{mark} {name:<{width}}  {value}")
    print(f"{'every target met' if not missed else f'{missed} target(s) missed'} over {clock(report['seconds'])} of play")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
