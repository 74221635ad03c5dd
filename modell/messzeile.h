// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    bool operator==(const Messzeile&) const = default;
};
