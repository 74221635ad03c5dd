// SPDX-License-Identifier: GPL-3.0-or-later
// How far every scale of the window together may go: the screen's own ratio (the platform's
// and the desktop's), the factor the environment sets and the zoom asked for multiply, and
// their product is held where the window still fits the screen.
#pragma once

#include <QSizeF>

struct Zoomgrenze {
    double faktor = 1;     // for QT_SCALE_FACTOR, on top of the screen's own ratio
    double gesamt = 1;     // device pixels per pixel of the window at factor 1
    double gewuenscht = 1; // the same, as asked for
    bool begrenzt = false; // true when `gesamt` lies below `gewuenscht`
};

// `gewuenscht`: the environment's factor times the zoom; `bildschirm`: the screen's own device
// pixel ratio, a value that is none counting as 1; `frei`: the screen's free area in device
// pixels; `fenster`: the window's size at factor 1. The product is lowered to the largest at
// which the window fits, never below 1 unless less is asked, which may undo some of the
// screen's own ratio.
Zoomgrenze BegrenzterZoom(double gewuenscht, double bildschirm, QSizeF frei, QSizeF fenster);
