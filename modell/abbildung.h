// SPDX-License-Identifier: GPL-3.0-or-later
// Pure arithmetic of the mapping between world centimetres and picture pixels.
#pragma once

#include <cstdint>

// Nearest whole number, halves to the even neighbour; saturates instead of overflowing, and
// gives 0 for NaN, so no float-to-integer conversion can be undefined.
std::int64_t RundeGerade(double wert);

// Picture coordinate of a world value: `anfang` maps to pixel 0, `ende` to pixel `pixel` - 1.
// The position is clamped to +-15000 before rounding; equal bounds give 0.
int WeltZuBild(float wert, float anfang, float ende, int pixel);

// World value of a picture coordinate; equal bounds give `anfang`. A one-pixel picture
// also gives `anfang` instead of dividing by zero.
float BildZuWelt(int p, float anfang, float ende, int pixel);

// World width that matches the picture's aspect ratio for the given y extent.
float BreiteZuHoehe(float oben, float unten, int breite, int hoehe);
