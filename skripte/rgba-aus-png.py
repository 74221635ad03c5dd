#!/usr/bin/env python3
# Writes each 8-bit RGBA PNG (non-interlaced) as the program's raw image beside it: "RGBA",
# width and height as 16-bit little-endian numbers, then the rows top to bottom with the bytes
# R, G, B, A of each pixel (not premultiplied). The program shows these images at start; it
# takes them as they lie in its resources, where a PNG costs inflating and undoing filters.
#   skripte/rgba-aus-png.py FILE.png...
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def zeilen(daten, breite, hoehe, bpp):
    zeilenlaenge = breite * bpp
    vorige = bytearray(zeilenlaenge)
    for r in range(hoehe):
        anfang = r * (zeilenlaenge + 1)
        art = daten[anfang]
        zeile = bytearray(daten[anfang + 1:anfang + 1 + zeilenlaenge])
        for i in range(zeilenlaenge):
            a = zeile[i - bpp] if i >= bpp else 0
            b = vorige[i]
            c = vorige[i - bpp] if i >= bpp else 0
            zeile[i] = (zeile[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[art]) & 0xFF
        yield bytes(zeile)
        vorige = zeile


def lies_png(name):
    roh = open(name, "rb").read()
    assert roh[:8] == b"\x89PNG\r\n\x1a\n", name
    idat, i = b"", 8
    while i < len(roh):
        (laenge,) = struct.unpack(">I", roh[i:i + 4])
        art, inhalt = roh[i + 4:i + 8], roh[i + 8:i + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, tiefe, farbart, _, _, verschraenkt = struct.unpack(">IIBBBBB", inhalt)
            assert (tiefe, farbart, verschraenkt) == (8, 6, 0), name
        elif art == b"IDAT":
            idat += inhalt
        i += 12 + laenge
    return breite, hoehe, list(zeilen(zlib.decompress(idat), breite, hoehe, 4))


def schreibe_rgba(name, breite, hoehe, zeilen_rgba):
    assert breite < 65536 and hoehe < 65536, name
    with open(name, "wb") as f:
        f.write(b"RGBA" + struct.pack("<HH", breite, hoehe) + b"".join(zeilen_rgba))


for name in sys.argv[1:]:
    assert name.endswith(".png"), name
    breite, hoehe, zeilen_rgba = lies_png(name)
    schreibe_rgba(name[:-4] + ".rgba", breite, hoehe, zeilen_rgba)
