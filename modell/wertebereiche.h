// SPDX-License-Identifier: GPL-3.0-or-later
// The six values in the order of the window, with the range a typed entry must keep to and
// the name of the command-line option that sets it. Everything that states a range takes it
// from here; the man pages cannot, so a test holds them to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
