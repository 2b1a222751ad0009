#!/usr/bin/env python3
"""An app icon: the sword picture centred on a rounded square of the panel colour.

    icon.py SWORD.png SIZE OUT.png
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, f"{path}: expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    out += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(out)


def main():
    sword, size, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    w, h, rows = read_png(sword)
    panel = (0x1E, 0x22, 0x30)
    radius = size // 6
    pixels = []
    ox, oy = (size - w) // 2, (size - h) // 2
    for y in range(size):
        line = bytearray()
        for x in range(size):
            # Rounded corners: outside the corner circles is clear.
            cx = min(max(x, radius), size - 1 - radius)
            cy = min(max(y, radius), size - 1 - radius)
            inside = (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
            r, g, b, a = (*panel, 255) if inside else (0, 0, 0, 0)
            sx, sy = x - ox, y - oy
            if inside and 0 <= sx < w and 0 <= sy < h:
                pr, pg, pb, pa = rows[sy][sx * 4:sx * 4 + 4]
                r = (pr * pa + r * (255 - pa)) // 255
                g = (pg * pa + g * (255 - pa)) // 255
                b = (pb * pa + b * (255 - pa)) // 255
            line += bytes((r, g, b, a))
        pixels.append(line)
    write_png(out, size, pixels)


if __name__ == "__main__":
    main()
