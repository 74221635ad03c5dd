// SPDX-License-Identifier: GPL-3.0-or-later
// A family of throws at one speed, and its envelope: the boundary of every point a throw of
// that speed can reach. All from the origin, the ground line `hoehe` cm below it.
#pragma once

#include "modell/wurfbahn.h"

#include <QList>
#include <QPointF>
#include <array>

// The angles of the family, in degrees.
inline constexpr std::array<int, 5> scharwinkel{15, 30, 45, 60, 75};
// With air, the envelope is taken over throws this many degrees apart.
inline constexpr double huellwinkelschritt = 0.5;

// The highest point a throw of speed v reaches above x, without air: v^2/(2g) - g x^2/(2v^2)
// above the start.
double Huellhoehe(double v, double g, double x);

struct Scharbahn {
    int winkel = 0;
    QList<QPointF> punkte;
    QPointF scheitel; // where its label stands
};
// The throws of the family, each to the ground line or out of the picture.
QList<Scharbahn> Wurfschar(double v, double g, double k, double hoehe, const Bildgrenzen& grenzen);

// The envelope as a line from x = 0 to where it meets the ground line, or leaves the picture
// on its right. Without air the closed form; with air the upper boundary of the paths of
// every angle from 0° to 90° in steps of huellwinkelschritt, each integrated to its landing.
QList<QPointF> Einhuellende(double v, double g, double k, double hoehe, const Bildgrenzen& grenzen);
