"""Buses, taxis, the plane carrier with a model per plane id, and the decorative cars.

Vehicles face +Z (the mover drives them forward along their path). Carriers hold the mover and the
vehicle's component; the model is a child, so one carrier serves every livery.

  Prefabs/Vehicles/Bus/<k>      k = 0..3, a bus with PeopleBus and its mover
  Prefabs/Vehicles/Taxi/<k>     k = 0..1
  Prefabs/Vehicles/Plane/PlaneBase and Prefabs/Vehicles/Plane/<plane id>
  Prefabs/Vehicles/Car/BarCar and Prefabs/Vehicles/Car/<k>, k = 0..24
"""

import json
import os

import assets as A
import style as S
from style import box, cyl, ball

VEHICLES = "Prefabs/Vehicles/"


def wheels(length, width, diameter=0.9, y=0.0):
    out = []
    for z in (-length * 0.32, length * 0.32):
        for x in (-width / 2, width / 2):
            out.append(S.part("cylinder", (x, y + diameter / 2, z), (diameter, 0.35, diameter), S.DARK, (0, 0, 90)))
    return out


def bus(body, stripe, double=False):
    length, width, height = 10.0, 2.8, 3.0
    parts = wheels(length, width, 1.1) + [
        box(0, 0.5, 0, width, height, length, body),
        box(0, 0.5 + height, 0, width - 0.2, 0.15, length - 0.4, S.WHITE),
        box(0, 1.9, 0, width + 0.04, 1.0, length - 1.6, S.GLASS, glow=S.GLOW_GLASS),
        box(0, 1.9, length / 2 - 0.3, width - 0.5, 1.1, 0.12, S.GLASS, glow=S.GLOW_GLASS),
        box(0, 1.1, 0, width + 0.06, 0.35, length - 0.2, stripe),
        box(0, 0.8, length / 2, 2.0, 0.3, 0.1, S.CREAM, glow=S.GLOW_LAMP),
        box(0, 3.0, length / 2 + 0.02, 1.6, 0.35, 0.06, S.DARK, glow=S.GLOW_SCREEN),
    ]
    if double:
        parts += [box(0, 3.5, 0, width, 1.8, length - 1.0, body),
                  box(0, 4.1, 0, width + 0.04, 0.8, length - 2.0, S.GLASS, glow=S.GLOW_GLASS)]
    return parts


BUS_LIVERIES = ((S.SKY, S.WHITE, False), (S.ORANGE, S.GOLD, False), (S.GREEN, S.WHITE, False), (S.RED, S.GOLD, True))
TAXI_LIVERIES = ((S.GOLD, S.DARK), ("#FFFFFF", S.GREEN))


def car(body, roof, kind):
    """Saloons, hatchbacks, vans and pick-ups of the road outside."""
    length = {"saloon": 4.4, "hatch": 3.8, "van": 4.8, "pickup": 4.8, "sport": 4.2}[kind]
    width = 1.9
    parts = wheels(length, width, 0.75) + [box(0, 0.35, 0, width, 0.75, length, body),
                                           box(0, 0.6, length / 2 - 0.05, 1.4, 0.2, 0.1, S.CREAM, glow=S.GLOW_LAMP)]
    if kind == "van":
        parts += [box(0, 1.1, -0.3, width - 0.05, 1.1, length - 1.2, roof),
                  box(0, 1.3, length / 2 - 1.0, width - 0.1, 0.6, 0.1, S.GLASS, glow=S.GLOW_GLASS)]
    elif kind == "pickup":
        parts += [box(0, 1.1, 0.6, width - 0.1, 0.75, 1.8, roof), box(0, 1.2, 0.6, width, 0.45, 1.6, S.GLASS, glow=S.GLOW_GLASS),
                  box(0, 1.1, -1.5, width, 0.25, 1.6, body)]
    else:
        cabin = 2.0 if kind != "sport" else 1.6
        h = 0.65 if kind != "sport" else 0.45
        parts += [box(0, 1.1, -0.2, width - 0.2, h, cabin, roof), box(0, 1.15, -0.2, width - 0.15, h - 0.15, cabin - 0.2, S.GLASS, glow=S.GLOW_GLASS)]
    return parts


CAR_COLOURS = (S.RED, S.BLUE, S.GREEN, S.GOLD, S.WHITE, S.SILVER, S.ORANGE, S.PINK, S.TEAL, S.NAVY, S.VIOLET,
               S.DARK, S.SKY, "#E0E0E0", S.BROWN)
CAR_KINDS = ("saloon", "hatch", "van", "pickup", "sport")


