"""A contact sheet of an atlas, for looking at the art: every sprite at its own size and at half
size (the 64-pixel view of a 128 icon) on a checkerboard, with its name underneath."""

from font import text_shape, text_width
from raster import Canvas, downsample, rgb

SHEET_WIDTH = 1800
LABEL = 14
GAP = 12


def _checker(width, height):
    out = bytearray(width * height * 4)
    light, dark = (206, 214, 226), (176, 186, 202)
    for y in range(height):
        for x in range(width):
            c = light if ((x // 16) + (y // 16)) % 2 == 0 else dark
            i = (y * width + x) * 4
            out[i:i + 4] = bytes((c[0], c[1], c[2], 255))
    return out


def _blit(sheet, sw, image, w, h, ox, oy):
    for y in range(h):
        for x in range(w):
            s = (y * w + x) * 4
            a = image[s + 3]
            if a == 0:
                continue
            d = ((oy + y) * sw + ox + x) * 4
            for k in range(3):
                sheet[d + k] = (image[s + k] * a + sheet[d + k] * (255 - a)) // 255


def _label_pixels(text, width):
    canvas = Canvas(width, LABEL + 4)
    canvas.fill(text_shape(text, 2, 2, LABEL - 2, 1.8), rgb("#1c2333"))
    return canvas.to_rgba8()


def build(sprites):
    """sprites: list of (name, w, h, rgba). Returns (rgba, width, height)."""
    cells = []
    for name, w, h, rgba in sprites:
        shown, sw, sh = (rgba, w, h) if w <= 512 else downsample(rgba, w, h, 2)
        half, hw, hh = downsample(shown, sw, sh, 2)
        label_w = int(text_width(name, LABEL - 2)) + 6
        cell_w = max(sw + GAP + hw, label_w)
        cells.append((name, shown, sw, sh, half, hw, hh, cell_w, sh + LABEL + 8, label_w))
    placements, x, y, row_h = [], GAP, GAP, 0
    for cell in cells:
        if x + cell[7] + GAP > SHEET_WIDTH and x > GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        placements.append((cell, x, y))
        x += cell[7] + GAP * 2
        row_h = max(row_h, cell[8])
    height = y + row_h + GAP
    sheet = _checker(SHEET_WIDTH, height)
    for (name, shown, sw, sh, half, hw, hh, _cw, _ch, label_w), cx, cy in placements:
        _blit(sheet, SHEET_WIDTH, shown, sw, sh, cx, cy)
        _blit(sheet, SHEET_WIDTH, half, hw, hh, cx + sw + GAP, cy)
        _blit(sheet, SHEET_WIDTH, _label_pixels(name, label_w), label_w, LABEL + 4, cx, cy + sh + 2)
    return bytes(sheet), SHEET_WIDTH, height
