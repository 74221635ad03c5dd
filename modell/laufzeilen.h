// SPDX-License-Identifier: GPL-3.0-or-later
// The rows a run adds and where its discs stand, with the throw in air beside the ideal one:
// in a run that stops at the ground each throw stops at its own landing, and the run ends when
// both have landed.
#pragma once

#include "modell/bildfolge.h"
#include "modell/messzeile.h"

#include <vector>

// A landing of a run that stops at the ground: the ideal throw's, or the one in air.
struct Aufschlag {
    float t = 0;
    bool luft = false;
    bool operator==(const Aufschlag&) const = default;
};

// The run's landings in time order; none unless it stops at the ground.
std::vector<Aufschlag> Aufschlaege(const Laufwerte& lauf);
// The motion time at which a run that stops at the ground ends; infinity for any other.
float Landeende(const Laufwerte& lauf);

// The exact time of a landing of the run.
double Landezeitpunkt(const Laufwerte& lauf, const Aufschlag& aufschlag);

// The row of the flash at motion time t: each throw's values until it landed.
Messzeile Blitzzeile(const Laufwerte& lauf, float t);
// The row of a landing: the landed throw on the ground line itself.
Messzeile Landezeile(const Laufwerte& lauf, const Aufschlag& aufschlag);
// Where the discs stand at motion time t: a landed throw's at its landing.
Messzeile Scheibenzeile(const Laufwerte& lauf, float t);

// The path in air for a run or redraw: up to its landing `hoehe` cm below the start and
// until it meets the end test itself, and at least as long as the ideal throw stays within
// twice the bounds or `mindestens` lasts.
// The start velocity is the exact one, not the ideal throw's 32-bit one.
Luftbahn LuftbahnFuer(double vx, double vy, int g, double k, int hoehe, float xRechts, float yUnten,
                      float mindestens);
