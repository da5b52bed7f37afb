"""Writes models and prefabs as the engine reads them (resources/, paths without extension)."""

import json
import os

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "resources"))
BLINK_MATERIAL = "Materials/Blink"
NORMAL_MATERIAL = "Materials/Normal"


class Writer:
    """Collects files, shares identical models between levels and writes everything at the end."""

    def __init__(self):
        self.files = {}
        self._models = {}

    def model(self, path, parts):
        """Registers a model; returns the path of an identical model written earlier, if any."""
        key = json.dumps(parts, sort_keys=True)
        if key in self._models:
            return self._models[key]
        self._models[key] = path
        self.files[path] = {"parts": parts}
        return path

    def prefab(self, path, node):
        self.files[path] = node

    def write(self):
        for path, document in sorted(self.files.items()):
            file = os.path.join(RESOURCES, path + ".json")
            os.makedirs(os.path.dirname(file), exist_ok=True)
            with open(file, "w", encoding="utf-8") as out:
                out.write(dumps(document))
                out.write("\n")


def dumps(document):
    """Compact JSON, one object per line where that keeps long files readable in diffs."""
    if isinstance(document, dict) and "parts" in document and len(document) == 1:
        return '{"parts": [\n' + ",\n".join(json.dumps(p) for p in document["parts"]) + "\n]}"
    return json.dumps(document, indent=1)


def node(name, position=None, rotation=None, components=None, children=None, active=True, tag=None, scale=None):
    out = {"name": name}
    if not active:
        out["active"] = False
    if tag:
        out["tag"] = tag
    if position is not None and any(abs(v) > 1e-9 for v in position):
        out["position"] = [round(float(v), 3) for v in position]
    if rotation is not None and any(abs(v) > 1e-9 for v in rotation):
        out["rotation"] = [round(float(v), 3) for v in rotation]
    if scale is not None:
        out["scale"] = scale
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def mesh(model_path, material=NORMAL_MATERIAL, color=None):
    component = {"type": "MeshRenderer", "model": model_path, "material": material}
    if color:
        component["color"] = color
    return component


def bounds(parts):
    """Axis-aligned bounds of a model (rotations ignored: good enough for tap boxes)."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for p in parts:
        size = p["size"] if isinstance(p["size"], list) else [p["size"]] * 3
        rotated = p.get("rotation") and any(abs(r) % 180 > 1 for r in p["rotation"])
        extent = [max(size) / 2] * 3 if rotated else [s / 2 for s in size]
        for axis in range(3):
            lo[axis] = min(lo[axis], p["position"][axis] - extent[axis])
            hi[axis] = max(hi[axis], p["position"][axis] + extent[axis])
    return lo, hi


def box_collider(lo, hi, min_height=0.3):
    hi = list(hi)
    hi[1] = max(hi[1], lo[1] + min_height)
    center = [round((a + b) / 2, 3) for a, b in zip(lo, hi)]
    size = [round(max(b - a, 0.1), 3) for a, b in zip(lo, hi)]
    return {"type": "BoxCollider", "center": center, "size": size}


def part_render(renderers, show=True, init_show=()):
    return {"type": "PartRender", "m_IsShow": show,
            "m_RendererTextureList": [{"PartRenderer": r, "BlinkMaterial": BLINK_MATERIAL, "NormalMaterial": NORMAL_MATERIAL}
                                      for r in renderers],
            "m_InitShowList": list(init_show)}
