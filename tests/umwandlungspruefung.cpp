// SPDX-License-Identifier: GPL-3.0-or-later
#include "umwandlungspruefung.h"

#include "hilfsmittel/eingabe.h"
#include "hilfsmittel/zahltext.h"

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

Umwandlung Orakel(const QString& text)
{
    const std::string s = Bytes(text);
    const auto n = s.size();
    if (n == 0)
        return {0, 1};
    const auto start = std::min(s.find_first_not_of(' '), n);
    const bool hex = start < n && s[start] == '$';
    const bool vorzeichen = !hex && start < n && (s[start] == '-' || s[start] == '+');
    const bool negativ = vorzeichen && s[start] == '-';
    const auto anfang = start + (hex || vorzeichen ? 1 : 0);
    const int basis = hex ? 16 : 10;
    const char* const ziffernzeichen = hex ? "0123456789abcdefABCDEF" : "0123456789";
    const auto ende = std::min(s.find_first_not_of(ziffernzeichen, anfang), n);
    if (anfang == n)
        return {0, int(n) + (hex ? 2 : 1)};

    // Grow the accepted prefix one digit at a time until the value no longer fits.
    const std::uint64_t grenze = hex ? 0xFFFFFFFFULL : negativ ? 2147483648ULL : 2147483647ULL;
    std::uint64_t wert = 0;
    auto i = anfang;
    for (; i < ende; ++i) {
        std::uint64_t neu = 0;
        const char* von = s.data() + anfang;
        const char* bis = s.data() + i + 1;
        // Leading zeros keep the prefix short enough for 64 bits.
        while (von + 1 < bis && *von == '0')
            ++von;
        if (bis - von > 16 || std::from_chars(von, bis, neu, basis).ec != std::errc{} ||
            neu > grenze)
            break;
        wert = neu;
    }
    if (i < n)
        return {std::int32_t(std::uint32_t(wert)), int(i) + 1};
    const std::int64_t mitVorzeichen = negativ ? -std::int64_t(wert) : std::int64_t(wert);
    return {std::int32_t(std::uint32_t(std::uint64_t(mitVorzeichen))), 0};
}

std::string Beschreibe(const char* was, const QString& text, const Umwandlung& ist,
                       const Umwandlung& soll)
{
    return std::string(was) + " \"" + text.toStdString() + "\": got " + std::to_string(ist.zahl) +
           "/" + std::to_string(ist.code) + ", expected " + std::to_string(soll.zahl) + "/" +
           std::to_string(soll.code);
}

} // namespace

std::string PruefeUmwandlung(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return {};
    const auto* zeichen = reinterpret_cast<const char*>(daten + 1);
    const auto rest = groesse - 1;
    switch (daten[0] % 3) {
    case 0: {
        for (const QString& text : {QString::fromUtf8(zeichen, qsizetype(rest)),
                                    QString::fromLatin1(zeichen, qsizetype(rest))}) {
            const Umwandlung ist = WandleGanzzahl(text);
            const Umwandlung soll = Orakel(text);
            if (!(ist == soll))
                return Beschreibe("conversion of", text, ist, soll);
        }
        return {};
    }
    case 1: {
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
