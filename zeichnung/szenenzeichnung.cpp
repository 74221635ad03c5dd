// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichnung/szenenzeichnung.h"

#include "hilfsmittel/raster.h"
#include "hilfsmittel/zeichner.h"
#include "zeichnung/fensterstand.h"

bool ZeigerGezeigt(int grad)
{
    return grad > 0 && grad != 90;
}

void ZeichneAchsen(Zeichner& zeichner, const TWeltfenster& welt, int hoehe)
{
    zeichner.Linie(Zeichner::Strich::Achse, 0, welt.Oben, 0, welt.Unten);
    zeichner.Linie(Zeichner::Strich::Achse, welt.Rechts, 0, welt.Links, 0);
    const auto boden = static_cast<float>(-hoehe);
    zeichner.Linie(Zeichner::Strich::Achse, welt.Rechts, boden, welt.Links, boden);
}

void ZeichneBlitz(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    if (werte.luft)
        zeichner.Ring(float(werte.luft->x), float(werte.luft->y));
    if (!werte.ideal)
        return;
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
    if (werte.luft)
        zeichner.Scheibe(3, float(werte.luft->x), float(werte.luft->y));
}

void ZeichneSzene(Zeichner& zeichner, const Fensterstand& stand)
{
    const TWeltfenster& w = stand.welt;
    if (stand.auswahl.raster)
        ZeichneRasterlinien(zeichner, w.Links, w.Rechts, w.Oben, w.Unten);
    ZeichneAchsen(zeichner, w, stand.werte.Hoehe);
    if (ZeigerGezeigt(stand.zeiger))
        zeichner.Richtungszeiger(stand.zeiger);
    for (const Messzeile& zeile : stand.zeilen)
        ZeichneBlitz(zeichner, zeile, stand.zeilenauswahl);
}
