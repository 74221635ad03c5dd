// SPDX-License-Identifier: GPL-3.0-or-later
// The launch angles that hit a target at a given speed, the least speed that reaches it, and
// how close a throw passes it. x and y in cm from the launch point, y upward; v in cm/s, g in
// cm/s^2, k in 1/m, k <= 0 without air. Angles run from 0° to 90°, as the window's do.
#pragma once

#include <vector>

struct Zielloesung {
    // Ascending: the flat one first. Two, one where the target lies on the envelope (both
    // would show as the same angle), or none.
    std::vector<double> winkel;
    // The least speed that reaches the target; 0 where any does.
    double vMin = 0;
};

// Without air: tan a = (v^2 +- sqrt(v^4 - g (g x^2 + 2 y v^2))) / (g x).
Zielloesung ZielwinkelOhneLuft(double v, double x, double y, double g);
// v_min^2 = g (y + sqrt(x^2 + y^2)).
double MindestgeschwindigkeitOhneLuft(double x, double y, double g);

// With air on the integrated paths; without air the closed forms.
Zielloesung Zielwinkel(double v, double x, double y, double g, double k = 0);

// The least distance in cm between the target and the path of the throw with speed v and
// angle `winkel`, followed until it has fallen below the target and below `boden` cm under
// the start.
double Zielabstand(double v, double winkel, double x, double y, double g, double k = 0,
                   double boden = 0);

// Where the target lies on the envelope, the two angles may differ by this much, in degrees.
inline constexpr double zielHuelle = 0.05;
