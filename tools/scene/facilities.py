"""Every module's resource folder: module models per level, target point, build flag, part models
per level and load effects, laid out as the module controllers load them:

  Prefabs/Airport/<Folder>/Module/<level>      module model (level 0: empty lot / site)
  Prefabs/Airport/<Folder>/Module/TargetPoint  AirportTarget with one parent object per part
  Prefabs/Airport/<Folder>/Module/BuildFlag    crane and flag; child "BuildingTimeUIPos"
  Prefabs/Airport/<Folder>/Part/<id>/<level>   part model (level 0: ghost and free-spot pad)
  Prefabs/Airport/<Folder>/Part/<id>/LoadEffect
  Prefabs/Airport/<Folder>/Models/...          the primitive models those prefabs draw
"""

import math

import assets as A
import layout as L
import modules as M
import parts as PT
import spots as P
import style as S
from style import box, cyl, cone, ball, slab

RES_PATH = "Prefabs/Airport/"
PORTRAIT_ASPECT = 9 / 16


def folder(module):
    return RES_PATH + L.MODULE_FOLDERS[module]


def camera_size(width, depth):
    """An orthographic size that frames a footprint in the upper half of a portrait screen."""
    return round(max(14.0, width / (2 * PORTRAIT_ASPECT) * 0.75, depth * 0.9), 1)


def module_prefab(writer, module, level):
    parts = M.module_model(module, level)
    model = writer.model(f"{folder(module)}/Models/Module{level}", parts)
    room = L.MODULE_ROOMS[module]
    lo, hi = [-room.w / 2, 0.0, -room.d / 2], [room.w / 2, 0.4, room.d / 2]
    return A.node(f"Module{level}", components=[
        {"type": "AirportModule", "m_TouchParent": "Touch"},
        A.part_render(["Mesh"]),
    ], children=[
        A.node("Mesh", components=[A.mesh(model)]),
        A.node("Touch", children=[A.node("Body", components=[A.box_collider(lo, hi)])]),
    ])


def build_flag(module):
    """A crane over the site with a flag on top; the countdown floats above the flag."""
    room = L.MODULE_ROOMS[module]
    h = 9.0
    x, z = -room.w / 2 + 3, room.d / 2 - 3
    parts = [box(x, 0, z, 1.6, 0.4, 1.6, S.GREY), box(x, 0.4, z, 0.6, h, 0.6, S.GOLD),
             box(x + 3.5, h + 0.4, z, 9.0, 0.5, 0.6, S.GOLD), box(x - 1.6, h - 0.2, z, 1.4, 1.0, 1.0, S.DARK),
             box(x + 0.6, h - 0.8, z, 1.0, 0.9, 0.9, S.SKY, glow=S.GLOW_GLASS),
             cyl(x + 7, h - 3.5, z, 0.06, 3.9, S.DARK), box(x + 7, h - 4.3, z, 1.2, 0.8, 1.2, S.WOOD),
             cyl(0, 0, 0, 0.14, 5.5, S.WHITE), box(0.75, 4.5, 0, 1.5, 1.0, 0.06, S.ORANGE),
             cone(-2, 0, -2, 0.5, 0.8, S.ORANGE), cone(2, 0, -2, 0.5, 0.8, S.ORANGE)]
    return parts, (0.0, 7.0, 0.0)


def load_effect():
    """A bright ring and confetti where a part was just upgraded."""
    parts = [cyl(0, 0.05, 0, 5.0, 0.05, S.GOLD, glow=S.GLOW_LAMP), cyl(0, 0.1, 0, 4.4, 0.06, "#FFF6CC")]
    colours = (S.GOLD, S.PINK, S.SKY, S.GREEN, S.VIOLET, S.ORANGE)
    for i in range(12):
        a = i * math.pi / 6
        r = 2.2 + 0.4 * (i % 3)
        parts.append(box(r * math.cos(a), 1.0 + 0.5 * (i % 4), r * math.sin(a), 0.25, 0.25, 0.25,
                         colours[i % len(colours)], rot=(0, i * 30, 45), glow=S.GLOW_LAMP))
    return parts


def toilet_doors(level_model_parts):
    """The three doors of a restroom block: a ToiletDoor each, its leaf clickable like the block."""
    doors = []
    w, d = P.STALL_WIDTH, P.STALL_DEPTH
    for j in range(3):
        hinge_x = (j - 1) * w - w / 2 + 0.15
        leaf = A.node("Leaf", position=(w / 2 - 0.15, 0, 0), components=[
            A.mesh(None), {"type": "BoxCollider", "center": [0, 1.0, 0], "size": [w - 0.3, 2.0, 0.12]}])
        doors.append(A.node(f"Door{j}", position=(hinge_x, 0, -d / 2), components=[{"type": "ToiletDoor", "m_Index": j}],
                            children=[leaf]))
    return doors


