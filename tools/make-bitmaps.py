#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures and writes them into res/:

  res/bitmaps/128.bmp  the toolbar strip: 17 buttons of 17 x 17 pixels, 16 colours
  res/bitmaps/143.bmp  the splash picture: 190 x 177 pixels, 24 bits per pixel
  res/bitmaps/144.bmp  the radiant marker: 12 x 12 pixels, 16 colours, black around it
  res/icons/vesk.png, res/icons/vesk-16.png  the application icon, 32 x 32 and 16 x 16
  packaging/icons/vesk-SIZE.png, packaging/icons/vesk.svg  the same icon for the desktop's
      icon theme: PNGs of 16 to 256 pixels and a scalable drawing of the same shapes

Standard library only, and deterministic: the same script always writes the same bytes.
Run from anywhere: python3 tools/make-bitmaps.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)

# The classic 16-colour palette, in its usual order.
CLASSIC16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)


# ---------------------------------------------------------------------------------------------
# .bmp and .png writers

def bmp_bytes(width, height, bits, rows, palette=None):
    """A Windows bitmap file. rows[y] is the top-down row y: palette indices for 4 bits per
    pixel, (r, g, b) tuples for 24. Stored bottom-up, each row padded to 4 bytes."""
    stride = (width * bits + 31) // 32 * 4
    body = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                line.append(hi << 4 | lo)
        elif bits == 24:
            for r, g, b in row:
                line += bytes((b, g, r))
        else:
            raise ValueError(bits)
        line += bytes(stride - len(line))
        body += line
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in (palette or []))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body), 2835, 2835,
                       0, 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + table + bytes(body)


