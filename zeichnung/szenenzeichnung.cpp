// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichnung/szenenzeichnung.h"

#include "hilfsmittel/raster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/bewegungen.h"
#include "zeichnung/fensterstand.h"

// Turns a scene into calls on a Zeichner, which does the actual drawing. ZeichneSzene lays down
// the background and then hands each stored row to ZeichneBlitz, which splits it into marks,
// connecting lines and, if chosen, arrows. The helpers ask OrtIn for a motion's place in the row
// and pass over a motion that has none. Nothing is kept between calls, so the order of the calls
// alone decides what lies on top. ZeichneScheiben stands apart: ZeichneSzene doesn't call it.
bool ZeigerGezeigt(int grad)
{
    return grad > 0 && grad != 90;
}

void ZeichneAchsen(Zeichner& zeichner, const TWeltfenster& welt, int hoehe)
{
    zeichner.Linie(Zeichner::Strich::Achse, 0, welt.Oben, 0, welt.Unten);
    zeichner.Linie(Zeichner::Strich::Achse, welt.Rechts, 0, welt.Links, 0);
    // World y grows upwards, so a height of 150 puts the ground at y = -150; at height 0 it
    // coincides with the horizontal axis.
    const auto boden = static_cast<float>(-hoehe);
    zeichner.Linie(Zeichner::Strich::Achse, welt.Rechts, boden, welt.Links, boden);
}

namespace {

void Marken(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    for (const Bewegung b : zeichenfolge) {
        const auto ort = OrtIn(b, werte);
        if (!ort || !Gezeichnet(b, auswahl))
            continue;
        if (Stil(b).marke == Markenart::Ring)
            zeichner.Ring(ort->first, ort->second);
        else
            zeichner.Marke(ort->first, ort->second);
    }
}

// Each line from a motion's mark to the throw's, the sides of the parallelogram.
void Verbindungen(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    // Every line ends at the throw's place, so a row without one gets no lines at all.
    const auto wurf = OrtIn(Bewegung::Wurf, werte);
    if (!wurf)
        return;
    for (const Bewegung b : bewegungen) {
        const auto ort = OrtIn(b, werte);
        if (ort && VerbindungGezeichnet(b, auswahl))
            zeichner.Linie(Zeichner::Strich::Verbindung, ort->first, ort->second, wurf->first,
                           wurf->second);
    }
}

// Where each motion would be at the next flash if it kept its velocity; the throw's parts
// over all of them, so the thin arrows stay in sight.
void Pfeile(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl, float dt)
{
    for (const Bewegung b : zeichenfolge) {
        const auto ort = OrtIn(b, werte);
        const auto v = GeschwindigkeitIn(b, werte);
        // The tip is place plus velocity times dt: from (100, 50) with velocity (200, -100) and dt
        // 0.1 it lies at (120, 40).
        if (ort && v && Gezeichnet(b, auswahl))
            zeichner.Pfeil(Zeichner::Pfeilart::Geschwindigkeit, ort->first, ort->second,
                           ort->first + v->first * dt, ort->second + v->second * dt);
    }
    const auto ort = OrtIn(Bewegung::Wurf, werte);
    const auto v = GeschwindigkeitIn(Bewegung::Wurf, werte);
    if (!auswahl.zerlegen || !ort || !v || !Gezeichnet(Bewegung::Wurf, auswahl))
        return;
    const auto [x, y] = *ort;
    // With the same numbers the parts end at (120, 50) and (100, 40), the corners beside the whole
    // arrow's tip.
    zeichner.Pfeil(Zeichner::Pfeilart::Teil, x, y, x + v->first * dt, y);
    zeichner.Pfeil(Zeichner::Pfeilart::Teil, x, y, x, y + v->second * dt);
}

} // namespace

void ZeichneBlitz(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl,
                  float dt)
{
    // Without arrows the connecting lines come last and so lie over this flash's marks; with
    // arrows the marks come last.
    if (!auswahl.pfeile) {
        Marken(zeichner, werte, auswahl);
        Verbindungen(zeichner, werte, auswahl);
        return;
    }
    // The arrows lie over the connecting lines and under the marks, which stay whole.
    Verbindungen(zeichner, werte, auswahl);
    Pfeile(zeichner, werte, auswahl, dt);
    Marken(zeichner, werte, auswahl);
}

void ZeichneScheiben(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl)
{
    for (const Bewegung b : bewegungen) {
        const auto ort = OrtIn(b, werte);
        if (ort && Gezeichnet(b, auswahl))
            zeichner.Scheibe(Nummer(b), ort->first, ort->second);
    }
}

void ZeichneSzene(Zeichner& zeichner, const Fensterstand& stand)
{
    const TWeltfenster& w = stand.welt;
    if (stand.auswahl.raster)
        ZeichneRasterlinien(zeichner, w.Links, w.Rechts, w.Oben, w.Unten);
    ZeichneAchsen(zeichner, w, stand.werte.Hoehe);
    if (ZeigerGezeigt(stand.zeiger))
        zeichner.Richtungszeiger(stand.zeiger);
    // Rows take the choice and interval stored with them, not `stand.auswahl`, so a later tick
    // can't alter marks already drawn; the grid above follows the current choice.
    for (const Messzeile& zeile : stand.zeilen)
        ZeichneBlitz(zeichner, zeile, stand.zeilenauswahl, stand.blitzabstand);
}
