// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/geraetepixel.h"

#include <cmath>

int Geraetekante(int kante, double faktor)
{
    // A fill covers the device pixels whose centres it contains.
    return static_cast<int>(std::ceil(kante * faktor - 0.5));
}

double Strichversatz(double faktor)
{
    if (!(faktor > 0))
        return 0;
    // The stroke, `faktor` device pixels wide, then reaches from 1 / (2 faktor) device pixels
    // before the picture pixel to as far before its end: the centres inside are exactly its own.
    return 0.5 - 0.5 / (faktor * faktor);
}
