"""The game scene "Scenes/GameScene": ground and roads, the terminal shell, the module controllers,
every service point, the arrival sources with their waypoint paths, the walkable map's boxes, the
camera and the sun. PLAN.md lists the hierarchy and the conventions.
"""

import assets as A
import facilities as F
import layout as L
import spots as P
import style as S
import vehicles as V
from style import box, cyl, cone, ball, slab

ROOT = "GameScene"
CONTROLLERS = f"/{ROOT}/Controllers"
LOADING_TIME = f"{CONTROLLERS}/UIPartLoadingTimeController"
EFFECTS = f"{CONTROLLERS}/GameEffectController"
MAIN_CAMERA = f"/{ROOT}/CameraRig/MainCamera"

# GameDefine.PeopleTargetState values the points serve.
STATE = {"Ticket": 2, "Check": 3, "Waiting": 4, "Smoking": 5, "Restaurant": 6, "Supermarket": 7, "VIP": 8,
         "Toilet": 9, "Leave": 10, "Board": 11}


def pd(module, pid, index):
    return {"Module": module, "Id": pid, "Index": index}


def point(name, xz, yaw=0.0, children=None, y=0.0):
    return A.node(name, position=(xz[0], y, xz[1]), rotation=(0, yaw, 0), children=children)


def local(name, xz, origin, yaw=0.0, children=None):
    return A.node(name, position=(xz[0] - origin[0], 0, xz[1] - origin[1]), rotation=(0, yaw, 0), children=children)


# --- Static scenery -------------------------------------------------------------------------------

