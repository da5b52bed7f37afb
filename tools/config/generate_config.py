#!/usr/bin/env python3
"""Writes resources/Config/*.json from the economy description and the text tables.

Run from anywhere: python3 tools/config/generate_config.py
It checks the tables, plays them through with a greedy player and prints a progression report;
any broken rule stops it before a file is written.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalog_rows  # noqa: E402
import economy as E  # noqa: E402
import facility_rows  # noqa: E402
import progress_rows  # noqa: E402
import progression  # noqa: E402
import report  # noqa: E402
import text_rows  # noqa: E402
import validate  # noqa: E402

OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Config"))
GRADE_MILESTONES = (20, 50, 80, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def layout(value, depth=0):
    """One record per line; a facility row (nested lists of levels) gets one line per field and
    one line per level entry, so a diff shows the level that changed."""
    if depth == 0:
        return "[\n" + ",\n".join(layout(v, 1) for v in value) + "\n]\n"
    if depth == 1 and isinstance(value, dict) and any(isinstance(v, list) and v and isinstance(v[0], dict)
                                                     for v in value.values()):
        fields = []
        for key, item in value.items():
            if isinstance(item, list) and item and isinstance(item[0], dict):
                inner = ",\n".join("  " + compact(e) for e in item)
                fields.append(f" {compact(key)}:[\n{inner}]")
            else:
                fields.append(f" {compact(key)}:{compact(item)}")
        return "{\n" + ",\n".join(fields) + "}"
    return compact(value)


def write(name, rows):
    path = os.path.join(OUT_DIR, f"{name}.json")
    with open(path, "w", encoding="utf-8") as out:
        out.write(layout(rows))
    return path


def main():
    upgrade = facility_rows.upgrade_rows()
    planes, lines = catalog_rows.plane_rows(), catalog_rows.line_rows()
    boxes, managers, buildings = catalog_rows.shop_box_rows(), catalog_rows.manager_rows(), catalog_rows.building_rows()
    validate.check_upgrade_rows(upgrade)
    validate.check_catalog(planes, lines, boxes, managers, buildings)
    start_gold, _, supply, used = report.starting_state(upgrade)
    validate.check_first_minutes(upgrade, lines, start_gold, supply - used)

    playthrough = progression.play(upgrade, catalog_rows.chest_weights(0), GRADE_MILESTONES)
    validate.check(not playthrough.remaining, f"the playthrough got stuck before buying {playthrough.remaining[:5]}")
    max_grade = playthrough.airport.grade
    tasks, task_minutes = progress_rows.task_rows(playthrough)
    funds = progress_rows.fund_rows()
    validate.check_progress(tasks, funds, upgrade, max_grade)

    tables = {
        "Config_UpGrade": upgrade,
        "Config_Plane": planes,
        "Config_Lines": lines,
        "Config_ShopBox": boxes,
        "Config_OfflineManager": managers,
        "Config_ShopBuliding": buildings,
        "Config_Task": tasks,
        "Config_Fund": funds,
    }
    language, dialogue = text_rows.language_rows(tables), text_rows.dialogue_rows()
    tables["Config_Language"] = language
    tables["Config_Dialogue"] = dialogue

    os.makedirs(OUT_DIR, exist_ok=True)
    for name, rows in tables.items():
        write(name, rows)
    report.print_report(tables, playthrough, task_minutes)


if __name__ == "__main__":
    try:
        main()
    except validate.TableError as error:
        print(f"generate_config: broken table, nothing written: {error}", file=sys.stderr)
        sys.exit(1)
