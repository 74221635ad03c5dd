// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modell/luftzustand.h"

#include <optional>

// The values of one instant in double, worked out from the speed, the angle and the time
// itself rather than from the picture's 32-bit values.
struct Genauwerte {
    double t = 0;
    double x = 0;
    double yWurf = 0;
    double yFall = 0;
    double yGleichf = 0;
    double vx = 0;
    double vyWurf = 0;
    double vyFall = 0;
    double vyGleichf = 0;

    bool operator==(const Genauwerte&) const = default;
};

// The values of one instant: what a flash marks, and the row it adds to the value table.
struct Messzeile {
    float t = 0;         // s, flash k at k * dt
    float x = 0;         // cm, of the throw and of the uniform motion
    float yWurf = 0;     // cm, upwards from the origin
    float yFall = 0;     // cm
    float yGleichf = 0;  // cm
    float vx = 0;        // cm/s, of the throw and of the uniform motion; the fall has none
    float vyWurf = 0;    // cm/s, upwards
    float vyFall = 0;    // cm/s
    float vyGleichf = 0; // cm/s
    // The same instant exact: what every number shown or written out is taken from, while the
    // marks stand where the 32-bit values put them.
    Genauwerte genau{};
    // The throw with air resistance at the same instant, while the air is on and it flies.
    std::optional<Luftzustand> luft{};
    // False once the ideal throw has landed in a run that stops at the ground, while the one in
    // air still flies: the row then holds that one alone.
    bool ideal = true;

    bool operator==(const Messzeile&) const = default;
};
