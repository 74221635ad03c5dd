// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion of a typed text, as the edit fields read it.
#pragma once

#include <QString>
#include <cstdint>

struct Umwandlung {
    std::int32_t zahl = 0; // on failure, the value of the digits read before it, unsigned
    int code = 0;          // 0, or the 1-based position of the first offending character
    bool operator==(const Umwandlung&) const = default;
};

// Leading blanks, one optional sign, decimal digits in the 32-bit range; or "$" with at most
// eight significant hexadecimal digits taken as a 32-bit pattern.
Umwandlung WandleGanzzahl(const QString& text);
