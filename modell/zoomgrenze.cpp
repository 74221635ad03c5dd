// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/zoomgrenze.h"

#include "modell/befehlszeile.h"

#include <cmath>

// Multiplies the zoom asked for by the screen's ratio, lowers the product where needed, then
// divides the ratio out again.
Zoomgrenze BegrenzterZoom(double gewuenscht, double bildschirm, QSizeF frei, QSizeF fenster)
{
    const double eigen = std::isfinite(bildschirm) && bildschirm > 0 ? bildschirm : 1;
    Zoomgrenze grenze;
    grenze.gewuenscht = gewuenscht * eigen;
    grenze.gesamt = grenze.gewuenscht;
    if (!frei.isEmpty() && !fenster.isEmpty())
        grenze.gesamt = PassenderZoom(grenze.gewuenscht, frei.width(), frei.height(),
                                      fenster.width(), fenster.height());
    grenze.begrenzt = grenze.gesamt < grenze.gewuenscht;
    // An unlimited factor is passed on undivided, free of rounding. Asked 3 at ratio 2, held at 4
    // instead of 6, gives 2.
    grenze.faktor = grenze.begrenzt ? grenze.gesamt / eigen : gewuenscht;
    return grenze;
}
