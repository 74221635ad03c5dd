// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/szene.h"

#include "Hauptprogramm/form1.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/raster.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/abbildung.h"
#include "modell/bewegung.h"
#include "modell/kennwerte.h"
#include "modell/messwerte.h"
#include "modell/zahltext.h"

#include <QToolButton>
#include <cmath>
#include <limits>

TSzene Szene;

namespace {

QString Zentimeter(float wert)
{
    return IntText(RundeGerade(wert), 0) + QStringLiteral("cm");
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
    Szene.umgebung = {};
}

Parameter Parameterwerte(const TSzene& szene)
{
    return {szene.vgleichf, szene.Winkel,   szene.Hoehe,     szene.yMax,
            szene.dt,       szene.FaktZeit, szene.umgebung.g};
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

    Zeichner& bild = Bildzeichner();
    ZeichneAchsen(bild);

    // Drawn by inversion, so drawing the old indicator again erases it.
    if (Szene.Winkel != Szene.WinkelAlt) {
        if (ZeigerGezeigt(Szene.WinkelAlt))
            bild.Richtungszeiger(Szene.WinkelAlt);
        if (!OhneZeiger(Szene.Winkel))
            bild.Richtungszeiger(Szene.Winkel);
        Szene.WinkelAlt = Szene.Winkel;
    }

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
    Bildzeichner().Marke(x, y);
}

void Blitz(float t)
{
    Startgeschwindigkeit();
    const int g = Szene.umgebung.g;
    Messzeile werte = Augenblick(Szene.vx, Szene.vy, t, g);
    werte.genau = GenauerAugenblick(Szene.vgleichf, Szene.Winkel, Blitzzeit(t), g);
    const Zeichenauswahl auswahl = Form1->Auswahl();
    Messwerte().Anfuegen(werte);
    ZeichneBlitz(Bildzeichner(), werte, auswahl);
}

bool ZeigerGezeigt(int grad)
{
    return grad > 0 && grad != 90;
}

void ZeichneAchsen(Zeichner& zeichner)
{
    zeichner.Linie(Zeichner::Strich::Achse, 0, Szene.yOben, 0, Szene.yUnten);
    zeichner.Linie(Zeichner::Strich::Achse, Szene.xRechts, 0, Szene.xLinks, 0);
    const auto boden = static_cast<float>(-Szene.Hoehe);
    zeichner.Linie(Zeichner::Strich::Achse, Szene.xRechts, boden, Szene.xLinks, boden);
}

void ZeichneBlitz(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    const float x = werte.x;
    const float y = werte.yWurf;
    const float yf = werte.yFall;
    const float yGleichf = werte.yGleichf;
    if (auswahl.ueberl)
        zeichner.Marke(x, y);
    if (auswahl.fall)
        zeichner.Marke(0, yf);
    if (auswahl.gleichf)
        zeichner.Marke(x, yGleichf);
    if (auswahl.verbFall && auswahl.fall)
        zeichner.Linie(Zeichner::Strich::Verbindung, 0, yf, x, y);
    if (auswahl.verbGleich && auswahl.gleichf)
        zeichner.Linie(Zeichner::Strich::Verbindung, x, yGleichf, x, y);
}

void ZeichneScheiben(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    if (auswahl.ueberl)
        zeichner.Scheibe(0, werte.x, werte.yWurf);
    if (auswahl.fall)
        zeichner.Scheibe(1, 0, werte.yFall);
    if (auswahl.gleichf)
        zeichner.Scheibe(2, werte.x, werte.yGleichf);
}

void ZeichneSzene(Zeichner& zeichner, bool raster)
{
    if (raster)
        ZeichneRasterlinien(zeichner, Szene.xLinks, Szene.xRechts, Szene.yOben, Szene.yUnten);
    ZeichneAchsen(zeichner);
    if (ZeigerGezeigt(Szene.WinkelAlt))
        zeichner.Richtungszeiger(Szene.WinkelAlt);
    for (const Messzeile& zeile : Messwerte().zeilen())
        ZeichneBlitz(zeichner, zeile, Messwerte().auswahl());
}

void Nachzeichnen()
{
    if (!Szene.BahnGezeigt || !Form1->SB_Anpassen->isChecked())
        return;
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Startgeschwindigkeit();
    Messwerte().Neu(Szene.vx, Szene.vy, Form1->Auswahl(), Parameterwerte(Szene));
    if (!Form1->AmBodenAnhalten()) {
        for (int i = 0; i <= 20; ++i)
            Blitz(static_cast<float>(i * double(Szene.dt)));
        return;
    }
    // Stopped at the ground, the picture is the run's: every flash up to the landing, then the
    // landing's own, however many that are.
    const float landung = Landezeit();
    for (int i = 0;; ++i) {
        const auto t = static_cast<float>(i * double(Szene.dt));
        if (t >= landung)
            break;
        Blitz(t);
    }
    Landeblitz(landung);
}

float Landezeit()
{
    return static_cast<float>(BerechneKennwerte(Parameterwerte(Szene)).flugzeit);
}

void Landeblitz(float t)
{
    Startgeschwindigkeit();
    const int g = Szene.umgebung.g;
    Messzeile werte = Landung(Szene.vx, Szene.vy, t, Szene.Hoehe, g);
    werte.genau = GenaueLandung(Szene.vgleichf, Szene.Winkel, Szene.Hoehe,
                                BerechneKennwerte(Parameterwerte(Szene)).flugzeit, g);
    const Zeichenauswahl auswahl = Form1->Auswahl();
    Messwerte().Anfuegen(werte);
    ZeichneBlitz(Bildzeichner(), werte, auswahl);
}
