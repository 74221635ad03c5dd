// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts for the controls and labels.
#pragma once

#include <QString>
#include <cstdint>

// Fixed-point text of x with `dezimalen` digits after a ".", halves rounded away from zero,
// a "-" whenever x is negative (also "-0"), padded with blanks on the left to `breite`.
QString RealText(float x, int breite, int dezimalen);

// Decimal text of a whole number, padded with blanks on the left to `breite`.
QString IntText(std::int64_t wert, int breite);
