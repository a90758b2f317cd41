#!/usr/bin/env python3
"""Draws the program's own pictures of the ADR danger labels (64 x 64 PNG) into
transport/core/adr/adrznacky: a diamond in the label's colours with the class number
in its lower corner. Run from the repository root."""
import struct
import zlib
from pathlib import Path

S = 64
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
ORANGE, RED, GREEN = (255, 128, 0), (220, 20, 30), (0, 150, 70)
BLUE, YELLOW = (0, 90, 180), (255, 220, 0)

FONT = {  # 3 x 5 digits
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    ".": ["0", "0", "0", "0", "1"],
}

# name: (upper colour, lower colour, text, text colour, stripes)
LABELS = {
    "ZN1123": (ORANGE, ORANGE, "1", BLACK, None), "ZN14": (ORANGE, ORANGE, "1.4", BLACK, None),
    "ZN15": (ORANGE, ORANGE, "1.5", BLACK, None), "ZN16": (ORANGE, ORANGE, "1.6", BLACK, None),
    "ZN21B": (RED, RED, "2", WHITE, None), "ZN21C": (RED, RED, "2", BLACK, None),
    "ZN22B": (GREEN, GREEN, "2", WHITE, None), "ZN22C": (GREEN, GREEN, "2", BLACK, None),
    "ZN23": (WHITE, WHITE, "2", BLACK, None), "ZN3B": (RED, RED, "3", WHITE, None),
    "ZN3C": (RED, RED, "3", BLACK, None), "ZN41": (WHITE, WHITE, "4", BLACK, RED),
    "ZN42": (WHITE, RED, "4", BLACK, None), "ZN43B": (BLUE, BLUE, "4", WHITE, None),
    "ZN43C": (BLUE, BLUE, "4", BLACK, None), "ZN51": (YELLOW, YELLOW, "5.1", BLACK, None),
    "ZN52": (RED, YELLOW, "5.2", BLACK, None), "ZN61": (WHITE, WHITE, "6", BLACK, None),
    "ZN62": (WHITE, WHITE, "6", BLACK, None), "ZN7A": (WHITE, WHITE, "7", BLACK, None),
    "ZN7B": (YELLOW, WHITE, "7", BLACK, None), "ZN7C": (YELLOW, WHITE, "7", BLACK, None),
    "ZN7E": (WHITE, WHITE, "7", BLACK, None), "ZN8": (WHITE, BLACK, "8", WHITE, None),
    "ZN9": (WHITE, WHITE, "9", BLACK, BLACK),
}


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", S, S, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def text(pixels, s, colour, scale=2):
    width = sum(len(FONT[ch][0]) + 1 for ch in s) - 1
    x0, y0 = S // 2 - width * scale // 2, 46
    for ch in s:
        glyph = FONT[ch]
        for gy, line in enumerate(glyph):
            for gx, bit in enumerate(line):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[y0 + gy * scale + dy][x0 + gx * scale + dx] = colour + (255,)
        x0 += (len(glyph[0]) + 1) * scale


def label(upper, lower, t, tcolour, stripes):
    c = S / 2 - 0.5
    pixels = [[(0, 0, 0, 0)] * S for _ in range(S)]
    for y in range(S):
        for x in range(S):
            d = abs(x - c) + abs(y - c)
            if d > 32:  # the corners touch the picture's edges: the sign is the picture
                continue
            if d > 30 or 27 < d <= 28:
                pixels[y][x] = BLACK + (255,)
                continue
            colour = upper if y < S // 2 else lower
            if stripes and y < S // 2 and (x // 4) % 2 == 0:
                colour = stripes
            pixels[y][x] = colour + (255,)
    text(pixels, t, tcolour)
    return pixels


def arrows():
    pixels = [[WHITE + (255,)] * S for _ in range(S)]
    for cx in (20, 44):
        for y in range(22, 54):
            for x in range(cx - 3, cx + 3):
                pixels[y][x] = BLACK + (255,)
        for y in range(8, 22):
            half = (y - 8) // 2 + 1
            for x in range(cx - half, cx + half):
                pixels[y][x] = BLACK + (255,)
    for y in range(56, 60):
        for x in range(8, 56):
            pixels[y][x] = BLACK + (255,)
    return pixels


out = Path("transport/core/adr/adrznacky")
out.mkdir(parents=True, exist_ok=True)
(out / "ZN11.png").write_bytes(png(arrows()))
for name, tvar in LABELS.items():
    (out / f"{name}.png").write_bytes(png(label(*tvar)))