def part_prefab(writer, module, pid, level, max_level, features):
    base = f"{folder(module)}/Part/{pid}"
    if level == 0:
        ghost = writer.model(f"{folder(module)}/Models/Part{pid}_Ghost", PT.ghost(features))
        pad = writer.model(f"{folder(module)}/Models/Part{pid}_Pad", PT.pad(features))
        lo, hi = A.bounds(PT.features_at(features, 1, 1))
        return A.node("Part0", components=[A.part_render(["Mesh"], show=False, init_show=["Pad"])], children=[
            A.node("Mesh", components=[A.mesh(ghost), A.box_collider(lo, hi)]),
            A.node("Pad", components=[A.mesh(pad)]),
        ])
    shown = PT.features_at(features, level, max_level)
    model = writer.model(f"{folder(module)}/Models/Part{pid}_{level}", shown)
    lo, hi = A.bounds(shown)
    renderers = ["Mesh"]
    children = [A.node("Mesh", components=[A.mesh(model), A.box_collider(lo, hi)])]
    if module == L.TOILET:
        door_model = writer.model(f"{folder(module)}/Models/Door", [
            box(0, 0.1, 0, P.STALL_WIDTH - 0.3, 1.9, 0.08, PT.DOOR_COLOURS[0]),
            box(P.STALL_WIDTH / 2 - 0.45, 1.0, -0.06, 0.1, 0.1, 0.06, S.SILVER)])
        doors = toilet_doors(shown)
        for door in doors:
            door["children"][0]["components"][0] = A.mesh(door_model)
        children += doors
        renderers += [f"Door{j}/Leaf" for j in range(3)]
    return A.node(f"Part{level}", components=[A.part_render(renderers)], children=children)


def target_point(module, part_rows):
    """The AirportTarget of a module: camera views and one parent object per part index."""
    ox, _, oz = L.module_origin(module)
    room = L.MODULE_ROOMS[module]
    entries = [{"id": 0, "targetList": [{"index": 0, "parent": "", "CameraPoint": [ox, 0.0, oz],
                                         "CameraSize": camera_size(room.w, room.d)}]}]
    children = []
    for pid in sorted({pid for pid, _ in part_rows}):
        targets = []
        for _, index in sorted(r for r in part_rows if r[0] == pid):
            x, z, yaw = P.SLOTS[(module, pid, index)]
            name = f"Part{pid}_{index}"
            children.append(A.node(name, position=(x - ox, 0, z - oz), rotation=(0, yaw, 0)))
            size = 26.0 if module == L.AIRPORT else 14.0 if module in (L.SQUARE, L.POWER) else 12.0
            targets.append({"index": index, "parent": name, "CameraPoint": [x, 0.0, z], "CameraSize": size})
        entries.append({"id": pid, "targetList": targets})
    return A.node("TargetPoint", components=[{"type": "AirportTarget", "m_AirportTargetList": entries}], children=children)


def write_module(writer, module, table_rows):
    """All resources of one module from its rows of the upgrade table."""
    main = next(r for r in table_rows if r["Id"] == 0)
    for level in range(main["MaxLevel"] + 1):
        writer.prefab(f"{folder(module)}/Module/{level}", module_prefab(writer, module, level))
    flag_parts, ui_pos = build_flag(module)
    flag_model = writer.model(f"{folder(module)}/Models/BuildFlag", flag_parts)
    writer.prefab(f"{folder(module)}/Module/BuildFlag", A.node("BuildFlag", children=[
        A.node("Mesh", components=[A.mesh(flag_model)]), A.node("BuildingTimeUIPos", position=ui_pos)]))
    part_rows = [(r["Id"], r["Index"]) for r in table_rows if r["Id"] != 0]
    if part_rows:
        writer.prefab(f"{folder(module)}/Module/TargetPoint", target_point(module, part_rows))
    effect = writer.model(f"{RES_PATH}Models/LoadEffect", load_effect())
    for pid in sorted({pid for pid, _ in part_rows}):
        max_level = max(r["MaxLevel"] for r in table_rows if r["Id"] == pid)
        features = PT.recipe(module, pid)
        for level in range(max_level + 1):
            writer.prefab(f"{folder(module)}/Part/{pid}/{level}", part_prefab(writer, module, pid, level, max_level, features))
        writer.prefab(f"{folder(module)}/Part/{pid}/LoadEffect", A.node("LoadEffect", components=[A.mesh(effect)]))
