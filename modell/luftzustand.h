// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One instant of the throw with air resistance, from the origin.
struct Luftzustand {
    double x = 0;  // cm
    double y = 0;  // cm, upward
    double vx = 0; // cm/s
    double vy = 0; // cm/s

    bool operator==(const Luftzustand&) const = default;
};
