// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/bewegung.h"

#include <numbers>

long double Bogenmass(long double grad)
{
    return grad * (1.0L / 180.0L) * std::numbers::pi_v<long double>;
}
