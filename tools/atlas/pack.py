"""Packs rendered sprites into one atlas image and writes its JSON index.

Shelf packing: sprites sorted by height (then width, then name) fill rows left to right. The
smallest power-of-two image (at most 2048 x 2048) that holds them wins. Sprites are 2 px apart;
each sprite's edge pixels are repeated 1 px outwards into that gap so linear filtering at a
sprite's edge never blends in its neighbour or empty space.
"""

import json

PADDING = 2
MAX_SIZE = 2048
SIZES = (64, 128, 256, 512, 1024, 2048)


class AtlasFull(Exception):
    pass


def _shelf(items, width):
    """Positions {name: (x, y)} and the used height, or None when a sprite is wider than `width`."""
    x, y, row_h = PADDING, PADDING, 0
    places = {}
    for name, w, h in items:
        if w + 2 * PADDING > width:
            return None, 0
        if x + w + PADDING > width:
            x, y, row_h = PADDING, y + row_h + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        row_h = max(row_h, h)
    return places, y + row_h + PADDING


def layout(sizes):
    """sizes: {name: (w, h)} -> (width, height, {name: (x, y)})."""
    items = sorted(((n, w, h) for n, (w, h) in sizes.items()), key=lambda i: (-i[2], -i[1], i[0]))
    best = None
    for width in SIZES:
        places, used = _shelf(items, width)
        if places is None:
            continue
        height = next((s for s in SIZES if s >= used), None)
        if height is None:
            continue
        key = (width * height, abs(width - height), width)
        if best is None or key < best[0]:
            best = (key, width, height, places)
    if best is None:
        raise AtlasFull(f"{len(sizes)} sprites do not fit in {MAX_SIZE}x{MAX_SIZE}")
    return best[1], best[2], best[3]


def compose(width, height, places, images):
    """images: {name: (w, h, rgba)} -> the atlas RGBA bytes."""
    out = bytearray(width * height * 4)
    stride = width * 4
    for name, (x, y) in places.items():
        w, h, rgba = images[name]
        for row in range(-1, h + 1):
            src_row = min(max(row, 0), h - 1)
            src = rgba[src_row * w * 4:(src_row + 1) * w * 4]
            line = src[:4] + src + src[-4:]
            start = (y + row) * stride + (x - 1) * 4
            out[start:start + len(line)] = line
    return bytes(out)


def index_json(width, height, entries):
    """entries: list of (name, x, y, w, h, border or None) -> the index text, one sprite a line.

    Checks what the game's loader would reject, so a broken index never leaves this tool."""
    lines = []
    for name, x, y, w, h, border in sorted(entries, key=lambda e: e[0]):
        if not name or x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
            raise ValueError(f"sprite {name!r} at ({x}, {y}) size {w}x{h} lies outside the {width}x{height} atlas")
        item = {"name": name, "x": x, "y": y, "w": w, "h": h}
        if border:
            left, bottom, right, top = border
            if min(border) < 0 or left + right > w or bottom + top > h:
                raise ValueError(f"sprite {name!r}: nine-slice border {border} does not fit its {w}x{h} size")
            item["border"] = {"left": left, "bottom": bottom, "right": right, "top": top}
        lines.append("  " + json.dumps(item))
    return ('{\n "width": %d,\n "height": %d,\n "sprites": [\n' % (width, height) + ",\n".join(lines) + "\n ]\n}\n")