def png_bytes(width, height, rgba_rows):
    """A minimal PNG: 8-bit RGBA, no filtering."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rgba_rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def write(relpath, data):
    path = os.path.join(ROOT, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------------
# Drawing on a grid of palette indices

class Canvas:
    def __init__(self, width, height, fill):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills x0..x1, y0..y1 inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def line(self, x0, y0, x1, y1, c):
        """Bresenham, both ends drawn."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, fill, outline=None):
        """Fills the pixels whose centres lie inside the polygon, then marks the fill's edge."""
        inside = [[_inside(points, x + 0.5, y + 0.5) for x in range(self.w)]
                  for y in range(self.h)]
        for y in range(self.h):
            for x in range(self.w):
                if not inside[y][x]:
                    continue
                edge = any(not (0 <= x + dx < self.w and 0 <= y + dy < self.h)
                           or not inside[y + dy][x + dx]
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.set(x, y, outline if edge and outline is not None else fill)

    def disc(self, cx, cy, r, fill, outline=None):
        """A disc around the pixel centre (cx, cy) (half-pixel values allowed)."""
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x - cx, y - cy)
                if d <= r - 1 and outline is not None:
                    self.set(x, y, fill)
                elif d <= r:
                    self.set(x, y, outline if outline is not None else fill)

    def ring(self, cx, cy, r_in, r_out, c):
        for y in range(self.h):
            for x in range(self.w):
                if r_in <= math.hypot(x - cx, y - cy) <= r_out:
                    self.set(x, y, c)

    def pattern(self, x0, y0, rows, colours):
        """Stamps a small picture: one string per row, '.' leaves the pixel."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.set(x0 + dx, y0 + dy, colours[ch])


def _inside(points, x, y):
    result = False
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def star_points(cx, cy, r_out, r_in, spikes=5, turn=-math.pi / 2):
    pts = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / spikes
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------------------------
# Toolbar strip: one function per button, in button order, each drawing a 17 x 17 cell.

CELL = 17


def btn_observe_start(c):
    # A green "play" triangle.
    c.polygon([(4, 2), (4, 15), (14.5, 8.5)], LIME, GREEN)


def btn_observe_end(c):
    # A red stop square.
    c.rect(3, 3, 13, 13, RED)
    c.frame(3, 3, 13, 13, MAROON)


def btn_show_radiant(c):
    # A yellow burst of eight rays around a red centre.
    c.polygon(star_points(8.5, 8.5, 8.4, 4.6, spikes=8, turn=0), YELLOW, OLIVE)
    c.disc(8, 8, 2.3, RED)


def btn_report(c):
    # A sheet with a turned corner and lines of a list.
    c.polygon([(3, 1), (11, 1), (14, 4), (14, 16), (3, 16)], WHITE, BLACK)
    c.pattern(10, 1, ["#...", "##..", "#s#.", "#ss#"], {"#": BLACK, "s": SILVER})
    for y in (5, 7, 9, 11, 13):
        c.set(5, y, NAVY)
        c.hline(7, 12 if y % 4 == 1 else 10, y, GREY)


def btn_settings(c):
    # Three sliders with their knobs at different places.
    for y, knob in ((3, 10), (8, 5), (13, 8)):
        c.hline(2, 14, y, GREY)
        c.hline(2, 14, y + 1, WHITE)
        c.rect(knob - 1, y - 2, knob + 1, y + 2, BLUE)
        c.frame(knob - 1, y - 2, knob + 1, y + 2, NAVY)


def magnifier(c, plus):
    c.line(10, 11, 14, 15, BLACK)
    c.line(11, 11, 15, 15, MAROON)
    c.line(10, 12, 14, 16, MAROON)
    c.disc(6.5, 6.5, 5.2, WHITE, BLACK)
    c.ring(6.5, 6.5, 3.3, 4.1, CYAN)
    c.hline(4, 9, 6, BLACK)
    c.hline(4, 9, 7, BLACK)
    if plus:
        c.rect(6, 4, 7, 9, BLACK)


def btn_zoom_in(c):
    magnifier(c, True)


def btn_zoom_out(c):
    magnifier(c, False)


ARROW_UP = [(8.5, 2), (15, 8.5), (11, 8.5), (11, 15), (6, 15), (6, 8.5), (2, 8.5)]


def arrow(c, transform):
    c.polygon([transform(x, y) for x, y in ARROW_UP], BLUE, NAVY)


def btn_move_up(c):
    arrow(c, lambda x, y: (x, y))


def btn_move_down(c):
    arrow(c, lambda x, y: (x, CELL - y))


def btn_move_right(c):
    arrow(c, lambda x, y: (CELL - y, x))


def btn_move_left(c):
    arrow(c, lambda x, y: (y, x))


def limit_star(c):
    c.polygon(star_points(7, 8.6, 7, 2.9), YELLOW, OLIVE)


def btn_limit_up(c):
    # More stars: a star with a green plus, cleared around it.
    limit_star(c)
    c.rect(10, 0, 16, 6, SILVER)
    c.pattern(11, 0, ["..##..", "..##..", "######", "######", "..##..", "..##.."], {"#": GREEN})


def btn_limit_down(c):
    # Fewer stars: a star with a red minus.
    limit_star(c)
    c.rect(10, 1, 16, 4, SILVER)
    c.pattern(11, 2, ["######", "######"], {"#": RED})


LETTER_A = [
    "..##..",
    ".#..#.",
    "#....#",
    "#....#",
    "######",
    "#....#",
    "#....#",
]


def btn_star_names(c):
    # A star with its name beside it.
    c.polygon(star_points(5, 5.7, 5, 2), YELLOW, OLIVE)
    c.pattern(9, 8, LETTER_A, {"#": NAVY})
    c.hline(1, 7, 14, GREY)
    c.hline(1, 5, 12, GREY)


def btn_constellation_names(c):
    # Lines of text, the first one bold like a name.
    c.pattern(1, 1, ["#####.#######", "#####.#######"], {"#": NAVY})
    c.hline(1, 15, 6, BLACK)
    c.hline(1, 12, 9, BLACK)
    c.hline(1, 14, 12, BLACK)
    c.hline(1, 9, 15, BLACK)
    for y in (6, 9, 12, 15):
        for x in range(4, 16, 5):
            c.set(x, y, SILVER)


def small_star(c, x, y):
    c.pattern(x - 2, y - 2, ["..k..", ".kyk.", "kywyk", ".kyk.", "..k.."],
              {"k": BLACK, "y": YELLOW, "w": WHITE})


def btn_constellation_lines(c):
    # Three stars joined by lines.
    pts = [(3, 13), (8, 3), (14, 10)]
    c.line(*pts[0], *pts[1], BLUE)
    c.line(*pts[1], *pts[2], BLUE)
    for x, y in pts:
        small_star(c, x, y)


QUESTION = [
    "..####..",
    ".##..##.",
    ".##..##.",
    ".....##.",
    "....##..",
    "...##...",
    "...##...",
    "........",
    "...##...",
    "...##...",
]


def btn_about(c):
    # A question mark in a speech balloon.
    c.disc(8, 7.5, 7.2, WHITE, NAVY)
    c.polygon([(3, 12), (2, 16.5), (7, 13.5)], WHITE, NAVY)
    c.rect(3, 12, 5, 13, WHITE)
    c.pattern(4, 3, QUESTION, {"#": BLUE})


BUTTONS = [
    btn_observe_start, btn_observe_end, btn_show_radiant, btn_report, btn_settings,
    btn_zoom_in, btn_zoom_out, btn_move_up, btn_move_down, btn_move_right, btn_move_left,
    btn_limit_up, btn_limit_down, btn_star_names, btn_constellation_names,
    btn_constellation_lines, btn_about,
]


def toolbar():
    rows = [[] for _ in range(CELL)]
    for draw in BUTTONS:
        cell = Canvas(CELL, CELL, SILVER)
        draw(cell)
        for y in range(CELL):
            rows[y] += cell.px[y]
    return bmp_bytes(CELL * len(BUTTONS), CELL, 4, rows, CLASSIC16)


# ---------------------------------------------------------------------------------------------
# Radiant marker: a yellow burst with a grey core, centred on pixel (6, 6), on black.

def radiant():
    c = Canvas(12, 12, BLACK)
    for dx, dy in ((1, 0), (0, 1)):
        for s in (-1, 1):
            c.line(6 + s * dx * 2, 6 + s * dy * 2, 6 + s * dx * 5, 6 + s * dy * 5, YELLOW)
    for dx, dy in ((1, 1), (1, -1)):
        for s in (-1, 1):
            c.line(6 + s * dx * 2, 6 + s * dy * 2, 6 + s * dx * 4, 6 + s * dy * 4, YELLOW)
    c.pattern(5, 5, [".#.", "#@#", ".#."], {"#": GREY, "@": SILVER})
    return bmp_bytes(12, 12, 4, c.px, CLASSIC16)


# ---------------------------------------------------------------------------------------------
# Splash picture: a night sky with a meteor and the product's name.

class Rand:
    """A small linear congruential generator, so the picture never depends on Python's."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x80000000


