// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding as on paper: a computed value rounded as its exact decimal value would be.
#pragma once

// `wert` to `stellen` decimals, halves away from zero. The value is first taken to 12
// significant digits, so a double's binary error never decides a half: 49.05, stored a hair
// below, still gives 49.1. Values that are no numbers come back as they are.
double Gerundet(double wert, int stellen);
