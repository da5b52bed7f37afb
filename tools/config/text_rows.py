"""Rows of Config_Language and Config_Dialogue, and the check that every key the game asks for exists."""

import economy as E
import texts_content as C
import texts_game as G
import texts_ui as U
import tutorial as T
import validate

COLUMNS = ("English", "Chinese", "TraditionalChinese", "French", "German", "Italian", "Portuguese", "Spanish",
           "Japanese", "Russian", "Malaysian", "Indonesian")
ALL_PROPS = range(10000, 10018)

# Keys the code builds from a prefix and a number, or names directly (see the game's panels).
def code_keys():
    keys = {f"UpgradePartAttr_{p}" for p in ALL_PROPS} | {f"Tips_Not_{p}" for p in ALL_PROPS}
    keys |= {f"Task_{p}" for p in ALL_PROPS} | {f"Mastery_{m}" for m in range(5)}
    keys |= {f"UpgradeName_{m}" for m in range(11)} | {f"UpgradeBuildDescribe_{m}" for m in range(11)}
    keys |= {f"PlaneState_{s}" for s in range(3)} | {f"ShopGold_{i}" for i in range(6)}
    keys |= {f"Special_Architecture_{b}" for b, _ in E.BUILDINGS}
    keys |= {"Tips_Not_0", "None", "Boadring", "Not_Plane", "Plane_Fly_Gold_Describe", "UpgradeBuildConditions",
             "Level0", "Free", "Open", "Extra_Time", "Hour", "Fund_Tips", "未找到"}
    return keys


def with_model(family, model):
    return tuple(f"{word} {model}" for word in family)


def all_texts():
    texts = {}
    for prop in ALL_PROPS:
        name = G.PROP_NAMES[prop]
        texts[f"UpgradePartAttr_{prop}"] = name
        texts[f"Task_{prop}"] = G.TASK_PROP_WORDS.get(prop, name)
        texts[f"Tips_Not_{prop}"] = G.SHORTAGE.get(prop) or tuple(p.format(n) for p, n in zip(G.SHORTAGE_PATTERN, name))
    texts.update(G.FIXED)
    for module, name in C.MODULE_NAMES.items():
        texts[f"UpgradeName_{module}"] = name
        texts[f"UpgradeBuildDescribe_{module}"] = C.MODULE_DESCRIBE[module]
    for module in E.MODULES:
        texts[f"PartName_{module.id}_0"] = C.PART_NAMES.get((module.id, 0), C.MODULE_NAMES[module.id])
        texts[f"PartDescribe_{module.id}_0"] = C.PART_DESCRIBE[(module.id, 0)]
        for kind in module.parts:
            texts[f"PartName_{module.id}_{kind.id}"] = C.PART_NAMES[(module.id, kind.id)]
            texts[f"PartDescribe_{module.id}_{kind.id}"] = C.PART_DESCRIBE[(module.id, kind.id)]
    for plane in E.planes():
        texts[f"PlaneName_{plane.id}"] = with_model(C.PLANE_FAMILIES[plane.family], plane.model)
    for (grade, mastery), describe in C.PLANE_DESCRIBE.items():
        texts[f"PlaneDescribe_{grade}_{mastery}"] = describe
    texts.update(C.LINE_NAMES)
    for manager, (name, describe) in C.MANAGER_TEXTS.items():
        texts[f"ManagerName_{manager}"], texts[f"ManagerDescribe_{manager}"] = name, describe
    for building, (name, describe) in C.BUILDING_TEXTS.items():
        texts[f"BulidName_{building}"], texts[f"BulidDescribe_{building}"] = name, describe
    texts.update(U.UI_LABELS)
    return texts


def table_keys(tables):
    keys = set()
    for row in tables["Config_UpGrade"]:
        keys |= {row["TitleKey"], row["NameKey"], row["DescribeKey"]}
    keys |= {p[k] for p in tables["Config_Plane"] for k in ("PlaneName", "PlaneDescribe")}
    keys |= {l["LineName"] for l in tables["Config_Lines"]}
    keys |= {m[k] for m in tables["Config_OfflineManager"] for k in ("ManagerName", "ManagerDescribe")}
    keys |= {b[k] for b in tables["Config_ShopBuliding"] for k in ("BulidName", "BulidDescribe")}
    keys |= {t["TaskDescribeKey"] for t in tables["Config_Task"]}
    return keys


def language_rows(tables):
    texts = all_texts()
    missing = sorted((code_keys() | table_keys(tables)) - set(texts))
    validate.check(not missing, f"language keys without texts: {missing}")
    rows = []
    for key, values in texts.items():
        validate.check(len(values) == len(COLUMNS) and all(v.strip() for v in values),
                       f"text {key!r} needs {len(COLUMNS)} non-empty columns")
        rows.append({"Key": key, **dict(zip(COLUMNS, values))})
    return rows


def dialogue_rows():
    rows = []
    for index, s in sorted(T.STEPS.items()):
        text = T.LINES[s["line"]] if s["line"] else ("",) * len(COLUMNS)
        validate.check(len(text) == len(COLUMNS), f"tutorial line {s['line']} needs {len(COLUMNS)} columns")
        validate.check((s["kind"] in (0, 6)) == bool(s["line"]), f"tutorial step {index}: dialogue only on dialogue steps")
        validate.check(s["kind"] not in (2, 5, 6) or s["path"], f"tutorial step {index}: a pointing step needs an object path")
        module, part, part_index = s["part"]
        x, y, z = s["light"]
        rows.append({
            "Index": index,
            "DelayTime": float(s["delay"]),
            "CameraPos": s["kind"],
            "TimeScale": 1.0,
            "PartData": {"Module": module, "Id": part, "Index": part_index},
            "LightPos": {"x": float(x), "y": float(y), "z": float(z)},
            "ObjectPath": s["path"],
            **dict(zip(COLUMNS, text)),
        })
    kinds = {row["Index"]: row["CameraPos"] for row in rows}
    # The game reports steps 9-16 and moves on by itself after the flights of 17, 26, 34 and 56; the
    # upgrade panel starts the hints at 56 and 61.
    for index, kind in ((9, 3), (10, 4), (11, 4), (12, 4), (14, 4), (15, 4), (16, 4), (17, 3), (26, 3), (34, 3), (56, 3)):
        validate.check(kinds.get(index) == kind, f"tutorial step {index} must be of kind {kind}")
    validate.check(61 in kinds, "the route hint starts at step 61")
    # Each sequence runs without a gap from its first step to its end marker.
    for first in (0, 56):
        index = first
        while kinds.get(index, -1) >= 0:
            index += 1
        validate.check(kinds.get(index) == -1, f"the steps from {first} must run on to an end marker")
    return rows
