// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's picture: its colours, and a direction indicator drawn by inversion, so drawing
// the old indicator again erases it.
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/abbildung.h"
#include "modell/bewegung.h"

#include <cmath>

namespace {

class Bitmapzeichner : public Zeichner
{
public:
    void Linie(Strich art, float x1, float y1, float x2, float y2) override
    {
        Leinwand& leinwand = Zeichenziel.Bild->leinwand();
        const QColor farbe = leinwand.stiftfarbe;
        if (art == Strich::Raster)
            leinwand.stiftfarbe = QColor(255, 255, 0);
        else if (art == Strich::Verbindung)
            leinwand.stiftfarbe = Qt::white;
        ::Linie(x1, y1, x2, y2);
        leinwand.stiftfarbe = farbe;
    }

    void Marke(float x, float y) override
    {
        Leinwand& leinwand = Zeichenziel.Bild->leinwand();
        leinwand.pinselfarbe = Qt::black;
        const int spalte = xBild(x);
        const int zeile = yBild(y);
        leinwand.Ellipse(spalte - 5, zeile - 5, spalte + 5, zeile + 5);
    }

    // 1000 pixels long from the origin, so it reaches past every edge.
    void Richtungszeiger(int grad) override
    {
        const long double a = Bogenmass(grad);
        const int x0 = xBild(0);
        const int y0 = yBild(0);
        Leinwand& leinwand = Zeichenziel.Bild->leinwand();
        const Leinwand::Stiftmodus modus = leinwand.stiftmodus;
        leinwand.stiftmodus = Leinwand::Stiftmodus::NichtXor;
        leinwand.GeheZu(x0, y0);
        leinwand.LinieZu(x0 + static_cast<int>(RundeGerade(double(1000 * std::cos(a)))),
                         y0 - static_cast<int>(RundeGerade(double(1000 * std::sin(a)))));
        leinwand.stiftmodus = modus;
    }
};

} // namespace

Zeichner& Bildzeichner()
{
    static Bitmapzeichner zeichner;
    return zeichner;
}
