// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole number from an edit field, with messages for wrong input.
#pragma once

#include "modell/umwandlung.h"

#include <cstdint>

class QLineEdit;

// Converts the field's text and checks it against [min, max]. Shows "Fehler im Ausdruck" for
// a text that is no number and the range message for a number outside, each followed by the
// focus back in the field. `code` is 0 when the number may be taken, -1 when it lies outside
// the range, otherwise the position of the first offending character.
std::int32_t PruefeEingabe(QLineEdit* edit, std::int32_t min, std::int32_t max, std::int32_t& code);