# 5 x 7 glyphs of the few letters the splash writes.
FONT = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def advance(ch):
    """Glyph width plus spacing; the full stop is narrow."""
    return 4 if ch == "." else 6


def text_mask(text, scale):
    """The pixels of text at the given scale, as a set of (x, y) from the text's top left."""
    mask = set()
    x0 = 0
    for ch in text:
        for gy, row in enumerate(FONT[ch]):
            for gx, v in enumerate(row):
                if v == "#":
                    for sy in range(scale):
                        for sx in range(scale):
                            mask.add((x0 + gx * scale + sx, gy * scale + sy))
        x0 += advance(ch) * scale
    return mask


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def add(img, x, y, colour, amount):
    if 0 <= x < len(img[0]) and 0 <= y < len(img) and amount > 0:
        img[y][x] = tuple(min(255.0, img[y][x][i] + colour[i] * amount) for i in range(3))


def splash():
    w, h = 190, 177
    top, bottom = (2, 3, 14), (14, 30, 72)
    img = [[mix(top, bottom, (y / (h - 1)) ** 1.6) for _ in range(w)] for y in range(h)]
    rnd = Rand(1967)

    # Stars of a few brightnesses, a little bluish or yellowish.
    for _ in range(230):
        x, y = int(rnd.next() * w), int(rnd.next() * h)
        b = rnd.next() ** 3
        tint = (0.85, 0.9, 1.0) if rnd.next() < 0.6 else (1.0, 0.95, 0.8)
        colour = tuple(255 * t for t in tint)
        add(img, x, y, colour, 0.25 + 0.75 * b)
        if b > 0.45:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                add(img, x + dx, y + dy, colour, 0.45 * b)
        if b > 0.8:
            for d in (2, 3):
                for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
                    add(img, x + dx, y + dy, colour, 0.5 * b / d)

    # The meteor: a bright head low on the right, its train fading up to the left.
    hx, hy, tx, ty = 150.0, 96.0, 42.0, 18.0
    length = math.hypot(hx - tx, hy - ty)
    ux, uy = (hx - tx) / length, (hy - ty) / length
    for y in range(h):
        for x in range(w):
            along = (x - tx) * ux + (y - ty) * uy
            across = abs(-(x - tx) * uy + (y - ty) * ux)
            if along < 0 or along > length + 3:
                continue
            t = min(along / length, 1.0)
            width = 0.5 + 1.6 * t
            if across > width + 1:
                continue
            fall = max(0.0, 1 - across / (width + 1))
            colour = mix((90, 200, 150), (255, 255, 235), t ** 3)
            add(img, x, y, colour, fall * t ** 1.8)
    for y in range(int(hy) - 6, int(hy) + 7):
        for x in range(int(hx) - 6, int(hx) + 7):
            d = math.hypot(x - hx, y - hy)
            add(img, x, y, (255, 250, 230), max(0.0, 1 - d / 5.5) ** 2)

    # A dark line of hills along the bottom.
    for x in range(w):
        ridge = h - 14 - 6 * math.sin(x / 23.0) - 3 * math.sin(x / 7.3 + 1)
        for y in range(int(ridge), h):
            img[y][x] = (3, 5, 9)

    # The names: "vesk" large, "Orvane 1.3" below it, each with a soft shadow.
    def draw_text(text, scale, y0, colour):
        mask = text_mask(text, scale)
        width = max(x for x, _ in mask) + 1
        x0 = (w - width) // 2
        for x, y in mask:
            for dx, dy in ((1, 1), (2, 2)):
                px, py = x0 + x + dx, y0 + y + dy
                if 0 <= px < w and 0 <= py < h:
                    img[py][px] = mix(img[py][px], (0, 0, 0), 0.6)
        for x, y in mask:
            img[y0 + y][x0 + x] = colour

    draw_text("vesk", 4, 106, (235, 240, 255))
    draw_text("Orvane 1.3", 2, 140, (150, 190, 255))

    rows = [[tuple(int(v + 0.5) for v in px) for px in row] for row in img]
    return bmp_bytes(w, h, 24, rows)