def scenery(writer):
    parts = [slab(0, 90, 420, 340, S.GRASS, y=-0.12, thickness=0.08)]
    parts.append(slab(L.CITY_PAVEMENT.cx, L.CITY_PAVEMENT.cz, L.CITY_PAVEMENT.w, L.CITY_PAVEMENT.d, S.PAVING, y=-0.04, thickness=0.05))
    for road in (L.MAIN_ROAD, L.DRIVE):
        parts.append(slab(road.cx, road.cz, road.w, road.d, S.ASPHALT, y=-0.04, thickness=0.05))
    for bay in (L.TAXI_BAY, L.CHARTER_BAY):
        parts.append(slab(bay.cx, bay.cz, bay.w, bay.d, "#7A8793", y=-0.03, thickness=0.05))
    parts.append(slab(L.SIDEWALK.cx, L.SIDEWALK.cz + 0.5, L.SIDEWALK.w, L.SIDEWALK.d - 1, S.PAVING, y=-0.03, thickness=0.06))
    for x in range(-166, 167, 8):   # lane dashes
        parts.append(slab(x, (L.MAIN_LANE_WEST + L.MAIN_LANE_EAST) / 2, 3.5, 0.25, S.WHITE, y=0.01, thickness=0.01))
        parts.append(slab(x, (L.DRIVE_OUTER_LANE + L.DRIVE_CURB_LANE) / 2, 3.5, 0.25, S.WHITE, y=0.01, thickness=0.01))
    parts.append(slab(-38, 25, 16, 5.2, S.GOLD, y=0.005, thickness=0.01))   # bus box on the curb lane
    parts.append(slab(-38, 25, 15.4, 4.6, S.ASPHALT, y=0.01, thickness=0.01))
    parts += [box(x, 0, 15, 1.2, 0.6, 1.2, S.LEAF) for x in range(-160, 161, 10) if abs(x) > 5]
    # The city across the road: low blocks in friendly colours.
    for i, x in enumerate(range(-160, 161, 20)):
        h = 6 + (i * 37) % 9
        colour = (S.CREAM, "#FFD9C2", "#D7ECFF", "#E4F5D2", "#F5E1FF")[i % 5]
        parts += [box(x, 0, -18, 16, h, 12, colour), box(x, h, -18, 16.4, 0.4, 12.4, S.WHITE)]
        parts += [box(x + dx, 1.5 + row * 2.2, -11.95, 2.0, 1.2, 0.1, S.GLASS, glow=S.GLOW_GLASS)
                  for dx in (-5, 0, 5) for row in range((h - 2) // 3)]
    # Trees round the airport and along the drive.
    for x in range(-150, 151, 15):
        if not -80 < x < 80:
            parts += S.tree(x, 38, 1.2)
    for z in range(50, 185, 14):
        parts += S.tree(-112, z, 1.3) + S.tree(115, z + 7, 1.3)
    # Perimeter fence of the airfield.
    parts += [box(0, 0, 210, 360, 1.6, 0.15, S.STEEL), box(-120, 0, 160, 0.15, 1.6, 100, S.STEEL), box(120, 0, 160, 0.15, 1.6, 100, S.STEEL)]
    # Car park west of the square.
    car_park = L.Rect(-110, -76, 36, 78)
    parts.append(slab(car_park.cx, car_park.cz, car_park.w, car_park.d, "#8D99A4", y=-0.03, thickness=0.05))
    for z in range(40, 77, 4):
        parts += [slab(-104, z, 10, 0.2, S.WHITE, y=0.03, thickness=0.01), slab(-82, z, 10, 0.2, S.WHITE, y=0.03, thickness=0.01)]
    ground = writer.model("Prefabs/Scenery/Ground", parts)
    return ground, car_park


def parked_cars(car_park):
    cars = []
    k = 0
    for z in range(42, 77, 4):
        for x, yaw in ((-104, 90), (-82, -90)):
            if (z * 7 + x) % 3:
                cars.append(A.node(f"Car{k}", position=(x, 0, z), rotation=(0, yaw, 0),
                                   components=[A.mesh(f"{V.VEHICLES}Models/Car{(k * 11) % 25}")]))
                k += 1
    return A.node("ParkedCars", children=cars)


def terminal_shell(writer):
    """Walls with their doorways, the rooms no module owns and the offices under the tower."""
    parts = []
    for wall in L.WALLS:
        for a, b in L.wall_segments(wall):
            glass = wall.axis == "x" and wall.at == 44
            height = 2.0 if glass else S.WALL_HEIGHT
            colour = S.GLASS if glass else S.WHITE
            if wall.axis == "x":
                parts.append(box((a + b) / 2, 0, wall.at, b - a, height, S.WALL_THICKNESS, colour, glow=S.GLOW_GLASS if glass else None))
                parts.append(box((a + b) / 2, height, wall.at, b - a + 0.1, 0.15, S.WALL_THICKNESS + 0.1, S.STEEL))
            else:
                parts.append(box(wall.at, 0, (a + b) / 2, S.WALL_THICKNESS, height, b - a, colour))
                parts.append(box(wall.at, height, (a + b) / 2, S.WALL_THICKNESS + 0.1, 0.15, b - a + 0.1, S.STEEL))
    for room, colour in ((L.ARRIVALS_ROOM, "#E8EEF3"), (L.ARRIVALS_CORRIDOR, "#E8EEF3")):
        parts.append(slab(room.cx, room.cz, room.w - 0.6, room.d - 0.6, colour, thickness=0.05))
    # Arrivals hall: two baggage carousels and a welcome sign.
    for cx in (-58, -42):
        parts += [box(cx, 0, 66, 4.0, 0.7, 14.0, S.STEEL), box(cx, 0.7, 66, 3.0, 0.08, 13.0, S.DARK)]
        parts += [box(cx + dx, 0.78, z, 0.6, 0.4, 0.8, c) for dx, z, c in ((-0.8, 61, S.RED), (0.8, 65, S.BLUE), (-0.8, 70, S.GOLD))]
    parts += [box(-50, 2.4, 44.6, 6, 1.0, 0.2, S.GREEN, glow=S.GLOW_LAMP)]
    # Arrivals hall: car rental desks, benches, a coffee kiosk and plants.
    parts += [box(-67.5, 0, z, 1.2, 1.1, 3.0, c) for z, c in ((50, S.ORANGE), (55, S.GREEN), (60, S.BLUE))]
    parts += [box(-68.6, 1.2, z, 0.2, 1.0, 2.6, S.WHITE) for z in (50, 55, 60)]
    parts += [box(-50, 0, z, 5.0, 0.45, 0.8, S.SKY) for z in (52, 76)]
    parts += [cyl(-35, 0, 74, 2.4, 1.1, S.WOOD), cyl(-35, 1.1, 74, 2.6, 0.1, S.WHITE), cyl(-35, 1.2, 74, 0.2, 1.6, S.WHITE),
              cone(-35, 2.8, 74, 3.2, 0.8, S.RED)]
    for x, z in ((-33, 47), (-67.5, 77), (-33, 60)):
        parts += S.plant(x, z, scale=1.2)
    # The control tower at the apron's west corner.
    tx, tz = L.CONTROL_TOWER
    parts += [cyl(tx, 0, tz, 4.0, 1.2, S.SILVER), cyl(tx, 0, tz, 3.0, 18.9, S.WHITE), cyl(tx, 18.9, tz, 6.4, 0.6, S.SILVER),
              cyl(tx, 19.5, tz, 6.0, 2.6, S.GLASS, glow=S.GLOW_GLASS), cyl(tx, 22.1, tz, 6.8, 0.5, S.NAVY),
              cyl(tx, 22.6, tz, 0.2, 3.0, S.STEEL), ball(tx, 25.8, tz, 0.6, S.RED, S.GLOW_RED)]
    return writer.model("Prefabs/Scenery/Terminal", parts)


# --- Service points --------------------------------------------------------------------------------

def base_point(kind, extra):
    component = {"type": kind, "PartLoadingTimeController": LOADING_TIME, "m_GameEffectController": EFFECTS}
    component.update(extra)
    return component


def queue(q, init_target, part):
    return {"MaxCount": q["count"], "Space": list(q["space"]), "Part": part, "InitTarget": init_target,
            "TargetPointList": [], "PlayerList": []}


def init_area(start_point):
    return {"StartPoint": start_point, "InitPointList": [], "PlayerList": []}


def seat_group(name, seats):
    children = []
    for k, (walk, pose, yaw) in enumerate(seats):
        pose_child = [] if pose is None else [A.node("Pose", position=(pose[0] - walk[0], 0, pose[1] - walk[1]), rotation=(0, yaw, 0))]
        children.append(point(f"Seat{k}", walk, children=pose_child))
    return A.node(name, children=children)


def seat_groups_local(container, name_prefix, groups):
    return A.node(container, children=[seat_group(f"{name_prefix}{g}", seats) for g, seats in enumerate(groups)])


def ticket_point():
    heads = [P.ticket_queue(i) for i in range(5)]
    return A.node("TicketTargetPoint", components=[base_point("TicketTargetPoint", {
        "TargetState": STATE["Ticket"], "IsCollect": True,
        "m_RankPointList": [queue(q, f"RankPoint/Point{i}", pd(L.TICKET, 1, i)) for i, q in enumerate(heads)],
        "m_InitPoint": init_area(""), "m_StartPoint": [f"Entry{i}" for i in range(len(P.TICKET_ENTRIES))]})],
        children=[point(f"Entry{i}", xz) for i, xz in enumerate(P.TICKET_ENTRIES)]
        + [A.node("RankPoint", children=[point(f"Point{i}", q["head"]) for i, q in enumerate(heads)])])


def check_point():
    heads = [P.check_queue(i) for i in range(4)]
    return A.node("CheckTargetPoint", components=[base_point("CheckTargetPoint", {
        "TargetState": STATE["Check"], "IsCollect": True,
        "m_RankPointList": [queue(q, f"RankPoint/Point{i}", pd(L.CHECK, 1, i)) for i, q in enumerate(heads)],
        "m_InitPoint": init_area("InitPoint")})],
        children=[point("InitPoint", P.CHECK_STAND_CORNER),
                  A.node("RankPoint", children=[point(f"Point{i}", q["head"]) for i, q in enumerate(heads)])])


HALL_GROUP_PARTS = (pd(L.WAITING, 1, 0), pd(L.WAITING, 1, 1), pd(L.WAITING, 1, 2), pd(L.WAITING, 6, 0), pd(L.WAITING, 7, 0))


def waiting_point():
    steps = [{"TargetPoint": [f"LeavePoint/Step{k}/Point{i}" for i in range(len(s))]} for k, s in enumerate(P.WALK_OUT_STEPS)]
    return A.node("WaitingTargetPoint", components=[base_point("WaitingTargetPoint", {
        "TargetState": STATE["Waiting"], "IsCollect": True, "m_InitPoint": init_area("InitPoint"),
        "m_ChairPointList": [{"Part": part, "Chair": []} for part in HALL_GROUP_PARTS], "m_LeavePoint": steps})],
        children=[point("InitPoint", P.HALL_STAND_CORNER),
                  seat_groups_local("RankPoint", "Point", [P.hall_seats(g) for g in range(5)]),
                  A.node("LeavePoint", children=[A.node(f"Step{k}", children=[point(f"Point{i}", xz) for i, xz in enumerate(s)])
                                                 for k, s in enumerate(P.WALK_OUT_STEPS)])])


def board_point():
    return A.node("BoardTargetPoint", components=[base_point("BoardTargetPoint", {
        "TargetState": STATE["Board"], "m_TargetPointList": [f"Gate{l}" for l in L.LINE_X],
        "m_LeavePointList": [f"Arrival/Point{i}" for i in range(len(P.ARRIVAL_POINTS))]})],
        children=[point(f"Gate{l}", P.gate_point(l)) for l in L.LINE_X]
        + [A.node("Arrival", children=[point(f"Point{i}", xz, 180) for i, xz in enumerate(P.ARRIVAL_POINTS)])])


def leave_point():
    return A.node("LeaveTargetPoint", components=[base_point("LeaveTargetPoint", {
        "TargetState": STATE["Leave"], "m_LeavePointList": [f"ExitPoint/Point{i}" for i in range(len(P.EXIT_POINTS))]})],
        children=[A.node("ExitPoint", children=[point(f"Point{i}", xz, 180) for i, xz in enumerate(P.EXIT_POINTS)])])


def toilet_point():
    stalls = range(12)
    return A.node("ToiletTargetPoint", components=[base_point("ToiletTargetPoint", {
        "TargetState": STATE["Toilet"], "IsCollect": True, "m_InitPoint": init_area("InitPoint"),
        "m_RankPointList": [queue(P.toilet_queue(s), f"RankPoint/Point{s}", pd(L.TOILET, 1, s // 3)) for s in stalls],
        "m_ChairPointList": [{"Part": pd(L.TOILET, 1, s // 3), "Chair": []} for s in stalls],
        "m_LeavePoint": {"StartPoint": "LeavePoint", "InitPointList": [f"LeavePoint/Point{i}" for i in range(len(P.TOILET_EXIT_AREA))],
                         "PlayerList": []}})],
        children=[point("InitPoint", P.TOILET_STAND),
                  A.node("RankPoint", children=[point(f"Point{s}", P.toilet_queue(s)["head"]) for s in stalls]),
                  A.node("ChairPoint", children=[point(f"Point{s}", P.toilet_stall(s), 180) for s in stalls]),
                  A.node("LeavePoint", children=[point(f"Point{i}", xz, 180) for i, xz in enumerate(P.TOILET_EXIT_AREA)])])


def single_queue_point(kind, state, stand, q, counter, groups, group_parts, group_container="ChairPoint"):
    fields = {"TargetState": STATE[state], "IsCollect": True, "m_InitPoint": init_area("InitPoint"),
              "m_ChairPointList": [{"Part": part, "Chair": []} for part in group_parts]}
    children = [point("InitPoint", stand), seat_groups_local(group_container, "Point", groups)]
    if q is not None:
        fields["m_RankPoint"] = queue(q, "RankPoint", counter)
        children.insert(1, point("RankPoint", q["head"]))
    return A.node(kind, components=[base_point(kind, fields)], children=children)


def service_points():
    restaurant = single_queue_point("RestaurantTargetPoint", "Restaurant", P.RESTAURANT_STAND, P.RESTAURANT_QUEUE, pd(L.RESTAURANT, 1, 0),
                                    [P.restaurant_seats(i) for i in range(5)], [pd(L.RESTAURANT, 2, i) for i in range(5)])
    supermarket = single_queue_point("SupermarketTargetPoint", "Supermarket", P.SUPERMARKET_STAND, P.SUPERMARKET_QUEUE,
                                     pd(L.SUPERMARKET, 1, 0), [P.shelf_spots(i) for i in range(6)],
                                     [pd(L.SUPERMARKET, i + 2, 0) for i in range(6)])
    vip = single_queue_point("VIPLoungeTargetPoint", "VIP", P.VIP_STAND, P.VIP_QUEUE, pd(L.VIP, 1, 0),
                             [P.vip_seats(i) for i in range(4)], [pd(L.VIP, 2, i) for i in range(4)])
    smoking = single_queue_point("SmokingTargetPoint", "Smoking", P.SMOKING_STAND, None, None,
                                 [P.smoking_seats(n) for n in range(6)],
                                 [pd(L.SMOKING, 1, i) for i in range(3)] + [pd(L.SMOKING, 2, i) for i in range(3)],
                                 group_container="RankPoint")
    stall = A.node("GroceryStall", position=(48, 0, 39), components=[
        {"type": "GroceryStall", "m_GameEffectController": EFFECTS, "m_Target": "IncomePoint"}],
        children=[A.node("IncomePoint", position=(0, 4, 0))])
    return A.node("Passengers", children=[
        A.node("PlayerController", components=[{"type": "PlayerController", "m_ResPath": "Prefabs/People/"}]),
        ticket_point(), check_point(), waiting_point(), board_point(), leave_point(), toilet_point(),
        restaurant, supermarket, smoking, vip, stall])


# --- Arrival sources and traffic ----------------------------------------------------------------------

def path(name, points):
    return A.node(name, children=[A.node(f"Waypoint{i}", position=p) for i, p in enumerate(points)])


BUS_PATH = ((-175, 0, L.DRIVE_CURB_LANE), (-100, 0, L.DRIVE_CURB_LANE), (-35, 0, L.DRIVE_CURB_LANE), (175, 0, L.DRIVE_CURB_LANE))
TAXI_PATH = ((-175, 0, L.DRIVE_OUTER_LANE), (12, 0, L.DRIVE_OUTER_LANE), (30, 0, 29.8), (34, 0, 29.8), (39, 0, 29.8),
             (175, 0, L.DRIVE_OUTER_LANE + 1))
CHARTER_PATH = ((-175, 0, L.DRIVE_OUTER_LANE), (-98, 0, L.DRIVE_OUTER_LANE), (-80, 0, 29.8), (-72, 0, 29.8),
                (-60, 0, L.DRIVE_OUTER_LANE + 1), (175, 0, L.DRIVE_OUTER_LANE + 1))
CAR_PATHS = (
    ((-180, 0, L.MAIN_LANE_EAST), (-60, 0, L.MAIN_LANE_EAST), (60, 0, L.MAIN_LANE_EAST), (180, 0, L.MAIN_LANE_EAST)),
    ((180, 0, L.MAIN_LANE_WEST), (60, 0, L.MAIN_LANE_WEST), (-60, 0, L.MAIN_LANE_WEST), (-180, 0, L.MAIN_LANE_WEST)),
    ((-180, 0, L.DRIVE_OUTER_LANE), (-100, 0, L.DRIVE_OUTER_LANE), (100, 0, L.DRIVE_OUTER_LANE), (180, 0, L.DRIVE_OUTER_LANE)),
    ((180, 0, L.MAIN_LANE_WEST), (0, 0, L.MAIN_LANE_WEST), (-100, 0, L.MAIN_LANE_WEST), (-180, 0, L.MAIN_LANE_WEST)),
)


def plane_path(line):
    x = L.LINE_X[line]
    return ((-180, 24, L.RUNWAY_Z), (x, 0, L.RUNWAY_Z), (x, 0, L.STAND_Z), (x, 0, L.RUNWAY_Z), (180, 22, L.RUNWAY_Z))


def with_origin(points, origin):
    return [(p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]) for p in points]


def arrivals(coach_model):
    def door(xz, yaw=0.0):
        return A.node("PeopleInitPoint", position=(xz[0], 0, xz[1]), rotation=(0, yaw, 0))

    def at_start(name, points, components, children):
        start = points[0]
        kids = [path("Path", with_origin(points, start))]
        for child in children:
            child = dict(child)
            child["position"] = [round(a - b, 3) for a, b in zip(child.get("position", [0, 0, 0]), start)]
            kids.append(child)
        return A.node(name, position=start, components=components, children=kids)

    bus = at_start("PeopleBusController", BUS_PATH, [{
        "type": "PeopleBusController", "m_NowPart": pd(L.SQUARE, 1, 0), "m_PeopleCount": 10,
        "m_ResPath": f"{V.VEHICLES}Bus/", "m_CarPath": "Path", "m_PeopleInitPoint": "PeopleInitPoint"}], [door(P.BUS_DOOR)])
    taxi = at_start("PeopleTaxiController", TAXI_PATH, [{
        "type": "PeopleTaxiController", "m_NowPart": pd(L.SQUARE, 2, 0), "m_PeopleCount": 2,
        "m_ResPath": f"{V.VEHICLES}Taxi/", "m_CarPath": "Path", "m_PeopleInitPoint": "PeopleInitPoint"}], [door(P.TAXI_DOOR)])
    passage = A.node("PassagewayController", components=[{
        "type": "PassagewayController", "m_NowPart": pd(L.SQUARE, 3, 0), "m_PeopleInitPoint": "PeopleInitPoint"}],
        children=[door(P.WALK_IN_START)])
    charter = A.node("AdditionalBusStop", children=[
        path("Path", CHARTER_PATH), door(P.CHARTER_DOOR),
        A.node("AdditionalBus", position=CHARTER_PATH[0], rotation=(0, 90, 0), components=[
            {"type": "PathMover"}, {"type": "AdditionalBus", "m_Path": "../Path", "m_PeopleInitPoint": "../PeopleInitPoint"}],
            children=[A.node("Model", components=[A.mesh(coach_model)])])])
    planes = []
    for line in L.LINE_X:
        points = plane_path(line)
        planes.append(at_start(f"Line{line}", points, [{
            "type": "PeoplePlaneController", "m_NowPart": pd(L.AIRPORT, 1, line - 1), "m_NowLine": line,
            "m_ResPath": f"{V.VEHICLES}Plane/", "m_PlanePath": "Path", "m_PeopleInitPoint": "PeopleInitPoint"}],
            [door(P.plane_door(line), 180)]))
    car_paths = []
    for i, points in enumerate(CAR_PATHS):
        car_paths.append(path(f"Path{i}", points))
        car_paths.append(A.node(f"Start{i}", position=points[0]))
    cars = A.node("FreeCarController", components=[{
        "type": "FreeCarController", "m_ResPath": f"{V.VEHICLES}Car/",
        "m_CarPath": [{"FreeCarPath": f"Paths/Path{i}", "IsReverse": False, "InitPoint": f"Paths/Start{i}"} for i in range(len(CAR_PATHS))]}],
        children=[A.node("Paths", children=car_paths)])
    return A.node("Arrivals", children=[bus, taxi, passage, charter, A.node("Planes", children=planes), cars])


# --- Modules, walkable map, service bars, camera ---------------------------------------------------------

def module_controllers():
    children = []
    for module in range(11):
        children.append(A.node(L.MODULE_FOLDERS[module], position=L.module_origin(module), components=[{
            "type": "AirportModuleController", "m_ResPath": F.RES_PATH, "m_PartName": L.MODULE_FOLDERS[module],
            "m_Module": module}]))
    return A.node("Modules", children=children)


def collider_box(name, x0, x1, z0, z1, y0, y1, tag=None):
    return A.node(name, position=((x0 + x1) / 2, 0, (z0 + z1) / 2), tag=tag, components=[{
        "type": "BoxCollider", "center": [0, round((y0 + y1) / 2, 3), 0], "size": [round(x1 - x0, 3), round(y1 - y0, 3), round(z1 - z0, 3)]}])


def walkable_floors():
    floors = [("CityPavement", L.CITY_PAVEMENT), ("Crossing", L.CROSSING), ("Sidewalk", L.SIDEWALK),
              ("Square", L.Rect(L.SQUARE_AREA.x0, L.SQUARE_AREA.x1, L.SQUARE_AREA.z0 - 0.5, L.SQUARE_AREA.z1 + 0.5)),
              ("TerminalFront", L.Rect(L.TERMINAL.x0, L.POWER_YARD.x0, L.TERMINAL.z0, L.POWER_YARD.z1)),
              ("Terminal", L.Rect(L.TERMINAL.x0, L.TERMINAL.x1, L.POWER_YARD.z1, L.TERMINAL.z1))]
    for line, x in L.LINE_X.items():
        bx = x + L.BRIDGE_OFFSET
        floors.append((f"Bridge{line}", L.Rect(bx - 1.5, bx + 1.5, 131.5, L.BRIDGE_END_Z)))
    return floors


def obstacle_boxes():
    boxes = []
    for i, wall in enumerate(L.WALLS):
        for j, (a, b) in enumerate(L.wall_segments(wall)):
            half = S.WALL_THICKNESS / 2
            if wall.axis == "x":
                boxes.append((f"Wall{i}_{j}", a, b, wall.at - half, wall.at + half))
            else:
                boxes.append((f"Wall{i}_{j}", wall.at - half, wall.at + half, a, b))
    boxes.append(("ControlTower", L.CONTROL_TOWER[0] - 1.5, L.CONTROL_TOWER[0] + 1.5, L.CONTROL_TOWER[1] - 1.5, L.CONTROL_TOWER[1] + 1.5))
    for cx in (-58, -42):
        boxes.append((f"Carousel{cx}", cx - 2, cx + 2, 59, 73))
    return boxes


def game_map():
    # The map builds its mesh from the live colliders tagged "Walkable" (floors) and "Obstacle"; taps
    # pass through them, as only colliders with a click handler are picked.
    walkable = [collider_box(name, r.x0, r.x1, r.z0, r.z1, -0.1, 0.0, "Walkable") for name, r in walkable_floors()]
    obstacles = [collider_box(name, x0, x1, z0, z1, 0.0, S.WALL_HEIGHT, "Obstacle") for name, x0, x1, z0, z1 in obstacle_boxes()]
    bounds, entries = [], []
    for module in range(11):
        room = L.MODULE_ROOMS[module]
        name = L.MODULE_FOLDERS[module]
        bounds.append(A.node(name, children=[collider_box("Box0", room.x0 - 1, room.x1 + 1, room.z0 - 1, room.z1 + 1, -0.5, 4.0)]))
        entries.append({"Module": module, "Bounds": [f"Bounds/{name}/Box0"]})
    fields = {"type": "GameMap", "m_BoxBounds": entries}
    for module in range(11):
        fields[L.MODULE_FIELDS[module]] = f"/{ROOT}/Airport/Modules/{L.MODULE_FOLDERS[module]}"
    return A.node("GameMap", components=[fields], children=[
        A.node("Walkable", children=walkable),
        A.node("Obstacles", children=obstacles),
        A.node("Bounds", active=False, children=bounds)])


def service_bar_spots():
    """One target point per service spot: where its countdown bar floats."""
    spots = []
    for i, x in enumerate(L.TICKET_COUNTER_X):
        spots.append(((L.TICKET, 1, i, 0), (x, 3.4, P.TICKET_DESK_Z)))
    for i, x in enumerate(L.CHECK_LANE_X):
        spots.append(((L.CHECK, 1, i, 0), (x, 3.4, P.CHECK_ARCH_Z)))
    spots.append(((L.RESTAURANT, 1, 0, 0), (P.RESTAURANT_COUNTER[0], 3.4, P.RESTAURANT_COUNTER[1])))
    spots.append(((L.SUPERMARKET, 1, 0, 0), (P.SUPERMARKET_CHECKOUT[0], 3.0, P.SUPERMARKET_CHECKOUT[1])))
    spots.append(((L.VIP, 1, 0, 0), (P.VIP_RECEPTION[0], 3.4, P.VIP_RECEPTION[1])))
    for s in range(12):
        x, z = P.toilet_stall(s)
        spots.append(((L.TOILET, 1, s // 3, s), (x, 3.2, z - 1.2)))
    records, children = [], []
    for (module, pid, index, sub), position in spots:
        name = f"Spot{module}_{pid}_{index}_{sub}"
        records.append({"PartTimeData": {"Module": module, "Id": pid, "Index": index, "SubIndex": sub, "WaitTime": 0.0},
                        "TargetPoint": name})
        children.append(A.node(name, position=position))
    return A.node("PartTimePointController", components=[{"type": "PartTimePointController", "m_PartTimePointList": records}],
                  children=children)


def controllers():
    return A.node("Controllers", children=[
        service_bar_spots(),
        A.node("UIPartLoadingTimeController", components=[{"type": "UIPartLoadingTimeController", "m_MainCamera": MAIN_CAMERA,
                                                           "m_PartTimePointController": "../PartTimePointController"}]),
        A.node("UIModuleBuildTimeController", components=[{"type": "UIModuleBuildTimeController", "m_MainCamera": MAIN_CAMERA}]),
        A.node("GameEffectController", components=[{"type": "GameEffectController"}]),
    ])


CAMERA_PITCH = 50.0
CAMERA_DISTANCE = 150.0
START_FOCUS = (0.0, 0.0, 72.0)


def camera_position(focus, pitch=CAMERA_PITCH, distance=CAMERA_DISTANCE):
    import math
    a = math.radians(pitch)
    return (focus[0], focus[1] + distance * math.sin(a), focus[2] - distance * math.cos(a))


def camera_rig():
    return A.node("CameraRig", children=[
        A.node("MainCamera", tag="MainCamera", position=camera_position(START_FOCUS), rotation=(CAMERA_PITCH, 0, 0), components=[
            {"type": "Camera", "orthographicSize": 40, "near": 1, "far": 600, "background": "#9ED8F5"},
            {"type": "CameraController", "m_WorldTarget": "../WorldTarget", "m_FrameRoot": "GameScene/Airport/Modules", "m_Follow": "",
             "moveSpeed": 100, "moveSmoothing": 8, "moveRangeX": {"max": 70, "min": -70}, "moveRangeZ": {"max": 185, "min": 20},
             "zoomSpeed": 30, "zoomSmoothing": 4, "zoomRange": {"max": 60, "min": 5}},
            # Taps on the facilities become clicks on their colliders.
            {"type": "PhysicsClickRaycaster"}]),
        A.node("WorldTarget", position=START_FOCUS),
    ])


# The plane panels' 3D view: turntables far below the airport, where the main camera never looks,
# filmed by a camera that draws into a texture the panels show (2:1, a plane seen from the front).
PLANE_VIEW_AT = (0, -1000, 0)


def plane_view():
    return A.node("UI3DModule", position=PLANE_VIEW_AT, components=[
        {"type": "UI3DModule", "planeAttr": "PlaneAttr", "planeBox": "PlaneBox", "viewCamera": "ViewCamera"}],
        children=[
            A.node("PlaneAttr"),
            A.node("PlaneBox"),
            A.node("ViewCamera", position=(0, 11, -40), rotation=(12, 0, 0), components=[
                {"type": "Camera", "orthographicSize": 10.5, "near": 1, "far": 100, "targetSize": [1024, 512]}]),
        ])


def build(writer, coach_model):
    ground, car_park = scenery(writer)
    shell = terminal_shell(writer)
    scene = A.node(ROOT, children=[
        A.node("Sun", rotation=(55, -35, 0), components=[{"type": "Light", "color": "#FFF4E0", "intensity": 0.62}]),
        camera_rig(),
        A.node("Scenery", children=[A.node("Ground", components=[A.mesh(ground)]),
                                    A.node("TerminalShell", components=[A.mesh(shell)]), parked_cars(car_park)]),
        A.node("Airport", children=[module_controllers()]),
        game_map(),
        controllers(),
        service_points(),
        arrivals(coach_model),
        plane_view(),
    ])
    writer.prefab("Scenes/GameScene", scene)
    return scene
