#!/usr/bin/env python3
"""Draws the nine hazard pictograms of the identification sheets (the set "IlnoSymboly").

Each pictogram is a red-bordered diamond with a white field and a black symbol:
1 exploding bomb, 2 flame over circle, 3 flame, 4 corrosion, 5 exclamation mark,
6 skull and crossbones, 7 health hazard, 8 biohazard, 9 environment.
The shapes are described here in a unit square and filled by a small scanline
rasteriser with supersampling; the output is clp_N.png (720 px) and clp_small_N.png
(46 px) beside this script. Run it again after changing a shape:
    python3 kresli.py
"""
import math
import os
import struct
import zlib

BILA, CERNA, CERVENA = 0, 1, 2
BARVY = {BILA: (255, 255, 255), CERNA: (0, 0, 0), CERVENA: (230, 0, 0)}


class Platno:
    def __init__(self, n):
        self.n = n
        self.px = bytearray(n * n)  # colour index per pixel, white at start

    def _rozsah(self, y):
        return (y + 0.5) / self.n

    def polygon(self, body, barva):
        n = self.n
        hrany = list(zip(body, body[1:] + body[:1]))
        ymin = max(0, int(min(p[1] for p in body) * n))
        ymax = min(n - 1, int(max(p[1] for p in body) * n) + 1)
        for y in range(ymin, ymax + 1):
            yy = self._rozsah(y)
            xs = []
            for (x1, y1), (x2, y2) in hrany:
                if (y1 <= yy < y2) or (y2 <= yy < y1):
                    xs.append(x1 + (yy - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                xa = max(0, int(round(a * n)))
                xb = min(n, int(round(b * n)))
                if xb > xa:
                    self.px[y * n + xa:y * n + xb] = bytes([barva]) * (xb - xa)

    def elipsa(self, cx, cy, rx, ry, barva):
        body = [(cx + rx * math.cos(2 * math.pi * i / 96), cy + ry * math.sin(2 * math.pi * i / 96)) for i in range(96)]
        self.polygon(body, barva)

    def kruh(self, cx, cy, r, barva):
        self.elipsa(cx, cy, r, r, barva)

    def cara(self, p, q, sirka, barva):
        dx, dy = q[0] - p[0], q[1] - p[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d * sirka / 2, dx / d * sirka / 2
        self.polygon([(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)],
                     barva)

    def obdelnik(self, x1, y1, x2, y2, barva):
        self.polygon([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], barva)


def otoc(body, cx, cy, uhel):
    c, s = math.cos(uhel), math.sin(uhel)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in body]


def hvezda(cx, cy, r1, r2, cipu, natoceni=0.0):
    body = []
    for i in range(2 * cipu):
        r = r1 if i % 2 == 0 else r2
        a = natoceni + math.pi * i / cipu
        body.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return body


def plamen(cx, dole, vyska, sirka):
    """A flame: a drop-shaped body with two side tongues, as a closed outline."""
    h, w = vyska, sirka
    body = [
        (cx - 0.50 * w, dole), (cx - 0.58 * w, dole - 0.30 * h), (cx - 0.40 * w, dole - 0.62 * h),
        (cx - 0.30 * w, dole - 0.40 * h), (cx - 0.12 * w, dole - 0.78 * h), (cx + 0.05 * w, dole - h),
        (cx + 0.10 * w, dole - 0.70 * h), (cx + 0.30 * w, dole - 0.86 * h), (cx + 0.32 * w, dole - 0.55 * h),
        (cx + 0.48 * w, dole - 0.64 * h), (cx + 0.58 * w, dole - 0.30 * h), (cx + 0.50 * w, dole),
    ]
    return body


def kosoctverec(p):
    p.polygon([(0.5, 0.015), (0.985, 0.5), (0.5, 0.985), (0.015, 0.5)], CERVENA)
    p.polygon([(0.5, 0.085), (0.915, 0.5), (0.5, 0.915), (0.085, 0.5)], BILA)


def bomba(p):
    p.kruh(0.44, 0.58, 0.13, CERNA)
    p.cara((0.52, 0.47), (0.58, 0.40), 0.035, CERNA)
    p.polygon(hvezda(0.61, 0.35, 0.105, 0.045, 9, 0.2), CERNA)
    for (x, y) in ((0.30, 0.38), (0.70, 0.56), (0.47, 0.77)):
        p.polygon(hvezda(x, y, 0.045, 0.018, 6), CERNA)


def plamen_nad_kruhem(p):
    p.kruh(0.5, 0.62, 0.13, CERNA)
    p.kruh(0.5, 0.62, 0.075, BILA)
    p.polygon(plamen(0.5, 0.50, 0.28, 0.26), CERNA)
    p.obdelnik(0.33, 0.74, 0.67, 0.78, CERNA)


def plamen_sam(p):
    p.polygon(plamen(0.5, 0.68, 0.42, 0.30), CERNA)
    p.obdelnik(0.32, 0.70, 0.68, 0.745, CERNA)


def zirave(p):
    for x in (0.36, 0.58):
        p.polygon(otoc([(x - 0.035, 0.24), (x + 0.035, 0.24), (x + 0.035, 0.40), (x - 0.035, 0.40)], x, 0.32, -0.7),
                  CERNA)
        p.kruh(x + 0.08, 0.48, 0.02, CERNA)
        p.kruh(x + 0.08, 0.54, 0.015, CERNA)
    p.obdelnik(0.22, 0.62, 0.46, 0.66, CERNA)  # the surface
    p.polygon([(0.28, 0.619), (0.32, 0.648), (0.37, 0.619)], BILA)  # eaten into
    p.polygon([(0.54, 0.60), (0.78, 0.60), (0.78, 0.70), (0.58, 0.70), (0.54, 0.66)], CERNA)  # the hand
    p.polygon([(0.62, 0.60), (0.65, 0.56), (0.68, 0.60)], BILA)


def vykricnik(p):
    p.polygon([(0.455, 0.24), (0.545, 0.24), (0.525, 0.60), (0.475, 0.60)], CERNA)
    p.kruh(0.5, 0.69, 0.045, CERNA)


def lebka(p):
    for a in (0.6, -0.6):
        p.polygon(otoc([(0.33, 0.635), (0.67, 0.635), (0.67, 0.675), (0.33, 0.675)], 0.5, 0.655, a), CERNA)
        for s in (-1, 1):
            x = 0.5 + s * 0.165 * math.cos(a)
            y = 0.655 + s * 0.165 * math.sin(a)
            p.kruh(x, y - 0.018, 0.025, CERNA)
            p.kruh(x, y + 0.018, 0.025, CERNA)
    p.elipsa(0.5, 0.42, 0.14, 0.13, CERNA)
    p.obdelnik(0.42, 0.48, 0.58, 0.585, CERNA)
    p.elipsa(0.445, 0.43, 0.04, 0.045, BILA)
    p.elipsa(0.555, 0.43, 0.04, 0.045, BILA)
    p.polygon([(0.5, 0.47), (0.515, 0.505), (0.485, 0.505)], BILA)
    for x in (0.46, 0.50, 0.54):
        p.obdelnik(x - 0.006, 0.53, x + 0.006, 0.585, BILA)


def zdravi(p):
    p.kruh(0.5, 0.30, 0.075, CERNA)
    p.polygon([(0.33, 0.75), (0.33, 0.47), (0.40, 0.40), (0.60, 0.40), (0.67, 0.47), (0.67, 0.75)], CERNA)
    p.polygon(hvezda(0.5, 0.54, 0.11, 0.035, 8), BILA)


def biologicke(p):
    cx, cy = 0.5, 0.52
    for i in range(3):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        x, y = cx + 0.09 * math.cos(a), cy + 0.09 * math.sin(a)
        p.kruh(x, y, 0.12, CERNA)
    for i in range(3):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        x, y = cx + 0.125 * math.cos(a), cy + 0.125 * math.sin(a)
        p.kruh(x, y, 0.085, BILA)
    p.kruh(cx, cy, 0.075, CERNA)
    p.kruh(cx, cy, 0.04, BILA)
    for i in range(3):
        a = math.pi / 2 + i * 2 * math.pi / 3
        p.cara((cx, cy), (cx + 0.22 * math.cos(a), cy + 0.22 * math.sin(a)), 0.02, BILA)


def prostredi(p):
    p.cara((0.36, 0.70), (0.38, 0.36), 0.035, CERNA)  # the dead tree
    p.cara((0.375, 0.46), (0.26, 0.36), 0.022, CERNA)
    p.cara((0.38, 0.42), (0.48, 0.31), 0.022, CERNA)
    p.cara((0.37, 0.55), (0.27, 0.50), 0.018, CERNA)
    p.obdelnik(0.27, 0.70, 0.73, 0.725, CERNA)  # the ground
    p.elipsa(0.60, 0.62, 0.11, 0.045, CERNA)  # the dead fish
    p.polygon([(0.70, 0.62), (0.77, 0.58), (0.77, 0.66)], CERNA)
    p.kruh(0.53, 0.61, 0.012, BILA)


SYMBOLY = {1: bomba, 2: plamen_nad_kruhem, 3: plamen_sam, 4: zirave, 5: vykricnik, 6: lebka, 7: zdravi,
           8: biologicke, 9: prostredi}


def vykresli(cislo, velikost, vzorek):
    p = Platno(velikost * vzorek)
    kosoctverec(p)
    SYMBOLY[cislo](p)
    n = p.n
    radky = []
    for y in range(velikost):
        radek = bytearray([0])
        for x in range(velikost):
            r = g = b = 0
            for dy in range(vzorek):
                zaklad = (y * vzorek + dy) * n + x * vzorek
                for i in p.px[zaklad:zaklad + vzorek]:
                    c = BARVY[i]
                    r += c[0]
                    g += c[1]
                    b += c[2]
            k = vzorek * vzorek
            radek += bytes((r // k, g // k, b // k))
        radky.append(bytes(radek))
    return png(velikost, velikost, b"".join(radky))


def png(w, h, data):
    def blok(typ, obsah):
        return struct.pack(">I", len(obsah)) + typ + obsah + struct.pack(">I", zlib.crc32(typ + obsah) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + blok(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            blok(b"IDAT", zlib.compress(data, 9)) + blok(b"IEND", b""))


def main():
    slozka = os.path.dirname(os.path.abspath(__file__))
    for cislo in SYMBOLY:
        for jmeno, velikost, vzorek in ((f"clp_{cislo}.png", 720, 2), (f"clp_small_{cislo}.png", 46, 4)):
            with open(os.path.join(slozka, jmeno), "wb") as f:
                f.write(vykresli(cislo, velikost, vzorek))


if __name__ == "__main__":
    main()
