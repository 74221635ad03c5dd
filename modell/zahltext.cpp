// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/zahltext.h"

#include <cmath>
#include <cstdio>

namespace {

// Builds number texts digit by digit and pads them on the left; a text longer than `breite` is
// kept whole. RealText prints a scaled whole number and sets the point itself, so the C locale has
// no say in it.
QString Aufgefuellt(QString text, int breite)
{
    if (text.size() < breite)
        text.prepend(QString(breite - text.size(), QLatin1Char(' ')));
    return text;
}

} // namespace

QString RealText(float x, int breite, int dezimalen)
{
    if (std::isnan(x))
        return Aufgefuellt(QStringLiteral("NaN"), breite);
    if (std::isinf(x))
        return Aufgefuellt(x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf"), breite);
    if (dezimalen < 0)
        dezimalen = 0;
    if (dezimalen > 30)
        dezimalen = 30;

    // Round the scaled magnitude ourselves: printf would round halves to even.
    const long double skaliert =
        std::round(std::fabs(static_cast<long double>(x)) * std::pow(10.0L, dezimalen));
    // The largest float has 39 digits before the point; with 30 decimals that makes 69, which
    // fits.
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "%.0Lf", skaliert);
    QString ziffern = QString::fromLatin1(puffer);
    if (dezimalen > 0) {
        // Ensures a digit before the point: 0.05 with two decimals is "5", then "005", then
        // "0.05".
        if (ziffern.size() <= dezimalen)
            ziffern.prepend(QString(dezimalen + 1 - ziffern.size(), QLatin1Char('0')));
        ziffern.insert(ziffern.size() - dezimalen, QLatin1Char('.'));
    }
    if (x < 0)
        ziffern.prepend(QLatin1Char('-'));
    return Aufgefuellt(ziffern, breite);
}

QString IntText(std::int64_t wert, int breite)
{
    return Aufgefuellt(QString::number(wert), breite);
}
