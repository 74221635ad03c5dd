// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/weltfenster.h"

#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/meldung.h"
#include "modell/abbildung.h"

#include <QCoreApplication>
#include <QString>

// Holds the one world window and drawing target that the free functions here share, and maps
// between centimetres and pixels using the current size of Zeichenziel.Bild. That pointer and both
// pairs of bounds must be set before anything is mapped or drawn. Lines go through xBild and yBild
// to the picture's canvas.
TWeltfenster Weltfenster;
TZeichenziel Zeichenziel;

namespace {

int Breite()
{
    return Zeichenziel.Bild->width();
}
int Hoehe()
{
    return Zeichenziel.Bild->height();
}

} // namespace

void SetzeGrenzenX(float xLinks, float xRechts)
{
    Weltfenster.Links = xLinks;
    Weltfenster.Rechts = xRechts;
}

void SetzeGrenzenY(float yOben, float yUnten)
{
    Weltfenster.Oben = yOben;
    Weltfenster.Unten = yUnten;
}

void PruefeGrenzen(double a, double b)
{
    // This only reports: nothing is returned, so the calling mapping goes on with the equal
    // bounds.
    if (a == b)
        ZeigeFehler(QCoreApplication::translate("Weltfenster", "Setze Grenzen nicht verwendet"),
                    QCoreApplication::translate("Weltfenster", "Lücke im Programm"));
}

int xBild(float x)
{
    PruefeGrenzen(Weltfenster.Links, Weltfenster.Rechts);
    return WeltZuBild(x, Weltfenster.Links, Weltfenster.Rechts, Breite());
}

int yBild(float y)
{
    PruefeGrenzen(Weltfenster.Oben, Weltfenster.Unten);
    return WeltZuBild(y, Weltfenster.Oben, Weltfenster.Unten, Hoehe());
}

float xWelt(int px)
{
    PruefeGrenzen(Weltfenster.Links, Weltfenster.Rechts);
    return BildZuWelt(px, Weltfenster.Links, Weltfenster.Rechts, Breite());
}

float yWelt(int py)
{
    PruefeGrenzen(Weltfenster.Oben, Weltfenster.Unten);
    return BildZuWelt(py, Weltfenster.Oben, Weltfenster.Unten, Hoehe());
}

void GeheZu(float x, float y)
{
    // The row is computed in its own statement because the order of evaluating arguments is not
    // fixed; equal vertical bounds are thus reported before horizontal ones.
    const int zeile = yBild(y);
    Zeichenziel.Bild->leinwand().GeheZu(xBild(x), zeile);
}

void LinieZu(float x, float y)
{
    const int zeile = yBild(y);
    Zeichenziel.Bild->leinwand().LinieZu(xBild(x), zeile);
}

void Linie(float x1, float y1, float x2, float y2)
{
    GeheZu(x1, y1);
    LinieZu(x2, y2);
}

float WeltBreite()
{
    return BreiteZuHoehe(Weltfenster.Oben, Weltfenster.Unten, Breite(), Hoehe());
}

void BildLoeschen(Bildfeld* bild)
{
    // Runs before either way of clearing, so the early return below cannot skip it.
    if (Zeichenziel.BeimLoeschen)
        Zeichenziel.BeimLoeschen();
    Leinwand& leinwand = bild->leinwand();
    if (Zeichenziel.Hintergrund) {
        const QImage grund = Zeichenziel.Hintergrund();
        // A background of another size than the canvas is not scaled; the picture is filled with
        // silver instead.
        if (grund.size() == leinwand.bild().size()) {
            leinwand.Zurueck(grund);
            return;
        }
    }
    // The fill uses the canvas's own brush, so colour and style are kept and put back for whatever
    // is drawn next.
    const QColor farbe = leinwand.pinselfarbe;
    const Qt::BrushStyle stil = leinwand.pinselstil;
    leinwand.pinselfarbe = QColor(192, 192, 192);
    leinwand.pinselstil = Qt::SolidPattern;
    leinwand.FuelleRechteck(0, 0, bild->width(), bild->height());
    leinwand.pinselfarbe = farbe;
    leinwand.pinselstil = stil;
}
