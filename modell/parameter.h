// SPDX-License-Identifier: GPL-3.0-or-later
// The six values the user sets and the gravity they fall with, as one plain value.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/wertebereiche.h"

#include <cstdint>

struct Parameter {
    int vgleichf = 0; // cm/s, speed along the launch direction
    int Winkel = 0;   // degrees above the horizontal
    int Hoehe = 0;    // cm, start point above the ground line
    int yMax = 0;     // cm, height of the picture
    float dt = 0;     // s, stroboscope interval
    int FaktZeit = 0; // slow motion: motion time is real time divided by it
    int g = erdG;     // cm/s^2
    double k = 0;     // 1/m, the drag of the air; 0 without air

    bool operator==(const Parameter&) const = default;
};

// One value as its field shows it and a settings file or the command line gives it: whole
// numbers, dt in 1/100 s. Setting converts as typing into the field does.
std::int32_t Feldwert(const Parameter& p, Einstellung e);
void SetzeFeldwert(Parameter& p, Einstellung e, std::int32_t wert);
