#!/usr/bin/env python3
"""Writes the game scene and every facility, vehicle and marker asset it uses, then checks them.

  python3 tools/scene/generate_scene.py

Output (committed): resources/Scenes/GameScene.json, resources/Prefabs/Airport/, Prefabs/Vehicles/,
Prefabs/Scenery/, Prefabs/InitPoint.json, resources/Materials/. Deterministic: the same input
writes the same files. The checks (check_scene.py) fail the run with a message naming the fault.
"""

import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import assets as A            # noqa: E402
import check_scene            # noqa: E402
import facilities as F        # noqa: E402
import layout as L            # noqa: E402
import scene                  # noqa: E402
import vehicles as V          # noqa: E402

OWNED = ("Prefabs/Airport", "Prefabs/Vehicles", "Prefabs/Scenery", "Materials")


def upgrade_rows():
    with open(os.path.join(A.RESOURCES, "Config", "Config_UpGrade.json"), encoding="utf-8") as table:
        return json.load(table)


def main():
    for folder in OWNED:
        shutil.rmtree(os.path.join(A.RESOURCES, folder), ignore_errors=True)
    writer = A.Writer()
    writer.prefab(A.BLINK_MATERIAL, {"color": "#FFFFFF", "emission": "#000000", "emissionEnabled": True})
    writer.prefab(A.NORMAL_MATERIAL, {"color": "#FFFFFF", "emission": "#000000", "emissionEnabled": False})
    writer.prefab("Prefabs/InitPoint", {"name": "InitPoint"})
    rows = upgrade_rows()
    for module in range(11):
        F.write_module(writer, module, [r for r in rows if r["Module"] == module])
    coach = V.write_vehicles(writer)
    built = scene.build(writer, coach)
    problems = check_scene.check(built, rows, writer.files)
    writer.write()
    models = sum(1 for d in writer.files.values() if "parts" in d)
    print(f"wrote {len(writer.files)} files ({models} models) under {A.RESOURCES}")
    if problems:
        for problem in problems:
            print("PROBLEM:", problem)
        sys.exit(1)


if __name__ == "__main__":
    main()
