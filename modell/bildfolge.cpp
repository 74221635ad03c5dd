// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/bildfolge.h"

#include "modell/bewegung.h"
#include "modell/laufzeilen.h"

#include <cmath>

// Splits a run into frames and counts its flashes by stepping whole numbers upwards and asking
// LaufEndet at each one's motion time. A run ends at its landing, at the user's stop, or once the
// throw reaches twice the right or lower bound.
bool LaufEndet(float x, float yWurf, float xRechts, float yUnten)
{
    return x >= 2.0 * xRechts || yWurf <= 2.0 * yUnten;
}

bool LaufEndet(const Laufwerte& lauf, float t)
{
    if (t >= lauf.halt)
        return true;
    const Messzeile jetzt = Scheibenzeile(lauf, t);
    // The run ends when each throw is done: at its landing in a run that stops at the ground,
    // else once it has passed twice the picture itself.
    const bool ideal = std::isfinite(lauf.landung)
                           ? t >= lauf.landung
                           : LaufEndet(jetzt.x, jetzt.yWurf, lauf.xRechts, lauf.yUnten);
    if (!ideal || !lauf.luft)
        return ideal;
    if (std::isfinite(lauf.luftLandung))
        return t >= lauf.luftLandung;
    // Past its computed span the ring stands still: the run cannot wait for it.
    return double(t) >= lauf.luft->ende() || jetzt.luft->x >= 2.0 * double(lauf.xRechts) ||
           jetzt.luft->y <= 2.0 * double(lauf.yUnten);
}

float Bildzeit(int bild, int faktZeit)
{
    // Frame 25 at slow motion 2: 25 * 0.04 = 1 s on the screen, 0.5 s of motion.
    const auto bildschirm = static_cast<float>(bild * (bildabstand / 100.0));
    return static_cast<float>(double(bildschirm) / faktZeit);
}

Bildfolge BildfolgeZu(const Laufwerte& lauf)
{
    Bildfolge folge;
    while (!LaufEndet(lauf, Bildzeit(folge.bewegt, lauf.faktZeit))) {
        if (folge.bewegt == hoechstbilder) {
            folge.gekuerzt = true;
            break;
        }
        ++folge.bewegt;
    }
    return folge;
}

int FaelligeBlitze(const Laufwerte& lauf, float t, int bisher)
{
    if (!(lauf.dt > 0))
        return bisher;
    int zahl = bisher;
    // The flash at time 0 counts: dt 0.1 and t 0.25 give three flashes, numbers 0 to 2.
    while (zahl < lauf.blitzeBisHalt && zahl <= double(t) / lauf.dt &&
           !LaufEndet(lauf, static_cast<float>(zahl * double(lauf.dt))))
        ++zahl;
    return zahl;
}

int Anzeigedauer(int bild, int bilder)
{
    return bild == bilder - 1 ? schlussdauer : bildabstand;
}
