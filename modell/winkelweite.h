// SPDX-License-Identifier: GPL-3.0-or-later
// The throw over its launch angle: range to the ground line, apex and time of flight for every
// angle from 0° to 90° at one speed, start height and world, and the angle of the largest range.
// Without air from the closed forms, with air on the integrated paths.
#pragma once

#include <vector>

struct Winkelwerte {
    double winkel = 0;        // degrees
    double weite = 0;         // cm, x where the throw reaches the ground line
    double scheitelhoehe = 0; // cm above the start, as Kennwerte has it
    double flugzeit = 0;      // s, until the ground line
};

struct Groesstweite {
    double winkel = 0; // degrees
    double weite = 0;  // cm
};

// v in cm/s, hoehe in cm above the ground line, g in cm/s^2, k in 1/m; k <= 0 is without air.
// A whole angle starts with the very velocity the window's throw has, so the values agree
// with Kennwerte's to the last digit.
Winkelwerte WinkelwerteBei(double v, double winkel, double hoehe, double g, double k = 0);

// From 0° to 90° in `schritt` degrees, 90° included.
std::vector<Winkelwerte> Winkeltabelle(double v, double hoehe, double g, double k = 0,
                                       double schritt = 0.5);

// Without air: alpha* = arctan(v / sqrt(v^2 + 2 g h)), R* = v/g sqrt(v^2 + 2 g h).
Groesstweite GroessteWeiteOhneLuft(double v, double hoehe, double g);
// With air the range's maximum found on the integrated paths; without air the closed form.
Groesstweite GroessteWeite(double v, double hoehe, double g, double k = 0);
