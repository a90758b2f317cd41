#!/usr/bin/env python3
"""Draws the program's own pictures of the ADR marking of transport units (picture set
"Vozidla", 320 x 140 PNG) into transport/core/adr/vozidla: a side view of the unit with
its orange plates (plain, or with the hazard and UN numbers) and its placards.
A1_<typ>: carriage in packages, A2_<typ>: carriage in bulk (typ 0 = no vehicle chosen,
1 lorry, 2 lorry with trailer, 3 lorry with a large container), A4 tank vehicle,
A5 multi-compartment tank vehicle, A6 tank container. Run from the repository root."""
import struct
import zlib
from pathlib import Path

W, H = 320, 140
WHITE, BLACK, GREY, DARK = (255, 255, 255), (0, 0, 0), (170, 170, 175), (90, 90, 95)
ORANGE, RED, BLUE, SKY = (255, 128, 0), (220, 20, 30), (40, 80, 160), (190, 220, 245)

DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    "?": ["111", "001", "011", "000", "010"],
}


class Picture:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def put(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, border=None):
        for y in range(y0, y1):
            for x in range(x0, x1):
                edge = border and (x in (x0, x1 - 1) or y in (y0, y1 - 1))
                self.put(x, y, border if edge else c)

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def wheel(self, cx, cy=112):
        self.disc(cx, cy, 11, BLACK)
        self.disc(cx, cy, 4, GREY)

    def text(self, x0, y0, s, c=BLACK):
        for ch in s:
            for gy, line in enumerate(DIGITS[ch]):
                for gx, bit in enumerate(line):
                    if bit == "1":
                        self.put(x0 + gx, y0 + gy, c)
            x0 += 4

    def plate(self, x, y, numbered=False):
        """An orange plate 22 x 16; a numbered one carries the hazard and UN numbers."""
        self.rect(x, y, x + 22, y + 16, ORANGE, BLACK)
        if numbered:
            self.rect(x + 1, y + 7, x + 21, y + 9, BLACK)
            self.text(x + 7, y + 1, "??")
            self.text(x + 3, y + 10, "????")

    def placard(self, cx, cy, r=7):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = abs(x - cx) + abs(y - cy)
                if d <= r:
                    self.put(x, y, BLACK if d >= r - 1 else RED)

    def cab(self, x, front_plate=True):
        """A cab facing right at x .. x + 44 with its front plate."""
        self.rect(x, 50, x + 44, 104, BLUE, BLACK)
        self.rect(x + 22, 56, x + 40, 74, SKY, BLACK)
        self.rect(x + 2, 100, x + 46, 106, DARK)
        self.wheel(x + 26)
        if front_plate:
            self.plate(x + 44, 84)

    def body(self, x0, x1, y0=40):
        self.rect(x0, y0, x1, 100, GREY, BLACK)

    def tank(self, x0, x1, compartments=1):
        self.rect(x0, 46, x1, 98, GREY, BLACK)
        for i in range(1, compartments):
            xs = x0 + (x1 - x0) * i // compartments
            self.rect(xs, 46, xs + 1, 98, BLACK)

    def chassis(self, x0, x1):
        self.rect(x0, 100, x1, 106, DARK)


def lorry(pic, bulk, trailer=False, container=False):
    if trailer:
        pic.body(20, 120)
        pic.chassis(20, 120)
        pic.wheel(45), pic.wheel(95)
        pic.rect(120, 96, 134, 99, DARK)
        pic.body(134, 230)
        pic.chassis(134, 230)
        pic.wheel(200)
        pic.cab(230)
        pic.plate(2, 84)
        if bulk:
            pic.placard(70, 70), pic.placard(180, 70), pic.placard(12, 62)
        return
    if container:
        pic.chassis(40, 230)
        pic.rect(48, 36, 226, 98, (200, 120, 60), BLACK)
        for x in range(60, 226, 14):
            pic.rect(x, 40, x + 1, 94, BLACK)
        pic.wheel(70), pic.wheel(100)
        pic.cab(230)
        pic.plate(20, 84)
        pic.placard(137, 60)
        pic.placard(38, 56)
        if bulk:
            pic.plate(160, 72, numbered=True)
        return
    pic.body(60, 230)
    pic.chassis(60, 230)
    pic.wheel(90), pic.wheel(120)
    pic.cab(230)
    pic.plate(38, 84)
    if bulk:
        pic.placard(145, 70), pic.placard(50, 62)


def generic(pic, bulk):
    """No vehicle chosen: the plates alone, front and rear."""
    pic.text(8, 8, "?")
    pic.plate(80, 60)
    pic.plate(220, 60)
    pic.rect(102, 67, 218, 69, GREY)
    if bulk:
        pic.placard(160, 40)


def tank_vehicle(pic, compartments):
    pic.tank(50, 228, compartments)
    pic.chassis(50, 230)
    pic.wheel(80), pic.wheel(110)
    pic.cab(230)
    if compartments == 1:
        pic.plate(28, 84, numbered=True)
        pic.placard(140, 72), pic.placard(40, 62)
    else:
        pic.plate(28, 84)
        width = (228 - 50) // compartments
        for i in range(compartments):
            x = 50 + i * width
            pic.plate(x + width // 2 - 11, 52, numbered=True)
            pic.placard(x + width // 2, 84)


def tank_container(pic):
    pic.chassis(40, 230)
    pic.rect(46, 34, 228, 98, (230, 230, 230), BLACK)
    pic.rect(56, 42, 218, 94, GREY, BLACK)
    pic.wheel(70), pic.wheel(100)
    pic.cab(230, front_plate=False)
    pic.plate(120, 50, numbered=True)
    pic.placard(170, 66), pic.placard(34, 60)


def png(pic):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pic.px)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


out = Path("transport/core/adr/vozidla")
out.mkdir(parents=True, exist_ok=True)
for kind in (1, 2):
    for typ in range(4):
        pic = Picture()
        if typ == 0:
            generic(pic, kind == 2)
        else:
            lorry(pic, kind == 2, trailer=typ == 2, container=typ == 3)
        (out / f"A{kind}_{typ}.png").write_bytes(png(pic))
for name, draw in (("A4", lambda p: tank_vehicle(p, 1)), ("A5", lambda p: tank_vehicle(p, 3)),
                   ("A6", tank_container)):
    pic = Picture()
    draw(pic)
    (out / f"{name}.png").write_bytes(png(pic))
