// SPDX-License-Identifier: GPL-3.0-or-later
// The throw with air resistance fitted to a measured series: its drag together with its start
// point and start velocity, for a given g.
#pragma once

#include "modell/messreihe.h"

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
};

// g in cm/s^2.
Luftanpassung PasseLuftwiderstandAn(const Messreihe& reihe, double g);
