// SPDX-License-Identifier: GPL-3.0-or-later
// Which marks a worksheet numbers for the students to measure.
#pragma once

#include "modell/messzeile.h"
#include "modell/zeichenauswahl.h"

#include <vector>

struct Blattmarke {
    int nummer = 0; // from 1
    float t = 0;    // s
    float x = 0;    // cm, where the mark stands
    float y = 0;    // cm
    float vx = 0;   // cm/s, the motion's direction there
    float vy = 0;
    // The same values exact, for the table.
    double tGenau = 0;
    double xGenau = 0;
    double yGenau = 0;
};

// The marks of the throw when it is drawn, else of the fall, else of the uniform motion, that
// lie inside the bounds, numbered from 1 in time order. With more than `hoechstens`, every
// k-th, the smallest k that leaves no more.
std::vector<Blattmarke> Blattmarken(const std::vector<Messzeile>& zeilen,
                                    const Zeichenauswahl& auswahl, float links, float rechts,
                                    float oben, float unten, int hoechstens);
