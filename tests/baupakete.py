#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the build list names every Debian package whose files the configure step uses.

Arguments: cmake, the source folder and an empty folder to configure in. The project is
configured there as ./run configures it, without the tests and their tools; the configure step
writes the files it found into gefundene-dateien.txt. A package counts as named when it is on
the list (skripte/baupakete) or is installed along with a listed package (a dependency,
followed through and through); otherwise the check fails and names it, with the file that needs
it.
"""
import os
import shutil
import subprocess
import sys

# Packages every machine of this kind has before the scripts install anything: the C library's
# headers and the base tools the compiler and CMake themselves use.
GRUNDPAKETE = {"libc6", "libc6-dev", "libc-dev-bin", "linux-libc-dev", "coreutils", "bash",
               "dpkg", "tar", "sed", "grep", "findutils", "diffutils"}
# Found by Qt's and CMake's own OpenGL and keyboard lookups when they happen to be installed,
# and used then, but not needed: they are looked for only as options.
BEI_GELEGENHEIT = {"libegl-dev", "libgles-dev", "libglu1-mesa-dev", "libxkbcommon-dev"}


def liste(pfad):
    pakete = set()
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.split("#", 1)[0].strip()
            if zeile:
                pakete.add(zeile)
    return pakete


def installiert():
    """Each installed package's dependencies and what it provides, by name without the arch."""
    aus = subprocess.run(
        ["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Status}\t${Pre-Depends}, "
         "${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    abhaengig, anbieter = {}, {}
    for zeile in aus.splitlines():
        name, status, abh, bietet = (zeile.split("\t") + ["", "", ""])[:4]
        if status != "installed":
            continue
        namen = set()
        for teil in abh.split(","):
            for wahl in teil.split("|"):
                wahl = wahl.strip().split(" ")[0].split(":")[0]
                if wahl:
                    namen.add(wahl)
        abhaengig[name] = namen
        for teil in bietet.split(","):
            virtuell = teil.strip().split(" ")[0]
            if virtuell:
                anbieter.setdefault(virtuell, set()).add(name)
    return abhaengig, anbieter


def huelle(start, abhaengig, anbieter):
    """Everything installing `start` brings along, as far as it is installed here."""
    gesehen, offen = set(), list(start)
    while offen:
        name = offen.pop()
        if name in gesehen:
            continue
        gesehen.add(name)
        for weiter in abhaengig.get(name, ()):
            offen.append(weiter)
            offen.extend(anbieter.get(weiter, ()))
    return gesehen


def frage_besitzer(pfade):
    """The packages that ship each path, asked of dpkg in one go; unknown paths are left out."""
    aus = subprocess.run(["dpkg-query", "-S", *pfade], capture_output=True, text=True).stdout
    besitz = {}
    for zeile in aus.splitlines():
        if zeile.startswith("diversion by") or ": " not in zeile:
            continue
        pakete, pfad = zeile.split(": ", 1)
        if pfad in pfade:
            besitz.setdefault(pfad, set()).update(
                name.strip().split(":")[0] for name in pakete.split(","))
    return besitz


def besitzer(dateien):
    """Each file's packages, also under its real path (alternatives) and without /usr (merged)."""
    kandidaten = {}
    for datei in dateien:
        echt = os.path.realpath(datei)
        kandidaten[datei] = [datei, echt] + [p[4:] for p in (datei, echt) if p.startswith("/usr/")]
    besitz = frage_besitzer(sorted({p for liste_ in kandidaten.values() for p in liste_}))
    return {datei: next((besitz[p] for p in wege if p in besitz), set())
            for datei, wege in kandidaten.items()}


def main():
    cmake, quelle, probe = sys.argv[1:4]
    shutil.rmtree(probe, ignore_errors=True)
    schritt = subprocess.run([cmake, "-S", quelle, "-B", probe, "-DBUILD_TESTING=OFF"],
                             capture_output=True, text=True)
    if schritt.returncode != 0:
        print(schritt.stdout, schritt.stderr, "FEHLER: der Konfigurationsschritt scheiterte")
        return 1
    listenname = os.path.join(quelle, "skripte", "baupakete")
    bauliste = liste(listenname)
    with open(os.path.join(probe, "gefundene-dateien.txt"), encoding="utf-8") as datei:
        gefunden = sorted({z.strip() for z in datei if z.strip()})
    if not gefunden:
        print("FEHLER: der Konfigurationsschritt hat keine Dateien aufgeschrieben")
        return 1
    abhaengig, anbieter = installiert()
    gedeckt = huelle(bauliste, abhaengig, anbieter) | GRUNDPAKETE | BEI_GELEGENHEIT
    fehlend = set()
    for datei, pakete in besitzer(gefunden).items():
        if not pakete:
            # Built or copied by hand: no package can be named for it.
            print(f"Hinweis: {datei} gehört keinem Paket")
            continue
        if not pakete & gedeckt:
            print(f"FEHLER: {' oder '.join(sorted(pakete))} fehlt in {listenname} "
                  f"(gebraucht für {datei})")
            fehlend.add(min(pakete))
    print(f"{len(gefunden)} Dateien geprüft; fehlende Pakete: {len(fehlend)}")
    return 1 if fehlend else 0


if __name__ == "__main__":
    sys.exit(main())
