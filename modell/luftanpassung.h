// SPDX-License-Identifier: GPL-3.0-or-later
// The throw with air resistance fitted to a measured series: its drag together with its start
// point and start velocity, for a given g.
#pragma once

#include "modell/anpassung.h"
#include "modell/messreihe.h"

#include <QList>
#include <QPointF>
#include <QString>

// At the series' first time.
struct Luftwerte {
    double x0 = 0; // cm
    double y0 = 0; // cm, upward
    double vx = 0; // cm/s
    double vy = 0; // cm/s
    double k = 0;  // 1/m
};

struct Luftanpassung {
    QString fehler; // translated, why there are no values; empty when the fit succeeded
    Luftwerte werte;
    Luftwerte unsicherheiten;      // standard errors
    double mittlereAbweichung = 0; // cm, root mean square of the points' distances from the path
    // The best fit lies at k = 0: the series shows no drag that could be measured.
    bool ohneWiderstand = false;
    // The speed and angle at the first time, their errors with vx and vy's covariance.
    Schaetzwert v;      // cm/s
    Schaetzwert winkel; // degrees above the horizontal
};

// g in cm/s^2. k is never negative.
Luftanpassung PasseLuftwiderstandAn(const Messreihe& reihe, double g);

// The fit as the window "Anpassung" shows it, g given; each point's distance from the path.
// The series' times count from its first point, as the fit's do.
Anpassung AlsAnpassung(const Luftanpassung& luft, const Messreihe& reihe, double g);
// The fitted path at stuecke + 1 instants from 0 to ende s after the first time.
QList<QPointF> Luftbahnpunkte(const Luftwerte& werte, double g, double ende, int stuecke);
