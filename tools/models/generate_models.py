#!/usr/bin/env python3
"""Writes the passenger figures (resources/Prefabs/People/) and the small effects (resources/Effect/).

Run by hand after changing people.py or effects.py; the output is committed. Models use the house
palette of tools/scene/style.py, so figures and buildings match. The vehicles and planes come from
tools/scene/vehicles.py.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scene"))

import effects  # noqa: E402
import people  # noqa: E402

RESOURCES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))


class Writer:
    def __init__(self):
        self.files = {}

    def model(self, path, parts):
        self.files[path] = {"parts": parts}
        return path

    def prefab(self, path, node):
        self.files[path] = node


def main():
    writer = Writer()
    people.write(writer)
    effects.write(writer)
    for path, document in sorted(writer.files.items()):
        file = os.path.join(RESOURCES, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as out:
            json.dump(document, out, indent=1)
            out.write("\n")
    print(f"wrote {len(writer.files)} files under {RESOURCES}")


if __name__ == "__main__":
    main()
