// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/ursprungsangabe.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

// Turns a pair of fractions into text and back. Reading converts the two numbers matched by the
// pattern in the C locale, whatever the user's language, and then checks their upper bound;
// writing clamps to that same range and rounds, so finer digits are lost.
std::optional<Ursprungsangabe> LiesUrsprung(const QString& text)
{
    // No sign, exponent, blank, "inf" or "nan"; a long text is no number anyone typed.
    static const QRegularExpression paar(
        QStringLiteral("^([0-9]{1,3}(?:\\.[0-9]{1,6})?),([0-9]{1,3}(?:\\.[0-9]{1,6})?)$"));
    const QRegularExpressionMatch m = paar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double x = QLocale::c().toDouble(m.captured(1));
    const double y = QLocale::c().toDouble(m.captured(2));
    // The pattern admits no sign, so only the upper bound is left to check: 1.000 passes, 1.01
    // gives none.
    if (x > 1 || y > 1)
        return std::nullopt;
    return Ursprungsangabe{static_cast<float>(x), static_cast<float>(y)};
}

QString Ursprungstext(const Ursprungsangabe& u)
{
    const auto zahl = [](float wert) {
        return QLocale::c().toString(std::clamp(double(wert), 0.0, 1.0), 'f', 2);
    };
    return zahl(u.x) + QLatin1Char(',') + zahl(u.y);
}
