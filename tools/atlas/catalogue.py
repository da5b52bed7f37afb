"""Which planes and part icons the game's tables name.

The tables (resources/Config/Config_Plane.json and Config_UpGrade.json) are the authority: the
plane atlas draws one picture per `PlaneId` (coloured by its `PlaneGrade`) and the upgrade atlas
one icon per distinct `Icon`. Until the tables exist, the generator draws the catalogue the
balance plan lays out (40 planes: ids 101-118 green, 201-214 blue, 301-308 purple; part icons
"<module>_<part>"), and says so.
"""

import json
import os
from dataclasses import dataclass, field

# Planes per grade in the balance plan, and the families a grade's planes cycle through.
PLAN_PLANES_PER_GRADE = (18, 14, 8)
# Part kinds per module (GameDefine.AirportModule 0..10) in the balance plan; kind 0 is the
# module's main part.
PLAN_PART_KINDS = {0: 1, 1: 2, 2: 2, 3: 7, 4: 2, 5: 1, 6: 1, 7: 3, 8: 7, 9: 1, 10: 1}


@dataclass(frozen=True)
class PlaneEntry:
    plane_id: int
    grade: int
    rank: int  # position among the planes of its grade, in table order


@dataclass
class Tables:
    planes: list
    part_icons: list
    source: str
    # Sprite names other tables make the game look up: {atlas: {name: which table asks}}.
    required: dict = field(default_factory=dict)


def _read(path):
    try:
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)
    except FileNotFoundError:
        return None
    except (OSError, ValueError) as error:
        raise SystemExit(f"{path} cannot be read ({error}); fix the table before drawing its sprites")
    if not isinstance(rows, list):
        raise SystemExit(f"{path} is not a JSON array of records")
    return rows


def _planes_from_rows(rows, path):
    planes, seen, ranks = [], set(), {}
    for row in rows:
        plane_id, grade = row.get("PlaneId"), row.get("PlaneGrade", 0)
        if not isinstance(plane_id, int) or not isinstance(grade, int) or not 0 <= grade <= 2:
            print(f"warning: {path}: plane record {row!r} has no usable PlaneId/PlaneGrade; skipped")
            continue
        if plane_id in seen:
            continue
        seen.add(plane_id)
        planes.append(PlaneEntry(plane_id, grade, ranks.get(grade, 0)))
        ranks[grade] = ranks.get(grade, 0) + 1
    return planes


def _plan_planes():
    return [PlaneEntry(100 * (grade + 1) + n + 1, grade, n)
            for grade, count in enumerate(PLAN_PLANES_PER_GRADE) for n in range(count)]


def _icons_from_rows(rows, path):
    icons = []
    for row in rows:
        icon = row.get("Icon")
        if not isinstance(icon, str) or not icon:
            print(f"warning: {path}: part ({row.get('Module')}, {row.get('Id')}, {row.get('Index')}) has no Icon")
            continue
        if icon not in icons:
            icons.append(icon)
    return icons


def _plan_icons():
    return [f"{module}_{kind}" for module, kinds in PLAN_PART_KINDS.items() for kind in range(kinds + 1)]


def load(config_dir):
    plane_path = os.path.join(config_dir, "Config_Plane.json")
    upgrade_path = os.path.join(config_dir, "Config_UpGrade.json")
    plane_rows, upgrade_rows = _read(plane_path), _read(upgrade_path)
    sources = []
    if plane_rows is None:
        planes = _plan_planes()
        sources.append("planes from the balance plan (no Config_Plane.json)")
    else:
        planes = _planes_from_rows(plane_rows, plane_path)
        sources.append(f"{len(planes)} planes from Config_Plane.json")
    if upgrade_rows is None:
        icons = _plan_icons()
        sources.append("part icons from the balance plan (no Config_UpGrade.json)")
    else:
        icons = _icons_from_rows(upgrade_rows, upgrade_path)
        sources.append(f"{len(icons)} part icons from Config_UpGrade.json")
    tables = Tables(planes, icons, "; ".join(sources))
    tables.required = _required_names(config_dir, plane_rows, upgrade_rows)
    print(tables.source)
    return tables


def _required_names(config_dir, plane_rows, upgrade_rows):
    """Prop icons of rewards, prices and attributes; mastery icons of planes and routes."""
    common, plane = {}, {}
    for row in upgrade_rows or []:
        for prop in row.get("LevelUpAttrList") or []:
            common[str(prop)] = "Config_UpGrade attributes"
        for consume in row.get("LevelUpConsumeList") or []:
            for cost in consume.get("IdCountList") or []:
                common[str(cost.get("Id"))] = "Config_UpGrade prices"
    for table, key in (("Config_Fund.json", "Reward"), ("Config_Task.json", "TaskReward")):
        for row in _read(os.path.join(config_dir, table)) or []:
            reward = row.get(key)
            if isinstance(reward, dict) and "Id" in reward:
                common[str(reward["Id"])] = table + " rewards"
    for row in plane_rows or []:
        for suffix in ("_1", "_2"):
            plane[f"{row.get('PlaneMastery')}{suffix}"] = "Config_Plane masteries"
    for row in _read(os.path.join(config_dir, "Config_Lines.json")) or []:
        for suffix in ("_1", "_4", "_5"):
            plane[f"{row.get('LineMastery')}{suffix}"] = "Config_Lines masteries"
    return {"CommonAtlas": common, "PlaneAtlas": plane}
