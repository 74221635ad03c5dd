// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/umwandlung.h"

namespace {

// Reads a text from left to right into a 32-bit integer and stops at the first character that does
// not fit. After the blanks, a "$" leads to the hexadecimal branch, anything else to the decimal
// one.
int Hexwert(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

bool IstZiffer(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

Umwandlung Fehler(std::uint64_t gelesen, qsizetype stelle)
{
    // The sign is not applied here: "-12x" gives 12 with code 4.
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(gelesen)),
            static_cast<int>(stelle + 1)};
}

} // namespace

Umwandlung WandleGanzzahl(const QString& text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return {0, 1};
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;

    if (i < n && text[i] == QLatin1Char('$')) {
        ++i;
        if (i == n)
            return Fehler(0, n + 1);
        std::uint32_t muster = 0;
        int bedeutsam = 0;
        for (; i < n; ++i) {
            const int w = Hexwert(text[i]);
            // Leading zeros do not count, so a ninth significant digit is refused before it could
            // push bits out of the pattern. "$FFFFFFFF" gives -1.
            if (w < 0 || (bedeutsam == 8))
                return Fehler(muster, i);
            if (w != 0 || bedeutsam > 0)
                ++bedeutsam;
            muster = muster * 16 + static_cast<std::uint32_t>(w);
        }
        return {static_cast<std::int32_t>(muster), 0};
    }

    bool negativ = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return Fehler(0, n);
    const std::uint64_t grenze = negativ ? 2147483648ULL : 2147483647ULL;
    std::uint64_t betrag = 0;
    for (; i < n; ++i) {
        if (!IstZiffer(text[i]))
            return Fehler(betrag, i);
        const std::uint64_t neu = betrag * 10 + (text[i].unicode() - '0');
        // Tested before the digit is taken over, so `betrag` keeps the last value in range:
        // "2147483648" fails with code 10 and 214748364.
        if (neu > grenze)
            return Fehler(betrag, i);
        betrag = neu;
    }
    // Negated in 64 bits, because 2147483648 has no positive 32-bit form.
    const auto wert =
        negativ ? -static_cast<std::int64_t>(betrag) : static_cast<std::int64_t>(betrag);
    return {static_cast<std::int32_t>(wert), 0};
}
