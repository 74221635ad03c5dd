// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/szene.h"

#include "Hauptprogramm/form1.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/raster.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/abbildung.h"
#include "modell/bewegung.h"
#include "modell/messwerte.h"
#include "modell/zahltext.h"

#include <QToolButton>
#include <cmath>

TSzene Szene;

namespace {

Leinwand& Zeichenflaeche()
{
    return Zeichenziel.Bild->leinwand();
}

QString Zentimeter(float wert)
{
    return IntText(RundeGerade(wert), 0) + QStringLiteral("cm");
}

// The direction indicator, 1000 pixels long from the origin, so it reaches past every edge.
void Richtungszeiger(int grad)
{
    const long double a = Bogenmass(grad);
    const int x0 = xBild(0);
    const int y0 = yBild(0);
    Leinwand& leinwand = Zeichenflaeche();
    leinwand.GeheZu(x0, y0);
    leinwand.LinieZu(x0 + static_cast<int>(RundeGerade(double(1000 * std::cos(a)))),
                     y0 - static_cast<int>(RundeGerade(double(1000 * std::sin(a)))));
}

bool OhneZeiger(int grad)
{
    return grad == 0 || grad == 90;
}

} // namespace

void Grundwerte()
{
    Szene.vgleichf = 200;
    Szene.dt = 0.1f;
    Szene.yMax = 150;
    Szene.Hoehe = 0;
    Szene.Winkel = 0;
    Szene.WinkelAlt = -1;
    Szene.xUrsprung = 0.1f;
    Szene.yUrsprung = 0.1f;
    Szene.FaktZeit = 1;
    Szene.BahnGezeigt = false;
}

Parameter Parameterwerte(const TSzene& szene)
{
    return {szene.vgleichf, szene.Winkel, szene.Hoehe, szene.yMax, szene.dt, szene.FaktZeit};
}

void Rahmen()
{
    TForm1& f = *Form1;
    Szene.yOben = static_cast<float>(double(Szene.yMax) * Szene.yUrsprung);
    f.L_yOben->setzeText(Zentimeter(Szene.yOben));
    Szene.yUnten = static_cast<float>(-(1.0 - Szene.yUrsprung) * Szene.yMax);
    f.L_yUnten->setzeText(Zentimeter(Szene.yUnten));
    SetzeGrenzenY(Szene.yOben, Szene.yUnten);

    Szene.xLinks = static_cast<float>(-double(Szene.xUrsprung) * WeltBreite());
    Szene.xRechts = static_cast<float>((1.0 - Szene.xUrsprung) * WeltBreite());
    f.L_xRechts->setzeText(Zentimeter(Szene.xRechts));
    f.L_xLinks->setzeText(Zentimeter(Szene.xLinks));
    SetzeGrenzenX(Szene.xLinks, Szene.xRechts);

    if (f.Auswahl().raster) {
        ZeichneRaster(Szene.xLinks, Szene.xRechts, Szene.yOben, Szene.yUnten);
    } else {
        f.L_X1->hide();
        f.L_x2->hide();
        f.L_y1->hide();
        f.L_Y2->hide();
    }

    Linie(0, Szene.yOben, 0, Szene.yUnten);
    Linie(Szene.xRechts, 0, Szene.xLinks, 0);
    const auto boden = static_cast<float>(-Szene.Hoehe);
    Linie(Szene.xRechts, boden, Szene.xLinks, boden);

    // Drawn by inversion, so drawing the old indicator again erases it.
    Leinwand& leinwand = Zeichenflaeche();
    leinwand.stiftmodus = Leinwand::Stiftmodus::NichtXor;
    if (Szene.Winkel != Szene.WinkelAlt) {
        if (Szene.WinkelAlt > 0 && Szene.WinkelAlt != 90)
            Richtungszeiger(Szene.WinkelAlt);
        if (!OhneZeiger(Szene.Winkel))
            Richtungszeiger(Szene.Winkel);
        Szene.WinkelAlt = Szene.Winkel;
    }
    leinwand.stiftmodus = Leinwand::Stiftmodus::Kopieren;

    const int rechtsDerYAchse = xBild(0) + 10;
    f.L_yUnten->move(rechtsDerYAchse, f.L_yUnten->y());
    f.L_yOben->move(rechtsDerYAchse, f.L_yOben->y());
    const int unterDerXAchse = yBild(0) + 10;
    f.L_xRechts->move(f.L_xRechts->x(), unterDerXAchse);
    f.L_xLinks->move(f.L_xLinks->x(), unterDerXAchse);
}

void Startgeschwindigkeit()
{
    const long double a = Bogenmass(Szene.Winkel);
    Szene.vx = static_cast<float>(Szene.vgleichf * std::cos(a));
    Szene.vy = static_cast<float>(Szene.vgleichf * std::sin(a));
}

void Marke(float x, float y)
{
    Leinwand& leinwand = Zeichenflaeche();
    leinwand.pinselfarbe = Qt::black;
    const int spalte = xBild(x);
    const int zeile = yBild(y);
    leinwand.Ellipse(spalte - 5, zeile - 5, spalte + 5, zeile + 5);
}

void Blitz(float t)
{
    Startgeschwindigkeit();
    const Messzeile werte = Augenblick(Szene.vx, Szene.vy, t);
    const Zeichenauswahl auswahl = Form1->Auswahl();
    Messwerte().Anfuegen(werte);
    BlitzZeichnen(werte, auswahl);
}

void BlitzZeichnen(const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    const float x = werte.x;
    const float y = werte.yWurf;
    const float yf = werte.yFall;
    const float yGleichf = werte.yGleichf;
    if (auswahl.ueberl)
        Marke(x, y);
    if (auswahl.fall)
        Marke(0, yf);
    if (auswahl.gleichf)
        Marke(x, yGleichf);

    Leinwand& leinwand = Zeichenflaeche();
    const QColor farbe = leinwand.stiftfarbe;
    leinwand.stiftfarbe = Qt::white;
    if (auswahl.verbFall && auswahl.fall)
        Linie(0, yf, x, y);
    if (auswahl.verbGleich && auswahl.gleichf)
        Linie(x, yGleichf, x, y);
    leinwand.stiftfarbe = farbe;
}

void Nachzeichnen()
{
    if (!Szene.BahnGezeigt || !Form1->SB_Anpassen->isChecked())
        return;
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Startgeschwindigkeit();
    Messwerte().Neu(Szene.vx, Szene.vy, Form1->Auswahl());
    for (int i = 0; i <= 20; ++i)
        Blitz(static_cast<float>(i * double(Szene.dt)));
}
