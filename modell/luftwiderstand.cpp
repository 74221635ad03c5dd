// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/luftwiderstand.h"

#include <numbers>

namespace {

constexpr double luftdichte = 1.2; // kg/m^3

// Drag coefficient, mass in kg and diameter in m.
double K(double cw, double masse, double durchmesser)
{
    const double flaeche = std::numbers::pi * durchmesser * durchmesser / 4;
    return luftdichte * cw * flaeche / (2 * masse);
}

} // namespace

double WiderstandK(Luft luft)
{
    // A sphere's c_w; the shuttlecock's skirt brakes more.
    constexpr double kugel = 0.45;
    switch (luft) {
    case Luft::tischtennis:
        return K(kugel, 0.0027, 0.040);
    case Luft::tennis:
        return K(kugel, 0.058, 0.067);
    case Luft::fussball:
        return K(kugel, 0.430, 0.220);
    case Luft::federball:
        return K(0.6, 0.005, 0.066);
    case Luft::ohne:
    case Luft::eigen:
    case Luft::ball:
        break;
    }
    return 0;
}

double WiderstandK(const Ballwerte& ball)
{
    return K(ball.cw, ball.masse / 1000, ball.durchmesser / 1000);
}
