// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/bewegung.h"

#include <cmath>
#include <numbers>

// Works out the throw in double: the angle becomes radians, these and the speed the velocity
// components, and GenauerAugenblick derives one instant's values from them.
long double Bogenmass(long double grad)
{
    return grad * (1.0L / 180.0L) * std::numbers::pi_v<long double>;
}

Geschwindigkeit GenaueStartgeschwindigkeit(int vgleichf, int winkel)
{
    const double a = double(Bogenmass(winkel));
    return {winkel == 90 ? 0.0 : vgleichf * std::cos(a), vgleichf * std::sin(a)};
}

double Blitzzeit(float t)
{
    // 0.07f is slightly above 0.07; times 100 it rounds to 7, and 7 / 100 gives the nearest
    // double.
    return std::round(double(t) * 100) / 100;
}

Genauwerte GenauerAugenblick(int vgleichf, int winkel, double t, int fallbeschleunigung)
{
    const double halbesG = fallbeschleunigung / 2.0;
    const double g = 2 * halbesG;
    const auto [vx, vy] = GenaueStartgeschwindigkeit(vgleichf, winkel);
    return {t,      vx * t, vy * t - halbesG * t * t, -halbesG * t * t, vy * t, vx, vy - g * t,
            -g * t, vy};
}