# ---------------------------------------------------------------------------------------------
# Application icon: a meteor crossing a dark blue tile, over a yellow star.

def icon(size):
    ss = 4  # samples per pixel side
    rows = []
    k = size / 32.0
    star = star_points(10 * k, 23 * k, 7.5 * k, 3.1 * k)
    hx, hy, tx, ty = 17 * k, 15 * k, 29 * k, 3 * k
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    px, py = x + (sx + 0.5) / ss, y + (sy + 0.5) / ss
                    colour, alpha = icon_sample(px / k, py / k, star, k, (hx, hy, tx, ty))
                    for i in range(3):
                        acc[i] += colour[i] * alpha
                    acc[3] += alpha
            n = ss * ss
            a = acc[3] / n
            colour = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            row.append(tuple(int(v + 0.5) for v in colour) + (int(a * 255 + 0.5),))
        rows.append(row)
    return png_bytes(size, size, rows)


def icon_sample(x, y, star, k, meteor):
    """Colour and coverage at (x, y) in 32-pixel units."""
    # Rounded tile.
    r = 6.0
    cx, cy = min(max(x, r), 32 - r), min(max(y, r), 32 - r)
    if math.hypot(x - cx, y - cy) > r:
        return (0, 0, 0), 0.0
    colour = mix((10, 14, 40), (24, 48, 110), y / 32)
    if math.hypot(x - cx, y - cy) > r - 1.2:
        colour = (60, 90, 170)
    # Star.
    if _inside([(px / k, py / k) for px, py in star], x, y):
        colour = (255, 220, 40)
    # Meteor: a train widening towards the head at the lower left.
    hx, hy, tx, ty = (v / k for v in meteor)
    length = math.hypot(hx - tx, hy - ty)
    ux, uy = (hx - tx) / length, (hy - ty) / length
    along = (x - tx) * ux + (y - ty) * uy
    across = abs(-(x - tx) * uy + (y - ty) * ux)
    if 0 <= along <= length:
        t = along / length
        if across < 0.5 + 2.2 * t:
            colour = mix(colour, (200, 255, 230), 0.3 + 0.7 * t)
    if math.hypot(x - hx, y - hy) < 3.0:
        colour = (255, 255, 255)
    return colour, 1.0