def car_variant(k):
    body = CAR_COLOURS[k % len(CAR_COLOURS)]
    kind = CAR_KINDS[(k + k // len(CAR_COLOURS)) % len(CAR_KINDS)]
    roof = S.WHITE if kind == "van" and k % 2 else body
    return car(body, roof, kind)


GRADE_LIVERY = {0: (S.GREEN, "#2E9E3A"), 1: (S.BLUE, "#2A5FC4"), 2: (S.PURPLE, "#6F3BC0")}


def plane(grade, rank):
    """A plane nose to +Z: bigger and with more engines for the higher grades and later models."""
    main, dark = GRADE_LIVERY[grade]
    length = 18.0 + 2.0 * grade + 0.6 * (rank % 5)
    radius = 1.4 + 0.25 * grade
    span = 17.0 + 2.5 * grade + 0.5 * (rank % 4)
    parts = [S.part("cylinder", (0, 2.2, 0), (2 * radius, length, 2 * radius), S.WHITE, (90, 0, 0)),
             S.part("sphere", (0, 2.2, length / 2), (2 * radius, 2 * radius, 3.0), S.WHITE),
             S.part("cone", (0, 2.4, -length / 2 - 1.6), (2 * radius, 3.2, 2 * radius), S.WHITE, (-90, 0, 0)),
             box(0, 2.7, length / 2 + 0.6, radius * 1.2, 0.45, 0.6, S.NAVY, glow=S.GLOW_GLASS),
             box(0, 2.0, 1.0, span, 0.25, 3.4, main),
             box(0, 2.3, -length / 2 - 1.2, 6.5, 0.2, 1.8, main),
             box(0, 2.5, -length / 2 - 1.4, 0.3, 3.4, 2.4, main),
             box(0, 2.4, 0, 2 * radius + 0.05, 0.35, length - 2.0, dark),
             box(0, 2.9, 0, 2 * radius + 0.06, 0.25, length - 3.0, S.GLASS, glow=S.GLOW_GLASS)]
    engines = 2 if grade < 2 else 4
    for i in range(engines):
        side = -1 if i % 2 == 0 else 1
        offset = (2.6 + 2.8 * (i // 2)) * side
        parts.append(S.part("cylinder", (offset, 1.4, 1.6), (1.0 + 0.1 * grade, 2.0, 1.0 + 0.1 * grade), S.SILVER, (90, 0, 0)))
    if grade == 2:
        parts.append(box(0, 5.4, -length / 2 - 1.4, 0.34, 0.4, 2.2, S.GOLD))
    parts += [cyl(0, 0, length / 2 - 2.0, 0.3, 1.2, S.DARK), cyl(-2.0, 0, 0.6, 0.35, 1.2, S.DARK), cyl(2.0, 0, 0.6, 0.35, 1.2, S.DARK)]
    return parts


def plane_ids():
    path = os.path.join(A.RESOURCES, "Config", "Config_Plane.json")
    with open(path, encoding="utf-8") as table:
        return [(row["PlaneId"], row["PlaneGrade"]) for row in json.load(table)]


def write_vehicles(writer):
    for k, (body, stripe, double) in enumerate(BUS_LIVERIES):
        model = writer.model(f"{VEHICLES}Models/Bus{k}", bus(body, stripe, double))
        writer.prefab(f"{VEHICLES}Bus/{k}", A.node(f"Bus{k}", components=[{"type": "PathMover"}, {"type": "PeopleBus"}],
                                                    children=[A.node("Model", components=[A.mesh(model)])]))
    for k, (body, sign) in enumerate(TAXI_LIVERIES):
        parts = car(body, body, "saloon") + [box(0, 1.75, -0.2, 0.9, 0.3, 0.5, sign, glow=S.GLOW_LAMP),
                                             box(0, 0.75, 0, 1.95, 0.2, 3.0, S.DARK if body != S.DARK else S.GOLD)]
        model = writer.model(f"{VEHICLES}Models/Taxi{k}", parts)
        writer.prefab(f"{VEHICLES}Taxi/{k}", A.node(f"Taxi{k}", components=[{"type": "PathMover"}, {"type": "PeopleTaxi"}],
                                                     children=[A.node("Model", components=[A.mesh(model)])]))
    writer.prefab(f"{VEHICLES}Plane/PlaneBase", A.node("PlaneBase", components=[{"type": "PathMover"}, {"type": "PeoplePlane"}]))
    ranks = {}
    for plane_id, grade in plane_ids():
        rank = ranks.get(grade, 0)
        ranks[grade] = rank + 1
        model = writer.model(f"{VEHICLES}Models/Plane{plane_id}", plane(grade, rank))
        writer.prefab(f"{VEHICLES}Plane/{plane_id}", A.node(f"Plane{plane_id}", components=[A.mesh(model)]))
    writer.prefab(f"{VEHICLES}Car/BarCar", A.node("BarCar", components=[{"type": "PathMover"}]))
    for k in range(25):
        model = writer.model(f"{VEHICLES}Models/Car{k}", car_variant(k))
        writer.prefab(f"{VEHICLES}Car/{k}", A.node(f"Car{k}", components=[A.mesh(model)]))
    # The extra-passenger coach lives in the scene; its model is shared from here.
    return writer.model(f"{VEHICLES}Models/Coach", bus(S.PURPLE, S.GOLD) + [box(0, 3.65, 0, 2.0, 0.4, 3.0, S.GOLD)])
