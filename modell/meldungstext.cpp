// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/meldungstext.h"

#include <algorithm>

namespace {

// `stellen` is a minimum width, not a cut: 0x1B with 2 gives \x1B, 0xE0001 with 8 gives
// \U000E0001.
QString Flucht(const char* vorsatz, char32_t u, int stellen)
{
    return QLatin1String(vorsatz) +
           QString::number(u, 16).toUpper().rightJustified(stellen, QLatin1Char('0'));
}

// Format characters (the byte-order mark, zero-width spaces and joiners, the direction marks,
// tags), line separators and fillers that show nothing would hide what the text really holds.
bool Unsichtbar(char32_t c)
{
    // A surrogate gets here only when it stands alone, since Sichtbar joins valid pairs first.
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        // Unicode files these under marks and letters, so the category test above lets them
        // through.
        return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    }
}

} // namespace

QString Sichtbar(const QString& text, bool zeilenBehalten)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Has to precede the control range, which would turn a kept line break into \x0A.
        if (u == u'\n' && zeilenBehalten) {
            ergebnis += c;
        } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            ergebnis += Flucht("\\x", u, 2);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t punkt = QChar::surrogateToUcs4(c, text[i + 1]);
            if (Unsichtbar(punkt))
                ergebnis += Flucht("\\U", punkt, 8);
            else
                ergebnis += text.mid(i, 2);
            // Steps over the low half, which would otherwise be escaped as a lone surrogate.
            ++i;
        } else if (Unsichtbar(u)) {
            ergebnis += Flucht("\\u", u, 4);
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

QString Gekuerzt(const QString& text, qsizetype hoechstens)
{
    if (text.size() <= hoechstens || hoechstens < 1)
        return text.left(hoechstens);
    // One place is kept for the "…": with a limit of 60, at most 59 units of the text remain.
    qsizetype laenge = hoechstens - 1;
    if (laenge > 0 && text.at(laenge - 1).isHighSurrogate())
        --laenge;
    return text.left(laenge) + QChar(0x2026);
}

QString Zitat(const QString& text)
{
    // Escaping comes before cutting because one character can grow to ten, which would break the
    // limit afterwards.
    return Gekuerzt(Sichtbar(text, false), ZitatHoechstens);
}

Meldungsteile Meldungsaufteilung(const QString& text, const QString& einzelheiten)
{
    const QString sichtbar = Sichtbar(text);
    qsizetype ende = std::min(sichtbar.size(), SichtbarHoechstens);
    qsizetype zeilen = 1;
    for (qsizetype i = 0; i < ende; ++i) {
        // Counting starts at 1, so the twelfth line break makes 13 and ends the text just before
        // it, leaving twelve lines.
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
    // The cut may fall inside a surrogate pair; its high half is then dropped too. `rest` still
    // holds the pair whole.
    if (ende > 0 && sichtbar.at(ende - 1).isHighSurrogate())
        --ende;
    return {sichtbar.left(ende) + QChar(0x2026), rest};
}
