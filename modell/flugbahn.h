// SPDX-License-Identifier: GPL-3.0-or-later
// The exact path of each motion as the picture shows it: from the start to where the motion
// reaches the ground line or leaves the picture for good, with the throws' apex and landing.
#pragma once

#include <QList>
#include <QPointF>
#include <optional>

enum class Bewegung;
struct Parameter;

// The visible world in cm: x of the left and right edges, y of the top and bottom.
struct Bildgrenzen {
    double links = 0;
    double rechts = 0;
    double oben = 0;
    double unten = 0;
};

struct Flugbahn {
    // World points in cm from the start on, the last one where the path ends. Inside the
    // picture no two follow each other more than half a `schritt` apart.
    QList<QPointF> punkte;
    // Of the two throws alone: the apex where the throw rises, and the landing on the ground
    // line where it gets there before it leaves the picture.
    std::optional<QPointF> scheitel;
    std::optional<QPointF> landung;
};

// The path of `b` for the parameters, their g and their k; none for the throw in air without
// air. It runs as the marks do: until the motion leaves the picture for good, where it passes
// the right or left edge, the bottom on its way down, or, without gravity, the top on its way
// up (above the top a throw comes back); with `amBoden`, as a run that stops at the ground, no
// further than where it reaches the ground line.
Flugbahn BahnVon(Bewegung b, const Parameter& parameter, const Bildgrenzen& grenzen, double schritt,
                 bool amBoden);
