// SPDX-License-Identifier: GPL-3.0-or-later
// The default scene's world window, shared by the mapping's suites.
#pragma once

#include "modell/abbildung.h"

constexpr int W = 597;
constexpr int H = 545;

// The default scene's window: 150 cm high, origin a tenth in from the left and the top.
struct Standardfenster {
    float breite = BreiteZuHoehe(15, -135, W, H);
    float links = static_cast<float>(-double(0.1f) * breite);
    float rechts = static_cast<float>((1.0 - 0.1f) * breite);
    float oben = 15;
    float unten = -135;
};
