// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/laufzeilen.h"

#include "modell/bewegung.h"

#include <algorithm>
#include <cmath>

namespace {

// The throw in air at time t, as long as it flies; `genau` is t exact.
std::optional<Luftzustand> LuftBei(const Laufwerte& lauf, float t, double genau)
{
    if (!lauf.luft || t >= lauf.luftLandung)
        return std::nullopt;
    return lauf.luft->bei(genau);
}

// At a flash, whose time falls on whole hundredths of a second.
std::optional<Luftzustand> LuftBei(const Laufwerte& lauf, float t)
{
    return LuftBei(lauf, t, Blitzzeit(t));
}

Luftzustand LuftGelandet(const Laufwerte& lauf)
{
    Luftzustand z = lauf.luft->bei(Landezeitpunkt(lauf, {lauf.luftLandung, true}));
    z.y = -lauf.hoehe;
    return z;
}

} // namespace

std::vector<Aufschlag> Aufschlaege(const Laufwerte& lauf)
{
    std::vector<Aufschlag> aufschlaege;
    // A landing time that is not finite stands for a throw that does not land, and gets no entry.
    if (std::isfinite(lauf.landung))
        aufschlaege.push_back({lauf.landung, false});
    if (lauf.luft && std::isfinite(lauf.luftLandung)) {
        const Aufschlag luft{lauf.luftLandung, true};
        // Keeps the list in order of time, the ideal throw first when both land together.
        aufschlaege.insert(luft.t < lauf.landung ? aufschlaege.begin() : aufschlaege.end(), luft);
    }
    return aufschlaege;
}

double Landezeitpunkt(const Laufwerte& lauf, const Aufschlag& aufschlag)
{
    const float t = aufschlag.luft ? lauf.luftLandung : lauf.landung;
    const double genau = aufschlag.luft ? lauf.luftLandungGenau : lauf.landungGenau;
    return aufschlag.t == t && !std::isnan(genau) ? genau : double(aufschlag.t);
}

float Landeende(const Laufwerte& lauf)
{
    if (!lauf.luft)
        return lauf.landung;
    // Stays infinite if either throw does not land.
    return std::max(lauf.landung, lauf.luftLandung);
}

Messzeile Blitzzeile(const Laufwerte& lauf, float t)
{
    Messzeile z = Augenblick(lauf.vx, lauf.vy, t, lauf.g);
    // False at the landing itself: that row comes from Landezeile.
    z.ideal = t < lauf.landung;
    z.luft = LuftBei(lauf, t);
    return z;
}

Messzeile Landezeile(const Laufwerte& lauf, const Aufschlag& aufschlag)
{
    if (!aufschlag.luft) {
        Messzeile z = Landung(lauf.vx, lauf.vy, aufschlag.t, lauf.hoehe, lauf.g);
        // At the landing's own time, which falls between the flashes.
        z.luft = LuftBei(lauf, aufschlag.t, Landezeitpunkt(lauf, aufschlag));
        return z;
    }
    Messzeile z = Blitzzeile(lauf, aufschlag.t);
    z.luft = LuftGelandet(lauf);
    return z;
}

Messzeile Scheibenzeile(const Laufwerte& lauf, float t)
{
    // Unlike in Blitzzeile, a throw that has landed keeps its landing values, each at its own
    // time, instead of dropping out of the row.
    Messzeile z = t >= lauf.landung ? Landung(lauf.vx, lauf.vy, lauf.landung, lauf.hoehe, lauf.g)
                                    : Augenblick(lauf.vx, lauf.vy, t, lauf.g);
    if (lauf.luft)
        z.luft = t >= lauf.luftLandung ? LuftGelandet(lauf) : lauf.luft->bei(double(t));
    return z;
}

Luftbahn LuftbahnFuer(double vx, double vy, int g, double k, int hoehe, float xRechts, float yUnten,
                      float mindestens)
{
    // The run's end test lets the ideal throw go on to twice the bounds.
    const double unten = 2.0 * double(yUnten);
    double ende = (vy + std::sqrt(vy * vy - 2.0 * g * unten)) / g;
    if (vx > 0)
        ende = std::min(ende, 2.0 * double(xRechts) / vx);
    // A tick may come a little after the end.
    ende = std::max(ende * 1.01, double(mindestens));
    // The throw in air ends a run by its own end test, so it is followed that far too.
    const double rechts = 2.0 * double(xRechts);
    return Luftbahn::Solange(vx, vy, g, k, [=](const Luftzustand& z, double t) {
        return t < ende || z.vy > 0 || z.y > -hoehe || (z.x < rechts && z.y > unten);
    });
}
