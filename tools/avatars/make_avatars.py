#!/usr/bin/env python3
"""Draws the built-in avatar atlas: sprite "0" is the neutral placeholder,
"1" to "15" are friendly animal faces on coloured discs. Shapes are filled
with analytic anti-aliasing so the faces stay clean at small sizes. Writes
res/Avatars.png and res/Avatars.atlas (run from the repository root)."""
import json
import math
import os
import struct
import sys
import zlib

CELL = 128
COLS = 4
ROWS = 4
SIZE = CELL * COLS

# Shapes work in cell units 0..1, y downwards; each returns a signed distance
# in cell units (negative inside).


def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)
    m = min(rx, ry)

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca
        return (math.hypot(u / rx, v / ry) - 1.0) * m

    r = max(rx, ry)
    return sdf, (cx - r, cy - r, cx + r, cy + r)


def polygon(points):
    n = len(points)

    def sdf(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            d = min(d, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -d if inside else d

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return sdf, (min(xs), min(ys), max(xs), max(ys))


def segment(ax, ay, bx, by, w):
    ex, ey = bx - ax, by - ay

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        return math.hypot(x - ax - ex * t, y - ay - ey * t) - w

    return sdf, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w)


def smile(cx, cy, r, w):
    """The lower half of a ring: a smiling mouth."""

    def sdf(x, y):
        if y >= cy:
            return abs(math.hypot(x - cx, y - cy) - r) - w
        return min(math.hypot(x - cx - r, y - cy), math.hypot(x - cx + r, y - cy)) - w

    return sdf, (cx - r - w, cy - w, cx + r + w, cy + r + w)


def hexcol(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


INK = hexcol("3a2e2a")
WHITE = hexcol("ffffff")
CHEEK = hexcol("ff8fa3", 150)


def eyes(layers, y=0.50, gap=0.13, r=0.045):
    for side in (-1, 1):
        layers.append((circle(0.5 + side * gap, y, r), INK))
        layers.append((circle(0.5 + side * gap + 0.015, y - 0.017, r * 0.36), WHITE))


def cheeks(layers, y=0.60, gap=0.21):
    for side in (-1, 1):
        layers.append((ellipse(0.5 + side * gap, y, 0.05, 0.032), CHEEK))


def face(bg, head, ears, muzzle=None, extra=(), mouth=True, nose=INK, eye_y=0.50):
    layers = [(circle(0.5, 0.5, 0.49), hexcol(bg))]
    layers += ears
    layers.append((circle(0.5, 0.56, 0.30), hexcol(head)))
    layers += list(extra)
    if muzzle:
        layers.append((ellipse(0.5, 0.65, 0.14, 0.10), hexcol(muzzle)))
    eyes(layers, y=eye_y)
    cheeks(layers)
    if nose:
        layers.append((ellipse(0.5, 0.61, 0.035, 0.025), nose))
    if mouth:
        layers.append((smile(0.5, 0.64, 0.045, 0.011), INK))
    return layers


def round_ears(col, inner=None, y=0.31, gap=0.22, r=0.10):
    out = []
    for side in (-1, 1):
        out.append((circle(0.5 + side * gap, y, r), hexcol(col)))
        if inner:
            out.append((circle(0.5 + side * gap, y, r * 0.55), hexcol(inner)))
    return out


def pointy_ears(col, inner=None, spread=0.25, top=0.14):
    out = []
    for side in (-1, 1):
        base = 0.5 + side * spread
        out.append((polygon([(base - 0.11, 0.42), (base + side * 0.03, top), (base + 0.11, 0.42)]), hexcol(col)))
        if inner:
            out.append((polygon([(base - 0.06, 0.38), (base + side * 0.02, top + 0.08), (base + 0.06, 0.38)]),
                        hexcol(inner)))
    return out


def long_ears(col, inner):
    out = []
    for side in (-1, 1):
        x = 0.5 + side * 0.11
        out.append((ellipse(x, 0.22, 0.065, 0.17, side * 0.12), hexcol(col)))
        out.append((ellipse(x, 0.23, 0.032, 0.12, side * 0.12), hexcol(inner)))
    return out


def floppy_ears(col):
    return [(ellipse(0.5 + side * 0.29, 0.50, 0.08, 0.16, -side * 0.35), hexcol(col)) for side in (-1, 1)]


def inside_disc(shape):
    sdf, box = shape
    disc = circle(0.5, 0.5, 0.49)[0]
    return (lambda x, y: max(sdf(x, y), disc(x, y))), box


def placeholder():
    grey = hexcol("c9ced6")
    return [(circle(0.5, 0.5, 0.49), hexcol("eef0f3")),
            (circle(0.5, 0.40, 0.17), grey),
            (inside_disc(ellipse(0.5, 0.88, 0.31, 0.24)), grey)]


def panda():
    patches = [(ellipse(0.5 + s * 0.13, 0.51, 0.075, 0.06, s * -0.5), INK) for s in (-1, 1)]
    layers = face("b8e0d2", "ffffff", round_ears("3a2e2a"), extra=patches)
    # White pupils on the dark patches.
    for side in (-1, 1):
        layers.append((circle(0.5 + side * 0.13, 0.50, 0.025), WHITE))
    return layers


def frog():
    layers = [(circle(0.5, 0.5, 0.49), hexcol("fde2a8"))]
    for side in (-1, 1):
        layers.append((circle(0.5 + side * 0.15, 0.36, 0.10), hexcol("7cc66a")))
    layers.append((ellipse(0.5, 0.60, 0.32, 0.24), hexcol("7cc66a")))
    for side in (-1, 1):
        layers.append((circle(0.5 + side * 0.15, 0.36, 0.065), WHITE))
    eyes(layers, y=0.37, gap=0.15, r=0.038)
    cheeks(layers, y=0.62, gap=0.20)
    layers.append((smile(0.5, 0.60, 0.09, 0.012), INK))
    return layers


def chick():
    layers = [(circle(0.5, 0.5, 0.49), hexcol("a9d6f5"))]
    layers.append((polygon([(0.44, 0.27), (0.49, 0.14), (0.53, 0.26)]), hexcol("ffd23f")))
    layers.append((circle(0.5, 0.55, 0.31), hexcol("ffd23f")))
    eyes(layers, y=0.50)
    cheeks(layers)
    layers.append((polygon([(0.44, 0.60), (0.56, 0.60), (0.5, 0.68)]), hexcol("ff9a3c")))
    return layers


def owl():
    layers = face("d9c7f0", "a47551", pointy_ears("a47551", spread=0.21, top=0.18), mouth=False, nose=None,
                  extra=[(circle(0.5 + s * 0.13, 0.50, 0.10), hexcol("f3e6d3")) for s in (-1, 1)])
    layers.append((polygon([(0.46, 0.59), (0.54, 0.59), (0.5, 0.67)]), hexcol("ffb238")))
    return layers


def penguin():
    layers = [(circle(0.5, 0.5, 0.49), hexcol("ffd6c9"))]
    layers.append((circle(0.5, 0.56, 0.31), hexcol("36465d")))
    layers.append((ellipse(0.5, 0.60, 0.22, 0.21), WHITE))
    layers.append((ellipse(0.5, 0.42, 0.08, 0.06), hexcol("36465d")))
    eyes(layers, y=0.52)
    cheeks(layers)
    layers.append((ellipse(0.5, 0.62, 0.06, 0.035), hexcol("ffa94d")))
    return layers


def tiger():
    stripes = [(segment(0.5, 0.28, 0.5, 0.36, 0.018), INK),
               (segment(0.23, 0.50, 0.30, 0.52, 0.015), INK), (segment(0.77, 0.50, 0.70, 0.52, 0.015), INK),
               (segment(0.24, 0.58, 0.30, 0.58, 0.013), INK), (segment(0.76, 0.58, 0.70, 0.58, 0.013), INK)]
    return face("c8e6a0", "ffa53d", round_ears("ffa53d", "fff1dc", r=0.09), muzzle="fff1dc", extra=stripes)


AVATARS = [
    placeholder,
    lambda: face("ffd59e", "f4a259", pointy_ears("f4a259", "ffd6c2")),                     # cat
    lambda: face("a8d8ea", "b07d56", round_ears("b07d56", "e6b98f"), muzzle="e9c9a6"),       # bear
    lambda: face("ffc8dd", "ffffff", long_ears("ffffff", "ffc2d1")),                        # rabbit
    panda,
    lambda: face("cde7b0", "f08a3e", pointy_ears("f08a3e", "fff3e6", spread=0.24, top=0.12),
                 muzzle="fff3e6"),                                                          # fox
    frog,
    chick,
    lambda: face("c6def1", "ffb3c1", round_ears("ffb3c1", "ff8fa3", y=0.30, r=0.08),
                 extra=[(ellipse(0.5, 0.64, 0.09, 0.065), hexcol("ff8fa3"))], nose=hexcol("d9536f")),  # pig
    lambda: face("f7d9c4", "aab4c3", round_ears("aab4c3", "ffc2d1", y=0.30, gap=0.25, r=0.13)),  # mouse
    owl,
    penguin,
    lambda: face("b5ead7", "d9a066", floppy_ears("8c5a3c"), muzzle="f3dcc0"),                # dog
    tiger,
    lambda: face("ffe5a0", "8fd3c8", round_ears("8fd3c8", "d9f4ef", r=0.085),
                 extra=[(circle(0.5, 0.30, 0.05), hexcol("ff9ab0"))]),                       # mint bear
    lambda: face("e2d4f8", "f6f0e8", pointy_ears("f6f0e8", "ffc2d1"),
                 extra=[(circle(0.60, 0.42, 0.09), hexcol("f3a55f"))]),                     # calico cat
]


def render(layers, pixels, ox, oy):
    for (sdf, (x0, y0, x1, y1)), (r, g, b, a) in layers:
        px0 = max(0, int(x0 * CELL) - 2)
        px1 = min(CELL, int(x1 * CELL) + 3)
        py0 = max(0, int(y0 * CELL) - 2)
        py1 = min(CELL, int(y1 * CELL) + 3)
        for py in range(py0, py1):
            row = pixels[oy + py]
            for px in range(px0, px1):
                d = sdf((px + 0.5) / CELL, (py + 0.5) / CELL) * CELL
                cover = 0.5 - d
                if cover <= 0:
                    continue
                k = min(1.0, cover) * a / 255.0
                base = row[ox + px]
                row[ox + px] = (base[0] + (r - base[0]) * k, base[1] + (g - base[1]) * k,
                                base[2] + (b - base[2]) * k, base[3] + (255 - base[3]) * k)


def write_png(path, pixels):
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((round(r), round(g), round(b), round(a)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                  chunk(b"IEND", b""))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "res"
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * SIZE for _ in range(SIZE)]
    sprites = []
    for number, draw in enumerate(AVATARS):
        col, row = number % COLS, number // COLS
        # Sprite rects count from the image's bottom-left corner.
        render(draw(), pixels, col * CELL, row * CELL)
        sprites.append({"name": str(number), "rect": [col * CELL, (ROWS - 1 - row) * CELL, CELL, CELL]})
    write_png(os.path.join(out_dir, "Avatars.png"), pixels)
    with open(os.path.join(out_dir, "Avatars.atlas"), "w") as out:
        json.dump({"image": "Avatars.png", "sprites": sprites}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
