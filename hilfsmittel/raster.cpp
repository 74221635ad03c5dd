// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/raster.h"

#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/rasterweite.h"
#include "modell/zahltext.h"

#include <array>
#include <cmath>

namespace {

// The first grid line: the multiple of s nearest to `grenze` towards zero. The quotient in
// double: in float, a bound within an ulp of a multiple can round onto it.
float ErsteLinie(float grenze, float s)
{
    return static_cast<float>(std::trunc(double(grenze) / s) * s);
}

// Next line; stops a loop whose float sum no longer grows.
bool Weiter(float& wert, float s)
{
    const float neu = wert + s;
    if (neu == wert)
        return false;
    wert = neu;
    return true;
}

} // namespace

float ZeichneRasterlinien(Zeichner& zeichner, float xLinks, float xRechts, float yOben,
                          float yUnten)
{
    float s = 0;
    Rasterweite(yUnten, yOben, s);
    for (float x = ErsteLinie(xLinks, s); x < xRechts;) {
        zeichner.Linie(Zeichner::Strich::Raster, x, yOben, x, yUnten);
        if (!Weiter(x, s))
            break;
    }
    for (float y = ErsteLinie(yUnten, s); y < yOben;) {
        zeichner.Linie(Zeichner::Strich::Raster, xLinks, y, xRechts, y);
        if (!Weiter(y, s))
            break;
    }
    return s;
}

void ZeichneRaster(float xLinks, float xRechts, float yOben, float yUnten)
{
    SetzeGrenzenX(xLinks, xRechts);
    SetzeGrenzenY(yOben, yUnten);
    const float s = ZeichneRasterlinien(Bildzeichner(), xLinks, xRechts, yOben, yUnten);

    Beschriftung* const L_X1 = Zeichenziel.L_X1;
    Beschriftung* const L_x2 = Zeichenziel.L_x2;
    Beschriftung* const L_y1 = Zeichenziel.L_y1;
    Beschriftung* const L_Y2 = Zeichenziel.L_Y2;
    L_X1->show();
    L_x2->show();
    L_y1->show();
    L_Y2->show();
    L_X1->setzeText(RealText(s, 0, 0));
    L_x2->setzeText(RealText(-s, 0, 0));
    L_y1->setzeText(RealText(s, 0, 0));
    L_Y2->setzeText(RealText(-s, 0, 0));
    const int xAchse = yBild(0) + 10;
    L_X1->move(xBild(s) - L_X1->width() / 2, xAchse);
    L_x2->move(xBild(-s) - L_x2->width() / 2, xAchse);
    const int yAchse = xBild(0) + 10;
    L_y1->move(yAchse, yBild(s) - 5);
    L_Y2->move(yAchse, yBild(-s) - 5);
}
