// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole number from an edit field, with messages for wrong input.
#pragma once

#include <QString>
#include <cstdint>

class QLineEdit;

struct Umwandlung {
    std::int32_t zahl = 0; // on failure, the value of the digits read before it, unsigned
    int code = 0;          // 0, or the 1-based position of the first offending character
    bool operator==(const Umwandlung&) const = default;
};

// Leading blanks, one optional sign, decimal digits in the 32-bit range; or "$" with at most
// eight significant hexadecimal digits taken as a 32-bit pattern.
Umwandlung WandleGanzzahl(const QString& text);

// Converts the field's text and checks it against [min, max]. Shows "Fehler im Ausdruck" for
// a text that is no number and the range message for a number outside, each followed by the
// focus back in the field. `code` is 0 when the number may be taken, -1 when it lies outside
// the range, otherwise the position of the first offending character.
std::int32_t PruefeEingabe(QLineEdit* edit, std::int32_t min, std::int32_t max, std::int32_t& code);
