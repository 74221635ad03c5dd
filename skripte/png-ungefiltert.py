#!/usr/bin/env python3
# Rewrites 8-bit, non-interlaced PNG files with every row unfiltered (filter type 0), the
# pixels and all other chunks unchanged. The images the program reads at start decode in
# about half the instructions so: undoing the row filters (Up, Paeth) cost more than inflating.
#   skripte/png-ungefiltert.py FILE.png...
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def ungefiltert(daten, breite, hoehe, bpp):
    zeilenlaenge = breite * bpp
    vorige = bytearray(zeilenlaenge)
    aus = bytearray()
    for r in range(hoehe):
        anfang = r * (zeilenlaenge + 1)
        art = daten[anfang]
        zeile = bytearray(daten[anfang + 1:anfang + 1 + zeilenlaenge])
        for i in range(zeilenlaenge):
            a = zeile[i - bpp] if i >= bpp else 0
            b = vorige[i]
            c = vorige[i - bpp] if i >= bpp else 0
            zeile[i] = (zeile[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[art]) & 0xFF
        aus += b"\0" + zeile
        vorige = zeile
    return bytes(aus)


def chunk(art, inhalt):
    return (struct.pack(">I", len(inhalt)) + art + inhalt +
            struct.pack(">I", zlib.crc32(art + inhalt) & 0xFFFFFFFF))


for name in sys.argv[1:]:
    roh = open(name, "rb").read()
    assert roh[:8] == b"\x89PNG\r\n\x1a\n", name
    teile, idat, i = [], b"", 8
    while i < len(roh):
        (laenge,) = struct.unpack(">I", roh[i:i + 4])
        art, inhalt = roh[i + 4:i + 8], roh[i + 8:i + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, tiefe, farbart, _, _, verschraenkt = struct.unpack(">IIBBBBB", inhalt)
            assert tiefe == 8 and verschraenkt == 0, name
        if art == b"IDAT":
            if not idat:
                teile.append(None)  # where the one new IDAT goes
            idat += inhalt
        else:
            teile.append(chunk(art, inhalt))
        i += 12 + laenge
    bpp = {0: 1, 2: 3, 4: 2, 6: 4}[farbart]
    neu = chunk(b"IDAT", zlib.compress(ungefiltert(zlib.decompress(idat), breite, hoehe, bpp), 9))
    with open(name, "wb") as f:
        f.write(roh[:8] + b"".join(neu if t is None else t for t in teile))
