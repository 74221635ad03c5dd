// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/winkelweite.h"

#include "modell/bewegung.h"
#include "modell/luftwurf.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// Launch velocity in cm/s, split into its horizontal and its upward part.
struct Start {
    double vx;
    double vy;
};

Start StartBei(double v, double winkel)
{
    // The window's throw has a whole speed and angle; its velocity is taken the same way.
    if (winkel == std::round(winkel) && v == std::round(v)) {
        // The casts lose nothing, as both values were just found to be whole: 45 at speed 500 goes
        // this way, 45.5 takes the cosine below.
        const auto [vx, vy] = GenaueStartgeschwindigkeit(int(v), int(winkel));
        return {vx, vy};
    }
    const double a = winkel * std::numbers::pi / 180;
    // The cosine of a rounded pi/2 is not quite 0 and would give the vertical throw a small range.
    return {winkel == 90 ? 0.0 : v * std::cos(a), v * std::sin(a)};
}

} // namespace

Winkelwerte WinkelwerteBei(double v, double winkel, double hoehe, double g, double k)
{
    const auto [vx, vy] = StartBei(v, winkel);
    Winkelwerte w;
    w.winkel = winkel;
    if (k > 0) {
        const Kennwerte luft = LuftKennwerte(vx, vy, hoehe, g, k);
        w.weite = luft.wurfweite;
        w.scheitelhoehe = luft.scheitelhoehe;
        w.flugzeit = luft.flugzeit;
        return w;
    }
    // A level throw has its apex at the start, hence 0.
    w.scheitelhoehe = vy > 0 ? vy * vy / (2 * g) : 0;
    // The later root of hoehe + vy t - g t^2/2 = 0. With vy = 0, hoehe = 500 and g = 1000 it is
    // sqrt(1000000) / 1000 = 1 s.
    w.flugzeit = (vy + std::sqrt(vy * vy + 2 * g * hoehe)) / g;
    w.weite = vx * w.flugzeit;
    return w;
}

std::vector<Winkelwerte> Winkeltabelle(double v, double hoehe, double g, double k, double schritt)
{
    std::vector<Winkelwerte> tabelle;
    // Counting whole steps keeps rounding from adding up over the rows. A step of 0.5 gives 180
    // steps and 181 rows; a step of 7 gives 13, whose last angle, 91, is cut to 90.
    const int schritte = int(std::lround(90 / schritt));
    tabelle.reserve(std::size_t(schritte) + 1);
    for (int i = 0; i <= schritte; ++i)
        tabelle.push_back(WinkelwerteBei(v, std::min(90.0, i * schritt), hoehe, g, k));
    return tabelle;
}

Groesstweite GroessteWeiteOhneLuft(double v, double hoehe, double g)
{
    const double w = std::sqrt(v * v + 2 * g * hoehe);
    // At rest every angle has range 0, and with hoehe = 0 the quotient v / w would be 0/0.
    if (!(v > 0))
        return {45, 0};
    return {std::atan(v / w) * 180 / std::numbers::pi, v / g * w};
}

Groesstweite GroessteWeite(double v, double hoehe, double g, double k)
{
    if (!(k > 0) || !(v > 0))
        return GroessteWeiteOhneLuft(v, hoehe, g);
    // The range rises and falls once over the angle; air only moves its top below 45°.
    const auto minusWeite = [&](double winkel) {
        // A path without a finite range counts as 0, so the search compares finite numbers only.
        const double weite = WinkelwerteBei(v, winkel, hoehe, g, k).weite;
        return std::isfinite(weite) ? -weite : 0.0;
    };
    std::uintmax_t iterationen = 60;
    // The search finds minima, so the range goes in negated and comes out negated again.
    const auto [winkel, minus] =
        boost::math::tools::brent_find_minima(minusWeite, 0.0, 90.0, 30, iterationen);
    return {winkel, -minus};
}
