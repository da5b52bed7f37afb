"""Checks of the generated scene: every point a passenger walks to stands on the walkable floor and
clear of the obstacles, every resource the scene and the prefabs name exists, and every part of the
upgrade table has a place. Returns a list of problems (empty when all is well).
"""

import layout as L
import spots as P

AGENT_RADIUS = 0.3


def world_nodes(node, origin=(0.0, 0.0, 0.0), path=""):
    """(path, world position, node) for every object; rotated parents may not offset children."""
    position = node.get("position", [0, 0, 0])
    here = tuple(o + p for o, p in zip(origin, position))
    full = f"{path}/{node['name']}"
    yield full, here, node
    rotated = any(abs(r) > 1e-6 for r in node.get("rotation", [0, 0, 0]))
    for child in node.get("children", []):
        if rotated and any(abs(v) > 1e-6 for v in child.get("position", [0, 0, 0])) and "Pose" not in child["name"]:
            raise ValueError(f"{full} is turned and offsets its child {child['name']}: positions would be turned too")
        yield from world_nodes(child, here, full)


def boxes(scene, container):
    out = []
    for path, pos, node in world_nodes(scene):
        if f"/GameMap/{container}/" in path:
            for component in node.get("components", []):
                if component["type"] == "BoxCollider":
                    c, s = component["center"], component["size"]
                    out.append((path, pos[0] + c[0] - s[0] / 2, pos[0] + c[0] + s[0] / 2,
                                pos[2] + c[2] - s[2] / 2, pos[2] + c[2] + s[2] / 2))
    return out


def walk_targets():
    """Every floor point of the layout: queue places, stand grids, seats, stalls, doors, exits."""
    points = []

    def add(name, xz):
        points.append((name, xz[0], xz[1]))

    def queue(name, q):
        for i in range(q["count"]):
            add(f"{name} place {i}", (q["head"][0] + i * q["space"][0], q["head"][1] + i * q["space"][2]))

    for i in range(5):
        queue(f"ticket queue {i}", P.ticket_queue(i))
    for i in range(4):
        queue(f"check queue {i}", P.check_queue(i))
    for s in range(12):
        queue(f"toilet queue {s}", P.toilet_queue(s))
        add(f"toilet stall {s}", P.toilet_stall(s))
    for name, q in (("restaurant", P.RESTAURANT_QUEUE), ("supermarket", P.SUPERMARKET_QUEUE), ("vip", P.VIP_QUEUE)):
        queue(f"{name} queue", q)
    for row in range(4):
        for col in range(20):
            add(f"check stand {row},{col}", (P.CHECK_STAND_CORNER[0] + col * P.GRID, P.CHECK_STAND_CORNER[1] - row * P.GRID))
    for row in range(7):
        for col in range(30):
            add(f"hall stand {row},{col}", (P.HALL_STAND_CORNER[0] + col * P.GRID, P.HALL_STAND_CORNER[1] - row * P.GRID))
    rows = ((P.RESTAURANT_STAND, 7, (0.5, 0)), (P.SUPERMARKET_STAND, 7, (0.5, 0)), (P.SMOKING_STAND, 7, (0, -0.2)),
            (P.VIP_STAND, 3, (-0.5, 0)), (P.TOILET_STAND, 5, (0.5, 0)))
    for (x, z), count, (dx, dz) in rows:
        for i in range(count):
            add(f"stand row at {x},{z} #{i}", (x + i * dx, z + i * dz))
    groups = ([("hall", P.hall_seats(g)) for g in range(5)] + [("restaurant", P.restaurant_seats(g)) for g in range(5)]
              + [("shelf", P.shelf_spots(g)) for g in range(6)] + [("smoking", P.smoking_seats(g)) for g in range(6)]
              + [("vip", P.vip_seats(g)) for g in range(4)])
    for name, seats in groups:
        for k, (walk, _, _) in enumerate(seats):
            add(f"{name} seat {k}", walk)
    for name, xzs in (("entry", P.TICKET_ENTRIES), ("toilet exit", P.TOILET_EXIT_AREA), ("arrival", P.ARRIVAL_POINTS),
                      ("exit", P.EXIT_POINTS)):
        for i, xz in enumerate(xzs):
            add(f"{name} {i}", xz)
    for k, step in enumerate(P.WALK_OUT_STEPS):
        for i, xz in enumerate(step):
            add(f"walk-out step {k} point {i}", xz)
    for line in L.LINE_X:
        add(f"gate {line}", P.gate_point(line))
        add(f"plane door {line}", P.plane_door(line))
    for name, xz in (("bus door", P.BUS_DOOR), ("taxi door", P.TAXI_DOOR), ("charter door", P.CHARTER_DOOR),
                     ("walk-in start", P.WALK_IN_START)):
        add(name, xz)
    return points


def referenced_resources(document, found):
    if isinstance(document, dict):
        for key, value in document.items():
            if key in ("model", "material") and isinstance(value, str):
                found.add(value)
            else:
                referenced_resources(value, found)
    elif isinstance(document, list):
        for value in document:
            referenced_resources(value, found)
    return found


BUILT_IN = {"Default", "Emissive"}


def check(scene, table_rows, files):
    problems = []
    floors = boxes(scene, "Walkable")
    obstacles = boxes(scene, "Obstacles")
    for name, x, z in walk_targets():
        if not any(x0 + AGENT_RADIUS <= x <= x1 - AGENT_RADIUS and z0 + AGENT_RADIUS <= z <= z1 - AGENT_RADIUS
                   for _, x0, x1, z0, z1 in floors):
            problems.append(f"{name} at ({x:.2f}, {z:.2f}) is off the walkable floor")
        for path, x0, x1, z0, z1 in obstacles:
            if x0 - AGENT_RADIUS < x < x1 + AGENT_RADIUS and z0 - AGENT_RADIUS < z < z1 + AGENT_RADIUS:
                problems.append(f"{name} at ({x:.2f}, {z:.2f}) is inside {path}")
    for row in table_rows:
        key = (row["Module"], row["Id"], row["Index"])
        if row["Id"] != 0 and key not in P.SLOTS:
            problems.append(f"part {key} of the upgrade table has no slot")
    for missing in sorted(r for r in referenced_resources(files, set()) if r not in files and r not in BUILT_IN):
        problems.append(f"a prefab names {missing}, which is not written")
    folders = {m: L.MODULE_FOLDERS[m] for m in range(11)}
    for row in table_rows:
        base = f"Prefabs/Airport/{folders[row['Module']]}"
        for level in range(row["MaxLevel"] + 1):
            path = f"{base}/Module/{level}" if row["Id"] == 0 else f"{base}/Part/{row['Id']}/{level}"
            if path not in files:
                problems.append(f"{path} is missing")
    names = [path for path, _, _ in world_nodes(scene)]
    for required in ("/GameScene/CameraRig/MainCamera", "/GameScene/GameMap", "/GameScene/Passengers/WaitingTargetPoint/InitPoint",
                     "/GameScene/Passengers/ToiletTargetPoint/ChairPoint/Point11", "/GameScene/Arrivals/Planes/Line4/Path/Waypoint4"):
        if required not in names:
            problems.append(f"{required} is missing from the scene")
    return problems
