// SPDX-License-Identifier: GPL-3.0-or-later
// What the charts show, as plain values: the exact curves of the three motions and the axes'
// ranges with round tick steps.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/messreihe.h"

#include <QList>
#include <QPointF>
#include <vector>

struct Messzeile;
struct Zeichenauswahl;
enum class Bewegung;
enum class Groesse;

// Each motion's curves from t = 0 to tEnde in equal pieces; points (t in s, cm or cm/s).
struct Kurven {
    QList<QPointF> x; // of the throw and of the uniform motion
    QList<QPointF> yWurf;
    QList<QPointF> yFall;
    QList<QPointF> yGleichf;
    QList<QPointF> vyWurf;
    QList<QPointF> vyFall;
    QList<QPointF> vyGleichf;
};
Kurven BerechneKurven(float vx, float vy, float tEnde, int stuecke, int g = erdG);
// One motion's curve of x, y or vy; none for the throw in air, which has marks alone, nor for
// the fall's x, which stays 0.
const QList<QPointF>& Kurve(const Kurven& kurven, Bewegung b, Groesse groesse);

// An axis from `von` to `bis` in steps of 1, 2 or 5 times a power of ten, with `striche` tick
// marks and `stellen` decimals in its labels.
struct Achsteilung {
    double von = 0;
    double bis = 1;
    int striche = 2;
    int stellen = 0;
    bool operator==(const Achsteilung&) const = default;
};
// The smallest such axis that holds min..max, with at most `hoechstens` steps. A span of zero
// is widened around its value.
Achsteilung Teilung(double min, double max, int hoechstens = 6);

// The four axes of the charts for the rows and the curves up to the last row, holding the
// motions in `auswahl`, the measured series' points in x and y, and 0; with no rows and no
// series, axes that show a throw's first second. With
// `bisher`, the axes grow while rows come in: an axis that still holds everything is kept,
// one that does not gets room for half as much again, so a run changes its axes a few times
// rather than at every flash.
struct Achsen {
    Achsteilung t, x, y, vy;
    bool operator==(const Achsen&) const = default;
};
Achsen AchsenFuer(const std::vector<Messzeile>& zeilen, const Kurven& kurven,
                  const Zeichenauswahl& auswahl, const Messreihe& reihe,
                  const Achsen* bisher = nullptr);

// The points a chart draws of a large series, whose marks would cover each other: beyond
// `hoechstens` points, of those falling into one cell of a grid of `spalten` × `zeilen` over
// their bounding box only the first, in their order. Marks that stand alone stay.
QList<QPointF> Ausgeduennt(const QList<QPointF>& punkte, qsizetype hoechstens, int spalten,
                           int zeilen);
