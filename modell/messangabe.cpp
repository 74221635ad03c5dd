// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messangabe.h"

#include "modell/ausgabetext.h"
#include "modell/runden.h"

#include <algorithm>
#include <cmath>

int Unsicherheitsstellen(double fehler, int hoechstensStellen)
{
    const double betrag = std::fabs(fehler);
    int stellen = 1 - int(std::floor(std::log10(betrag)));
    // Rounding may carry into a third digit: 0,0996 rounds to 0,100, which is 0,10.
    if (std::fabs(Gerundet(betrag, stellen)) >= std::pow(10.0, 2 - stellen))
        --stellen;
    return std::min(stellen, hoechstensStellen);
}

Messangabe Messangabetext(double wert, double fehler, int stellen, const QLocale& ort)
{
    if (!std::isfinite(fehler))
        return {Zahltext(wert, stellen, ort), QStringLiteral("–")};
    // An error a billion times below the value is the fit's own rounding, not the scatter of
    // a measurement: exact data fits exactly.
    if (std::fabs(fehler) <= 1e-9 * std::max(std::fabs(wert), 1.0))
        return {Zahltext(wert, stellen, ort), Zahltext(0, stellen, ort)};
    const int s = Unsicherheitsstellen(fehler);
    // Tens and above: rounded there, written without decimals.
    const int geschrieben = std::max(s, 0);
    return {Zahltext(Gerundet(wert, s), geschrieben, ort),
            Zahltext(Gerundet(std::fabs(fehler), s), geschrieben, ort)};
}
