// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/massstab.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int64_t groesste = 1'000'000'000'000'000;

// The picture at 1 : n in millimetres fits the space. A hair of tolerance, so a picture that
// fits exactly is not pushed to the next step by rounding.
bool Passt(double cm, double mm, std::int64_t n)
{
    return !(cm > 0) || cm * 10 / double(n) <= mm * (1 + 1e-9);
}

} // namespace

std::int64_t Massstab(double breiteCm, double hoeheCm, double breiteMm, double hoeheMm)
{
    static constexpr std::array<std::int64_t, 3> stufen{1, 2, 5};
    for (std::int64_t zehner = 1; zehner < groesste; zehner *= 10) {
        for (const std::int64_t stufe : stufen) {
            const std::int64_t n = stufe * zehner;
            if (Passt(breiteCm, breiteMm, n) && Passt(hoeheCm, hoeheMm, n))
                return n;
        }
    }
    return groesste;
}

std::int64_t Balkenlaenge(std::int64_t n)
{
    constexpr double hoechstensMm = 50;
    std::int64_t laenge = 1;
    for (std::int64_t zehner = 1; zehner <= groesste; zehner *= 10) {
        for (const std::int64_t stufe : {1, 2, 5}) {
            if (double(stufe * zehner) * 10 / double(std::max<std::int64_t>(n, 1)) > hoechstensMm)
                return laenge;
            laenge = stufe * zehner;
        }
    }
    return laenge;
}
