"""Rows of the plane, route, chest, offline-manager and shop-building tables."""

import economy as E


def plane_rows():
    return [{
        "PlaneId": p.id,
        "PlaneName": f"PlaneName_{p.id}",
        "PlaneDescribe": f"PlaneDescribe_{p.grade}_{p.mastery}",
        "PlaneGrade": p.grade,
        "PlaneMastery": p.mastery,
        "LevelUpConsume": E.STAR_COPIES[p.grade],
        "PlaneAddition": p.addition,
    } for p in E.planes()]


def line_rows():
    # The route name is its own language key, written in English: the routes panel shows the name as
    # it stands and the departure ticker translates it, so both read well.
    return [{
        "LineId": line.id,
        "LineName": line.name,
        "LineMastery": line.mastery,
        "LinesTicket": line.ticket,
        "LockLevel": line.lock_level,
        "LockGold": line.lock_gold,
    } for line in E.LINES]


def chest_weights(box):
    """Whole-number weight of every plane in the chest's draw, by the chest's grade shares."""
    planes = E.planes()
    weights = {}
    for grade, share in E.CHEST_GRADE_SHARE[box].items():
        of_grade = [p for p in planes if p.grade == grade]
        if share == 0:
            continue
        per_plane = max(1, round(E.CHEST_WEIGHT_TOTAL * share / 100 / len(of_grade)))
        for p in of_grade:
            weights[p.id] = per_plane
    return weights


def shop_box_rows():
    planes = E.planes()
    rows = []
    for box in sorted(E.CHEST_GRADE_SHARE):
        weights = chest_weights(box)
        rows.append({
            "BoxId": box,
            "PlaneList": [p.id for p in planes if p.grade == E.CHEST_PLAIN_GRADE[box]],
            "ChestPlaneList": list(weights),
            "PlaneChanceList": list(weights.values()),
        })
    return rows


def manager_rows():
    return [{"ManagerId": i, "ManagerName": f"ManagerName_{i}", "ManagerDescribe": f"ManagerDescribe_{i}",
             "WorkTime": hours} for i, _, hours in E.MANAGERS]


def building_rows():
    return [{"BulidId": i, "BulidName": f"BulidName_{i}", "BulidDescribe": f"BulidDescribe_{i}"}
            for i, _ in E.BUILDINGS]
