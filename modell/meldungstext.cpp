// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/meldungstext.h"

#include <algorithm>

namespace {

// Pads with zeros to at least stellen digits: a tab with 2 gives \x09.
QString Flucht(const char* vorsatz, char16_t u, int stellen)
{
    return QLatin1String(vorsatz) +
           QString::number(u, 16).toUpper().rightJustified(stellen, QLatin1Char('0'));
}

// These code points all fit one UTF-16 unit, so Sichtbar can test unit by unit and pass surrogates
// through.
bool Richtungszeichen(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString Sichtbar(const QString& text, bool zeilenBehalten)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' && zeilenBehalten)
            ergebnis += c;
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            ergebnis += Flucht("\\x", u, 2);
        else if (Richtungszeichen(u))
            ergebnis += Flucht("\\u", u, 4);
        else
            ergebnis += c;
    }
    return ergebnis;
}

// The ellipsis counts towards the limit: "abcdef" cut to 4 becomes "abc…".
QString Gekuerzt(const QString& text, qsizetype hoechstens)
{
    if (text.size() <= hoechstens || hoechstens < 1)
        return text.left(hoechstens);
    qsizetype laenge = hoechstens - 1;
    // The cut would split a surrogate pair, so its first half goes too.
    if (laenge > 0 && text.at(laenge - 1).isHighSurrogate())
        --laenge;
    return text.left(laenge) + QChar(0x2026);
}

QString Zitat(const QString& text)
{
    // Escapes before cutting, since an escape turns one character into 4 or 6.
    return Gekuerzt(Sichtbar(text, false), ZitatHoechstens);
}

Meldungsteile Meldungsaufteilung(const QString& text, const QString& einzelheiten)
{
    const QString sichtbar = Sichtbar(text);
    qsizetype ende = std::min(sichtbar.size(), SichtbarHoechstens);
    qsizetype zeilen = 1;
    for (qsizetype i = 0; i < ende; ++i) {
        if (sichtbar.at(i) == QLatin1Char('\n') && ++zeilen > SichtbarZeilenHoechstens) {
            ende = i;
            break;
        }
    }
    if (ende == sichtbar.size())
        return {sichtbar, Sichtbar(einzelheiten)};
    // The whole text goes into the details, so nothing is lost.
    QString rest = sichtbar;
    if (!einzelheiten.isEmpty())
        rest += QStringLiteral("\n\n") + Sichtbar(einzelheiten);
    // Only the shown part loses the half pair; rest was copied whole before.
    if (ende > 0 && sichtbar.at(ende - 1).isHighSurrogate())
        --ende;
    return {sichtbar.left(ende) + QChar(0x2026), rest};
}
