"""Draws every sprite of the game and packs them into resources/SpriteAtlas/*.png + *.json.

    python3 tools/atlas/generate_atlases.py                  # all atlases
    python3 tools/atlas/generate_atlases.py --sheets /tmp    # also a contact sheet per atlas
    python3 tools/atlas/generate_atlases.py CommonAtlas      # only the named atlases

Run from anywhere; paths are found from this file. The output is deterministic.
"""

import argparse
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import common_atlas  # noqa: E402
import contact_sheet  # noqa: E402
import fund_atlas  # noqa: E402
import pack  # noqa: E402
import plane_atlas  # noqa: E402
import png  # noqa: E402
import ui_atlas  # noqa: E402
import upgrade_atlas  # noqa: E402
from sprite import render  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "resources", "SpriteAtlas")

# Filled before the worker pool forks, so workers find the recipes by index.
_SPECS = []


def _render_index(i):
    return render(_SPECS[i])


def atlas_specs(tables):
    return {
        "CommonAtlas": common_atlas.sprites(),
        "UpgradeAtlas": upgrade_atlas.sprites(tables.part_icons),
        "PlaneAtlas": plane_atlas.sprites(tables.planes),
        "FundAtlas": fund_atlas.sprites(),
        "UIAtlas": ui_atlas.sprites(),
    }


def check_unique(name, recipes):
    seen = set()
    for recipe in recipes:
        if recipe.name in seen:
            raise SystemExit(f"{name}: the sprite name {recipe.name!r} is used twice")
        seen.add(recipe.name)
        if recipe.same_as and recipe.same_as not in {s.name for s in recipes if not s.same_as}:
            raise SystemExit(f"{name}: {recipe.name!r} shares the pixels of {recipe.same_as!r}, which is not drawn")


def check_required(all_specs, required):
    """Every sprite a table makes the game look up must be drawn."""
    missing = []
    for atlas, names in required.items():
        have = {s.name for s in all_specs[atlas]}
        missing += [f"{atlas}/{n} (for {why})" for n, why in sorted(names.items()) if n not in have]
    if missing:
        raise SystemExit("sprites the tables need but nobody draws: " + ", ".join(missing))


def build(name, recipes, pool, sheet_dir):
    check_unique(name, recipes)
    drawn = [s for s in recipes if not s.same_as]
    started = time.time()
    pixels = pool.map(_render_index, range(len(drawn))) if pool else [render(s) for s in drawn]
    images = {s.name: (s.size[0], s.size[1], px) for s, px in zip(drawn, pixels)}
    width, height, places = pack.layout({n: (w, h) for n, (w, h, _) in images.items()})
    atlas = pack.compose(width, height, places, images)
    entries = []
    for recipe in recipes:
        source = recipe.same_as or recipe.name
        x, y = places[source]
        w, h, _ = images[source]
        entries.append((recipe.name, x, y, w, h, recipe.border))
    png.write(os.path.join(OUT_DIR, name + ".png"), atlas, width, height)
    with open(os.path.join(OUT_DIR, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(pack.index_json(width, height, entries))
    print(f"{name}: {len(recipes)} sprites ({len(drawn)} drawn) in {width}x{height}, {time.time() - started:.1f} s")
    if sheet_dir:
        order = sorted(drawn, key=lambda s: _natural(s.name))
        sheet = contact_sheet.build([(s.name, *images[s.name]) for s in order])
        path = os.path.join(sheet_dir, name + "_sheet.png")
        png.write(path, *sheet)
        print(f"  contact sheet: {path}")


def _natural(name):
    parts, digits = [], ""
    for ch in name + "\0":
        if ch.isdigit():
            digits += ch
            continue
        if digits:
            parts.append((0, int(digits), ""))
            digits = ""
        if ch != "\0":
            parts.append((1, 0, ch))
    return parts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("atlases", nargs="*", help="atlas names (default: all)")
    parser.add_argument("--sheets", metavar="DIR", help="write a contact sheet of each atlas into DIR")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="worker processes")
    args = parser.parse_args()

    tables = catalogue.load(os.path.join(ROOT, "resources", "Config"))
    all_specs = atlas_specs(tables)
    unknown = [a for a in args.atlases if a not in all_specs]
    if unknown:
        raise SystemExit(f"unknown atlas {', '.join(unknown)}; known: {', '.join(all_specs)}")
    os.makedirs(OUT_DIR, exist_ok=True)
    check_required(all_specs, tables.required)
    for name, recipes in all_specs.items():
        if args.atlases and name not in args.atlases:
            continue
        _SPECS[:] = [s for s in recipes if not s.same_as]
        if args.jobs > 1:
            with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
                build(name, recipes, pool, args.sheets)
        else:
            build(name, recipes, None, args.sheets)


if __name__ == "__main__":
    main()
