// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/runden.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int gueltigeStellen = 12;

// Whatever the C locale's decimal separator.
double Gelesen(const std::string& text)
{
    double wert = 0;
    std::from_chars(text.c_str(), text.c_str() + text.size(), wert);
    return wert;
}

} // namespace

double Gerundet(double wert, int stellen)
{
    if (!std::isfinite(wert) || wert == 0)
        return wert;
    // d.ddddddddddde±x: the digits in decimal, rounded from the binary value.
    char puffer[40];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                              std::chars_format::scientific, gueltigeStellen - 1);
    if (fehler != std::errc())
        return wert;
    const std::string text(puffer, ende);
    const std::size_t e = text.find('e');
    std::string ziffern = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.c_str() + e + (text[e + 1] == '+' ? 2 : 1), text.c_str() + text.size(),
                    exponent);

    // Digits before the cut: those down to 10^-stellen.
    const int behalten = exponent + 1 + stellen;
    if (behalten >= gueltigeStellen)
        return std::copysign(Gelesen(text), wert);
    if (behalten < 0)
        return std::copysign(0.0, wert);
    const bool aufrunden = ziffern[std::size_t(behalten)] >= '5';
    ziffern.resize(std::size_t(behalten));
    int hoch = exponent + 1; // the power of ten above the first digit kept
    if (aufrunden) {
        int i = behalten - 1;
        for (; i >= 0 && ziffern[std::size_t(i)] == '9'; --i)
            ziffern[std::size_t(i)] = '0';
        if (i >= 0) {
            ++ziffern[std::size_t(i)];
        } else {
            ziffern.insert(ziffern.begin(), '1');
            ++hoch;
        }
    }
    if (ziffern.empty())
        return std::copysign(0.0, wert);
    // 0.ddd × 10^hoch, read back as the double nearest that decimal.
    return std::copysign(Gelesen("0." + ziffern + "e" + std::to_string(hoch)), wert);
}
