// SPDX-License-Identifier: GPL-3.0-or-later
// A throw's path from the origin as a line to draw: sampled in time up to where it reaches the
// ground line or leaves the picture, whichever comes first.
#pragma once

#include <QList>
#include <QPointF>

// The world the picture shows, in centimetres; the sides in any order.
struct Bildgrenzen {
    double links = 0;
    double rechts = 0;
    double oben = 0;
    double unten = 0;
    bool Innen(const QPointF& p) const;
};

// Points of a path along the flight; enough that the line looks smooth at any zoom.
inline constexpr int bahnpunkte = 400;

// The throw with start velocity (vx, vy) in cm/s, g in cm/s^2 and k in 1/m (0 without air),
// whose ground line lies `hoehe` cm below the start. From the start to its landing on the
// ground line; cut after the first point outside `grenzen` once it was inside, which the
// drawing clips. A throw never inside is kept whole, so the drawing shows nothing of it.
QList<QPointF> Wurfbahn(double vx, double vy, double g, double k, double hoehe,
                        const Bildgrenzen& grenzen);

// The time of flight to the ground line `hoehe` cm below the start, without air.
double Flugzeit(double vy, double g, double hoehe);
