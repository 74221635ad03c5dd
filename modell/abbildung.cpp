// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/abbildung.h"

#include <cmath>
#include <limits>

// Converts linearly between world values and pixel positions in both directions, and derives a
// world width from the picture's shape. The fractions are formed in double, and a pixel result
// goes through RundeGerade, so a NaN ends as pixel 0.
std::int64_t RundeGerade(double wert)
{
    if (std::isnan(wert))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double grenze = 9223372036854775808.0;
    if (wert >= grenze)
        return std::numeric_limits<std::int64_t>::max();
    // Strict, unlike the upper test: -2^63 itself still fits the type.
    if (wert < -grenze)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::nearbyint(wert));
}

int WeltZuBild(float wert, float anfang, float ende, int pixel)
{
    if (anfang == ende)
        return 0;
    const double anteil = (double(wert) - anfang) / (double(ende) - anfang);
    // With 101 pixels over 0 to 100, the value 25 gives 100 * 0.25, pixel 25.
    float v = static_cast<float>((pixel - 1) * anteil);
    if (v > 15000.0f)
        v = 15000.0f;
    if (v < -15000.0f)
        v = -15000.0f;
    return static_cast<int>(RundeGerade(v));
}

float BildZuWelt(int p, float anfang, float ende, int pixel)
{
    if (pixel <= 1)
        return anfang;
    return static_cast<float>(anfang + (double(p) / (pixel - 1)) * (double(ende) - anfang));
}

float BreiteZuHoehe(float oben, float unten, int breite, int hoehe)
{
    if (hoehe == 0)
        return 0.0f;
    return static_cast<float>(std::fabs(breite * (double(unten) - oben) / hoehe));
}
