// SPDX-License-Identifier: GPL-3.0-or-later
#include "umwandlungspruefung.h"

#include "modell/umwandlung.h"
#include "modell/zahltext.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The oracle works on one byte per UTF-16 unit, so positions match; anything that is not
// plain ASCII becomes a byte that is neither digit, sign, blank nor "$".
std::string Bytes(const QString& text)
{
    std::string s;
    for (const QChar c : text)
        s += c.unicode() < 0x80 ? char(c.unicode()) : '\x7f';
    return s;
}

// Shows value and code as a pair, such as: "12x": got 12/0, expected 12/3.
std::string Beschreibe(const char* was, const QString& text, const Umwandlung& ist,
                       const Umwandlung& soll)
{
    return std::string(was) + " \"" + text.toStdString() + "\": got " + std::to_string(ist.zahl) +
           "/" + std::to_string(ist.code) + ", expected " + std::to_string(soll.zahl) + "/" +
           std::to_string(soll.code);
}

} // namespace

// A second reading of the conversion rules, written apart from the program's, to compare
// with it on many generated texts.
Umwandlung Orakel(const std::string& s)
{
    // The code is 0 on success, otherwise the position, counted from 1, where reading stopped; the
    // value is then what was read up to there.
    const std::size_t n = s.size();
    if (n == 0)
        return {0, 1};
    const auto stelle = [](std::size_t p) { return static_cast<int>(p + 1); };
    // Keeps the low 32 bits and reads them as signed, so FFFFFFFF gives -1. An empty range gives
    // 0.
    const auto muster = [&s](std::size_t von, std::size_t bis, int basis) {
        std::uint64_t v = 0;
        if (von < bis)
            std::from_chars(s.data() + von, s.data() + bis, v, basis);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    };
    // Only blanks are skipped, not tabs. A text of blanks alone leaves i at n and ends below with
    // code n + 1.
    std::size_t i = std::min(s.find_first_not_of(' '), n);

    if (i < n && s[i] == '$') {
        const std::size_t anfang = i + 1;
        // A lone "$" has length 1 and gives code 3, one more than the end of the text.
        if (anfang == n)
            return {0, static_cast<int>(n + 2)};
        std::size_t ende = anfang;
        while (ende < n && std::isxdigit(static_cast<unsigned char>(s[ende])))
            ++ende;
        // Leading zeros do not count towards the eight digits allowed. "$123456789" stops at its
        // ninth digit with the value of 12345678 and code 10.
        const std::size_t bedeutsam = std::min(s.find_first_not_of('0', anfang), ende);
        if (ende - bedeutsam > 8)
            return {muster(anfang, bedeutsam + 8, 16), stelle(bedeutsam + 8)};
        return {muster(anfang, ende, 16), ende < n ? stelle(ende) : 0};
    }

    bool negativ = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        negativ = s[i] == '-';
        ++i;
    }
    if (i == n)
        return {0, static_cast<int>(n + 1)};
    std::size_t ende = i;
    while (ende < n && std::isdigit(static_cast<unsigned char>(s[ende])))
        ++ende;
    // The negative side reaches one further, so "-2147483648" is still valid.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    // Lengthens the number digit by digit to find the one that breaks the limit: "2147483648"
    // gives 214748364 and code 10.
    for (std::size_t bis = i + 1; bis <= ende; ++bis) {
        std::int64_t v = 0;
        const auto [p, fehler] = std::from_chars(s.data() + i, s.data() + bis, v);
        if (fehler != std::errc{} || v > grenze)
            return {muster(i, bis - 1, 10), stelle(bis - 1)};
    }
    // The sign is not applied to a partial value: "-12x" gives 12 and code 4. With no digit at all
    // the value is 0.
    if (ende < n)
        return {muster(i, ende, 10), stelle(ende)};
    std::int64_t v = 0;
    std::from_chars(s.data() + i, s.data() + ende, v);
    return {static_cast<std::int32_t>(negativ ? -v : v), 0};
}

// The first byte picks one of three checks and the rest is its input. An empty result means the
// check passed.
std::string PruefeUmwandlung(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return {};
    const auto* zeichen = reinterpret_cast<const char*>(daten + 1);
    const auto rest = groesse - 1;
    switch (daten[0] % 3) {
    case 0: {
        // The same bytes are read in both encodings; Latin-1 turns each byte into one character,
        // also where the bytes are not valid UTF-8.
        for (const QString& text : {QString::fromUtf8(zeichen, qsizetype(rest)),
                                    QString::fromLatin1(zeichen, qsizetype(rest))}) {
            const Umwandlung ist = WandleGanzzahl(text);
            const Umwandlung soll = Orakel(Bytes(text));
            if (!(ist == soll))
                return Beschreibe("conversion of", text, ist, soll);
        }
        return {};
    }
    case 1: {
        // Starts at 0 so that fewer than four bytes of input still give a defined value.
        std::int32_t wert = 0;
        std::memcpy(&wert, zeichen, std::min(rest, sizeof wert));
        const QString text = IntText(wert, 0);
        const Umwandlung ist = WandleGanzzahl(text);
        if (!(ist == Umwandlung{wert, 0}))
            return Beschreibe("IntText read back", text, ist, {wert, 0});
        return {};
    }
    default: {
        float x = 0;
        std::memcpy(&x, zeichen, std::min(rest, sizeof x));
        const QString text = RealText(x, 0, 0);
        const double gerundet = std::round(double(x));
        // Such values do not fit the integer, so only the presence of a text is checked. The test
        // must precede the cast below, which is undefined out of range; NaN would slip through the
        // comparison alone.
        if (!std::isfinite(x) || std::fabs(gerundet) > 2147483647.0)
            return text.isEmpty() ? "RealText gave no text" : std::string();
        const Umwandlung soll{std::int32_t(gerundet), 0};
        const Umwandlung ist = WandleGanzzahl(text);
        if (!(ist == soll))
            return Beschreibe("RealText read back", text, ist, soll);
        return {};
    }
    }
}
