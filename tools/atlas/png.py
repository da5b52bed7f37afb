"""Writes 8-bit RGBA PNG files with zlib (no filtering: the atlases are mostly flat colour and
transparency, which deflate packs well on its own)."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(rgba, width, height):
    if len(rgba) != width * height * 4:
        raise ValueError(f"PNG data is {len(rgba)} bytes, expected {width * height * 4}")
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def write(path, rgba, width, height):
    with open(path, "wb") as f:
        f.write(encode(rgba, width, height))
