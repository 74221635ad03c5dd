// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/luftwiderstand.h"

#include <numbers>

namespace {

constexpr double luftdichte = 1.2; // kg/m^3

// k = rho c_w A / (2 m), A the cross-section of a ball of diameter d.
constexpr double K(double masseG, double durchmesserMm, double cw)
{
    const double d = durchmesserMm / 1000;
    const double flaeche = std::numbers::pi * d * d / 4;
    return luftdichte * cw * flaeche / (2 * masseG / 1000);
}

} // namespace

double WiderstandK(Luft luft)
{
    switch (luft) {
    case Luft::tischtennis:
        return K(2.7, 40, 0.45);
    case Luft::tennis:
        return K(58, 67, 0.45);
    case Luft::fussball:
        return K(430, 220, 0.45);
    case Luft::federball:
        return K(5, 66, 0.6);
    case Luft::ohne:
    case Luft::eigen:
        break;
    }
    return 0;
}
