// SPDX-License-Identifier: GPL-3.0-or-later
// The six values the user sets, as one plain value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct Parameter {
    int vgleichf = 0; // cm/s, speed along the launch direction
    int Winkel = 0;   // degrees above the horizontal
    int Hoehe = 0;    // cm, start point above the ground line
    int yMax = 0;     // cm, height of the picture
    float dt = 0;     // s, stroboscope interval
    int FaktZeit = 0; // slow motion: motion time is real time divided by it

    bool operator==(const Parameter&) const = default;
};

// The six values in the order of the window, with the range a typed entry must keep to and
// the name of the command-line option that sets it.
enum class Einstellung { vgleichf, Winkel, Hoehe, yMax, dt, FaktZeit };
inline constexpr int einstellungen = 6;

struct Wertebereich {
    Einstellung einstellung;
    std::int32_t min;
    std::int32_t max;
    const char* option; // without the leading dashes
};
inline constexpr std::array<Wertebereich, einstellungen> wertebereiche{{
    {Einstellung::vgleichf, 0, 100000, "speed"},
    {Einstellung::Winkel, 0, 90, "angle"},
    {Einstellung::Hoehe, 0, 10000, "height"},
    {Einstellung::yMax, 10, 100000, "picture-height"},
    {Einstellung::dt, 5, 100, "interval"}, // in 1/100 s
    {Einstellung::FaktZeit, 1, 100, "slow-motion"},
}};

constexpr const Wertebereich& BereichVon(Einstellung e)
{
    return wertebereiche[static_cast<std::size_t>(e)];
}