# The icon's shapes as a drawing, in the same 32-unit square: tile, rim, star, train and head.
def icon_svg():
    def hexc(c):
        return "#%02x%02x%02x" % c
    star = " ".join("%.3f,%.3f" % p for p in star_points(10, 23, 7.5, 3.1))
    hx, hy, tx, ty = 17, 15, 29, 3
    length = math.hypot(hx - tx, hy - ty)
    ux, uy = (hx - tx) / length, (hy - ty) / length
    nx, ny = -uy, ux
    train = [(tx + nx * 0.5, ty + ny * 0.5), (hx + nx * 2.7, hy + ny * 2.7),
             (hx - nx * 2.7, hy - ny * 2.7), (tx - nx * 0.5, ty - ny * 0.5)]
    train = " ".join("%.3f,%.3f" % p for p in train)
    glow = hexc((200, 255, 230))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        '  <defs>\n'
        '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="32" gradientUnits="userSpaceOnUse">\n'
        '      <stop offset="0" stop-color="%s"/>\n'
        '      <stop offset="1" stop-color="%s"/>\n'
        '    </linearGradient>\n'
        '    <linearGradient id="train" x1="%d" y1="%d" x2="%d" y2="%d" gradientUnits="userSpaceOnUse">\n'
        '      <stop offset="0" stop-color="%s" stop-opacity="0.3"/>\n'
        '      <stop offset="1" stop-color="%s" stop-opacity="1"/>\n'
        '    </linearGradient>\n'
        '  </defs>\n'
        '  <rect x="0.6" y="0.6" width="30.8" height="30.8" rx="5.4" fill="url(#sky)"'
        ' stroke="%s" stroke-width="1.2"/>\n'
        '  <polygon points="%s" fill="%s"/>\n'
        '  <polygon points="%s" fill="url(#train)"/>\n'
        '  <circle cx="%d" cy="%d" r="3" fill="#ffffff"/>\n'
        '</svg>\n'
    ) % (hexc((10, 14, 40)), hexc((24, 48, 110)), tx, ty, hx, hy, glow, glow,
         hexc((60, 90, 170)), star, hexc((255, 220, 40)), train, hx, hy)


# The sizes of the desktop icon theme's PNGs.
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    write("res/bitmaps/128.bmp", toolbar())
    write("res/bitmaps/143.bmp", splash())
    write("res/bitmaps/144.bmp", radiant())
    write("res/icons/vesk.png", icon(32))
    write("res/icons/vesk-16.png", icon(16))
    for size in THEME_SIZES:
        write("packaging/icons/vesk-%d.png" % size, icon(size))
    write("packaging/icons/vesk.svg", icon_svg().encode())


if __name__ == "__main__":
    main()
